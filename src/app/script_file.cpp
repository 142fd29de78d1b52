/*
 * Turns an input file into a checked InputScript, and a recording's header into RunnerOptions.
 * LoadScript goes through fixed stages, from reading to parsing to looking up scene names, and the
 * first stage that fails ends it with a text, so an empty string is the one sign of success.
 * WarnIfCutShort works on a script already loaded.
 */
#include "app/script_file.h"

#include <filesystem>
#include <fstream>

#include "platform/ads/ad_service.h"
#include "platform/core/log.h"
#include "platform/core/scene_registry.h"
#include "platform/device/device.h"

namespace App {

std::string LoadScript(const std::string& file, InputScript& script) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) return "input file \"" + file + "\" is a folder";
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read input file \"" + file + "\"";
    // Read up to a bound (and a byte more, to tell): an endless file (/dev/zero, a device) is an
    // error instead of a run that never starts.
    std::string text(kMaxScriptBytes + 1, '\0');
    // A file shorter than the bound ends this read with eofbit and failbit set, which is the
    // normal case, so only badbit counts as an error.
    in.read(text.data(), std::streamsize(text.size()));
    if (in.bad()) return "cannot read input file \"" + file + "\"";
    // A file of exactly kMaxScriptBytes passes; one byte more fills the buffer and fails.
    if (std::size_t(in.gcount()) > kMaxScriptBytes)
        return "input file \"" + file + "\" is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
    text.resize(std::size_t(in.gcount()));
    // The caller's script is replaced here, even when an error is returned afterwards.
    script = ParseInputScript(text);
    if (!script.error.empty()) return file + ": " + script.error;
    for (const auto* list : {&script.events, &script.framed})
        for (const ScriptEvent& e : *list)
            if (e.verb == ScriptVerb::Load && !Platform::SceneRegistry::Find(e.name))
                return file + ": line " + std::to_string(e.line) + ": unknown scene \"" + e.name +
                       "\"";
    if (script.recording && !Platform::SceneRegistry::Find(script.recording->scene))
        return file + ": the recording starts in an unknown scene \"" + script.recording->scene +
               "\"";
    return {};
}

// Fields not set here, such as headless and dt, keep their RunnerOptions defaults.
RunnerOptions OptionsFromRecording(const RecordingHeader& h) {
    RunnerOptions o;
    o.scene = h.scene;
    o.seed = h.seed;
    o.device = Platform::Device::KindFromName(h.device);
    o.windowWidth = h.screenWidth;
    o.windowHeight = h.screenHeight;
    o.physicsDt = h.physicsDt;
    Platform::ParseAdBehaviour(h.ads, o.ads);
    for (const std::string& p : h.params) o.params.Add(p);
    return o;
}

void WarnIfCutShort(const std::string& file, const InputScript& script) {
    if (!script.cutShort) return;
    Platform::Log::Warning("input file \"" + file + "\": the recording is cut short after frame " +
                           std::to_string(script.steppedFrames()) + "; it plays up to there");
}

}  // namespace App
