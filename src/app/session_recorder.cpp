/*
 * Turns input events, script commands, screen sizes and frame steps into text lines that gather in
 * one memory buffer, which Flush appends to the file. Keys, buttons, touches and commands become
 * lines at once, while pointer and stick positions wait as pending values until BeforeFrame or a
 * release. Each line is stamped with the number of the coming frame, which AfterFrame advances.
 * The expected order is Open, Attach, then for each frame its input, BeforeFrame, the frame itself
 * and AfterFrame, with Finish last. After Finish, further events and frames are ignored.
 */
#include "app/session_recorder.h"

#include <cstring>
#include <tuple>

#include "platform/core/log.h"
#include "platform/core/std_compat.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"

namespace App {
namespace {

using Platform::InputEventKind;

// Counted in summed frame steps, not wall-clock time: at a step of 1/60 that is about 60 frames,
// however long they take to run.
constexpr double kFlushSeconds = 1.0;

const char* PhaseWord(Platform::TouchPhase phase) {
    switch (phase) {
        case Platform::TouchPhase::Began:
            return "began";
        case Platform::TouchPhase::Moved:
            return "moved";
        case Platform::TouchPhase::Stationary:
            return "stationary";
        case Platform::TouchPhase::Ended:
            return "ended";
        case Platform::TouchPhase::Canceled:
            return "canceled";
    }
    return "moved";
}

const char* MouseWord(int button) {
    return button == 0 ? "left" : button == 1 ? "right" : "middle";
}

const char* UpDown(bool down) {
    return down ? " down" : " up";
}

// A word the script reads back as one token: quoted when it holds a blank or a `#`.
bool NeedsQuotes(const std::string& s) {
    // An empty name needs quotes too; bare, it would leave no token and the words after it would
    // move up one place.
    return s.empty() || s.find_first_of(" \t#\"") != std::string::npos;
}
// AppendName puts text between quotes with no escaping, so a quote or line break inside it would
// end the token or the line early. Callers test this before they write anything.
bool Writable(const std::string& s) {
    return s.find_first_of("\"\n\r") == std::string::npos;
}

}  // namespace

std::unique_ptr<SessionRecorder> SessionRecorder::Open(const std::string& file,
                                                       const RecordingHeader& header,
                                                       const std::string& startSettings, std::string& error) {
    // Replaces an existing file. Binary mode keeps each line end a single "\n" on every platform.
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) {
        error = "cannot write the recording \"" + file + "\": " + std::strerror(errno);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it. From here the recorder owns the
    // handle, and the failure return below closes it through the destructor.
    std::unique_ptr<SessionRecorder> r(new SessionRecorder(f, file));
    r->buffer_ = "# pocket-arcade recording: play it back with --headless --input FILE\n";
    r->buffer_ += FormatRecordingHeader(header) + "\n";
    r->buffer_ += "settings " + startSettings + "\n";
    // The header's size is the baseline, so BeforeFrame writes a screen line only once the size
    // differs from it.
    r->screenWidth_ = header.screenWidth;
    r->screenHeight_ = header.screenHeight;
    // Flushed right away, so a file that refuses writes is reported here and not in the middle of
    // play.
    r->Flush();
    if (r->failed_) {
        error = "cannot write the recording \"" + file + "\"";
        return nullptr;
    }
    return r;
}

SessionRecorder::SessionRecorder(std::FILE* file, std::string path)
    : file_(file), path_(std::move(path)) {
    buffer_.reserve(1 << 16);
}

SessionRecorder::~SessionRecorder() {
    // Input holds a plain pointer to this listener, so it must be cleared before the object goes.
    // An attached Input therefore has to outlive the recorder unless Finish has already detached
    // it.
    if (input_) input_->SetListener(nullptr);
    // Without Finish (an error path) the file keeps what was flushed, as after a kill.
    std::fclose(file_);
}

void SessionRecorder::Attach(Platform::Input& input) {
    input_ = &input;
    input.SetListener(this);
}

// Starts a line, as in "@12 ". Callers finish every check that could drop the event first, or a
// lone stamp would stay in the buffer.
void SessionRecorder::Stamp() {
    char digits[24];
    buffer_ += '@';
    buffer_.append(digits, Platform::StdCompat::to_chars(digits, digits + sizeof digits, frame_).ptr);
    buffer_ += ' ';
}

void SessionRecorder::AppendName(const std::string& name) {
    if (!NeedsQuotes(name)) {
        buffer_ += name;
        return;
    }
    buffer_ += '"';
    buffer_ += name;
    buffer_ += '"';
}

// Floats in their shortest exact form, so the replay reads back the same float.
void SessionRecorder::AppendFloat(float value) {
    char digits[32];
    buffer_.append(digits, Platform::StdCompat::to_chars(digits, digits + sizeof digits, value).ptr);
}

// True means OnInput writes no line now. This is more than a test: it stores the pending pointer
// and stick and updates the known axis values, so it must run exactly once per event.
bool SessionRecorder::Repeats(const Platform::InputEvent& e) {
    switch (e.kind) {
        case InputEventKind::Pointer:
            pendingPointer_ = e.position;
            return true;
        case InputEventKind::PadStick:
            pendingStick_ = e.position;
            return true;
        case InputEventKind::Axis:
            // An axis fed 0.5, 0.5, 0 gives two lines, 0.5 and 0. The first value under a name is
            // written even when it is 0.
            for (auto& [name, value] : axes_)
                if (name == e.name) {
                    if (value == e.value) return true;
                    value = e.value;
                    return false;
                }
            axes_.emplace_back(e.name, e.value);
            return false;
        case InputEventKind::ReleaseAll:
            // Letting go zeroes the stick (after a push fed before it) and every axis held by name.
            WritePending();
            // With the stick at (1, 0), a release and then (1, 0) again, the second push differs
            // from the zero kept here and is written. Without the reset it would pass for a
            // repeat, and the replay would leave the stick at rest.
            if (stick_) stick_ = Platform::Vec2(0);
            for (auto& axis : axes_) axis.second = 0;
            return false;
        default:
            return false;
    }
}

void SessionRecorder::OnInput(const Platform::InputEvent& e) {
    if (finished_ || Repeats(e)) return;
    const bool named = e.kind == InputEventKind::Button || e.kind == InputEventKind::Axis;
    if (named && !Writable(e.name.str())) {
        if (!warnedName_)
            Platform::Log::Warning("recording: input name \"" + e.name.str() +
                                   "\" cannot be written; left out");
        warnedName_ = true;
        return;
    }
    Stamp();
    switch (e.kind) {
        case InputEventKind::Key:
            buffer_ += "key ";
            buffer_ += Platform::KeyName(e.key);
            buffer_ += UpDown(e.down);
            break;
        case InputEventKind::Button:
            buffer_ += "button ";
            AppendName(e.name.str());
            buffer_ += UpDown(e.down);
            break;
        case InputEventKind::Axis:
            buffer_ += "axis ";
            AppendName(e.name.str());
            buffer_ += ' ';
            AppendFloat(e.value);
            break;
        case InputEventKind::MouseButton:
            buffer_ += "mouse ";
            buffer_ += MouseWord(e.index);
            buffer_ += UpDown(e.down);
            break;
        case InputEventKind::Scroll:
            buffer_ += "scroll ";
            AppendFloat(e.value);
            break;
        case InputEventKind::Touch: {
            char digits[16];
            buffer_ += "finger ";
            buffer_.append(digits, Platform::StdCompat::to_chars(digits, digits + sizeof digits, e.index).ptr);
            buffer_ += ' ';
            buffer_ += PhaseWord(e.phase);
            buffer_ += ' ';
            AppendFloat(e.position.x);
            buffer_ += ' ';
            AppendFloat(e.position.y);
            break;
        }
        case InputEventKind::PadButton:
            buffer_ += "pad ";
            buffer_ += PadButtonName(e.padButton);
            buffer_ += UpDown(e.down);
            break;
        case InputEventKind::ReleaseAll:
            buffer_ += "release";
            break;
        case InputEventKind::Pointer:
        case InputEventKind::PadStick:
            break;  // written by WritePending
    }
    buffer_ += '\n';
}

// ScriptPlayer reports only clicks, sends and loads, which is why the default case below can stand
// for send.
void SessionRecorder::RecordCommand(const ScriptEvent& e) {
    if (finished_) return;
    const std::string* text = std::get_if<std::string>(&e.arg);
    if (!Writable(e.name) || !Writable(e.message) || (text && !Writable(*text))) {
        Platform::Log::Warning("recording: input script line " + std::to_string(e.line) +
                               " cannot be written; left out");
        return;
    }
    Stamp();
    switch (e.verb) {
        case ScriptVerb::Click:
            buffer_ += "click ";
            break;
        case ScriptVerb::Load:
            buffer_ += "load ";
            break;
        default:
            buffer_ += "send ";
            break;
    }
    AppendName(e.name);
    if (e.verb == ScriptVerb::Send) {
        buffer_ += ' ';
        AppendName(e.message);
        if (const int* i = std::get_if<int>(&e.arg)) {
            buffer_ += ' ' + std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&e.arg)) {
            buffer_ += ' ';
            // The search starts at this number, so letters earlier in the buffer don't count. 3
            // becomes "3.0", while "0.5", "1e+20", "inf" and "nan" already hold one of the
            // characters and stay as they are.
            const std::size_t at = buffer_.size();
            AppendFloat(*f);
            // A float written as "3" would come back as an int.
            if (buffer_.find_first_of(".en", at) == std::string::npos) buffer_ += ".0";
        } else if (text) {
            // Text is quoted even when it has no blanks, which keeps the text "5" distinct from
            // the number 5.
            buffer_ += " \"" + *text + "\"";
        }
    }
    buffer_ += '\n';
}

void SessionRecorder::WriteVector(const char* verb, Platform::Vec2 value) {
    Stamp();
    buffer_ += verb;
    buffer_ += ' ';
    AppendFloat(value.x);
    buffer_ += ' ';
    AppendFloat(value.y);
    buffer_ += '\n';
}

void SessionRecorder::WritePending() {
    for (auto [pending, last, verb] : {std::tuple{&pendingPointer_, &pointer_, "pointer"},
                                       std::tuple{&pendingStick_, &stick_, "stick"}}) {
        // An empty last value differs from any position, so the first one is written even at (0,
        // 0). A pointer fed (10, 10) and then (12, 10) before one frame gives a single line with
        // (12, 10).
        if (*pending && *pending != *last) WriteVector(verb, **pending);
        if (*pending) *last = *pending;
        pending->reset();
    }
}

void SessionRecorder::BeforeFrame() {
    if (finished_) return;
    WritePending();
    const int w = Platform::Screen::width(), h = Platform::Screen::height();
    if (w == screenWidth_ && h == screenHeight_) return;
    screenWidth_ = w;
    screenHeight_ = h;
    Stamp();
    buffer_ += "screen " + std::to_string(w) + " " + std::to_string(h) + "\n";
}

void SessionRecorder::CloseRun() {
    if (runCount_ == 0) return;
    char digits[24];
    buffer_ += '@';
    buffer_.append(digits, Platform::StdCompat::to_chars(digits, digits + sizeof digits, runFirst_).ptr);
    buffer_ += " dt ";
    AppendFloat(runStep_);
    buffer_ += ' ';
    buffer_.append(digits, Platform::StdCompat::to_chars(digits, digits + sizeof digits, runCount_).ptr);
    buffer_ += '\n';
    runFirst_ += runCount_;
    runCount_ = 0;
}

void SessionRecorder::AfterFrame(float dt) {
    if (finished_) return;
    // The comparison is exact, so any change of step, however small, starts a new run. The old run
    // must close before runStep_ is overwritten, since CloseRun writes that value.
    if (runCount_ > 0 && dt != runStep_) CloseRun();
    runStep_ = dt;
    ++runCount_;
    ++frame_;
    sinceFlush_ += dt;
    if (sinceFlush_ >= kFlushSeconds) {
        // Restarts from zero and drops the excess: steps of 0.3 flush at every fourth frame, when
        // the sum is 1.2.
        sinceFlush_ = 0;
        // The open run is closed first, so the flushed file holds the steps of every frame played
        // so far.
        CloseRun();
        Flush();
    }
}

// The fflush hands the data to the system, so it survives the process being killed. The first
// failure sets failed_ for good, so later calls write nothing and the warning appears once.
void SessionRecorder::Flush() {
    if (buffer_.empty() || failed_) return;
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size() ||
        std::fflush(file_) != 0) {
        failed_ = true;
        Platform::Log::Warning("recording: cannot write \"" + path_ +
                               "\"; the rest of the session is not recorded");
    }
    buffer_.clear();
}

// May be called again: the closing lines are written once, and later calls only repeat the result.
bool SessionRecorder::Finish(std::string& error) {
    if (!finished_) {
        finished_ = true;
        CloseRun();
        // frame_ is the number of the coming frame, so after 300 frames it is 301 and the line
        // reads "end 300".
        buffer_ += "end " + std::to_string(frame_ - 1) + "\n";
        Flush();
        if (input_) input_->SetListener(nullptr);
        input_ = nullptr;
    }
    if (failed_) error = "cannot write the recording \"" + path_ + "\"";
    return !failed_;
}

}  // namespace App
