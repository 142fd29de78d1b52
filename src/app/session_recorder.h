// Records a session as an input script that the runner plays back frame for frame (the format is
// in input_script.h): a `record` line with the run settings, the stored settings the session
// started from, then every input event as Input received it (from the window's devices, a script
// or a bot) stamped with the frame it came before, the window's size when it changes, a
// script's clicks, sends and loads, and the frames' steps, run-length coded. `end` closes it.
//
// Bounded and safe: lines collect in memory and go to the file once a second of frames (and at
// the end), so a kill loses at most the last second and the file always ends at a line's end
// unless the kill fell inside a write. Steady play with an even step writes one short line a
// second; a value fed again unchanged (a bot's pointer, every frame) is not written again, and
// the pointer and stick are written once a frame, as they stand.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/input_script.h"
#include "app/recording_header.h"
#include "platform/input/input_listener.h"

namespace Platform {
class Input;
}  // namespace Platform

namespace App {

class SessionRecorder final : public Platform::InputListener {
public:    // Creates `file` and writes the header and `startSettings` (FormatSettingsSnapshot's line);
    // null with `error` when the file cannot be written.
    static std::unique_ptr<SessionRecorder> Open(const std::string& file, const RecordingHeader& header,
                                                 const std::string& startSettings, std::string& error);
    ~SessionRecorder() override;
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // From now on every event fed to `input` is recorded.
    void Attach(Platform::Input& input);
    // Before each frame, after its input was fed: notes a change of the window's size.
    void BeforeFrame();
    // After each frame, with the step it ran: counts it into the current run and writes the
    // file once a second of steps.
    void AfterFrame(float dt);
    // A script's click, send or load, fed before the coming frame.
    void RecordCommand(const ScriptEvent& event);
    // Writes the last run and the end line; false with `error` when the file refused a write.
    bool Finish(std::string& error);

    void OnInput(const Platform::InputEvent& event) override;
    // Frames recorded so far.
    std::int64_t frames() const { return frame_ - 1; }

private:
    SessionRecorder(std::FILE* file, std::string path);
    bool Repeats(const Platform::InputEvent& event);
    void WritePending();
    void WriteVector(const char* verb, Platform::Vec2 value);
    void Stamp();
    void AppendName(const std::string& name);
    void AppendFloat(float value);
    void CloseRun();
    void Flush();

    std::FILE* file_;
    std::string path_;
    std::string buffer_;
    Platform::Input* input_ = nullptr;
    std::int64_t frame_ = 1;  // the frame the next event comes before
    std::int64_t runFirst_ = 1, runCount_ = 0;
    float runStep_ = 0;
    double sinceFlush_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;
    // The last pointer, stick and axis values written: feeding the same value again changes
    // nothing, and bots feed the pointer every frame. The pointer and the stick only count as
    // they stand at the frame, so a frame's many mouse motions are written as one line.
    std::optional<Platform::Vec2> pointer_, stick_, pendingPointer_, pendingStick_;
    std::vector<std::pair<Platform::Name, float>> axes_;
    bool failed_ = false, finished_ = false, warnedName_ = false;
};

}  // namespace App
