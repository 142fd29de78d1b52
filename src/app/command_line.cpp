/*
 * Turns the arguments into a single run. Help and version answer at once, before assets are looked
 * for. After that the asset folder is set, the --input script is loaded and the options go to the
 * headless or the desktop runner. When the script is a recording, the arguments are parsed a
 * second time on top of its settings, so the options used from there on are those of the second
 * parse.
 */
#include "app/command_line.h"

#include <cstdio>
#include <filesystem>

#include "app/build_version.h"
#include "app/desktop_app.h"
#include "app/exit_status.h"
#include "app/headless_runner.h"
#include "app/runner_options.h"
#include "app/script_file.h"
#include "platform/core/scene_registry.h"
#include "platform/device/device.h"
#include "platform/resources/asset_folder.h"
#include "platform/resources/resources.h"

namespace App {
namespace {

// The plain comparison comes first because the file system can only match files that exist. An
// error there counts as "different", so a record file not yet made passes.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return a == b || std::filesystem::equivalent(a, b, ec);
}

}  // namespace

int Main(int argc, char** argv) {
    ParsedOptions parsed = ParseRunnerOptions(argc, argv);
    if (!parsed.error.empty()) return FailWith(parsed.error);
    if (parsed.options.help) {
        std::fputs(UsageText(), stdout);
        return kExitOk;
    }
    if (parsed.options.version) {
        std::printf("%s\n", BuildVersion());
        return kExitOk;
    }
    // Before anything reads a phrase or a sound: a program copied without its assets says where
    // it looked.
    const Platform::AssetFolderSearch assets = Platform::FindAssetFolder();
    if (assets.folder.empty()) return FailWith(assets.error);
    Platform::Resources::SetAssetDirectory(assets.folder);
    InputScript script;
    if (const std::string input = parsed.options.inputFile; !input.empty()) {
        if (!parsed.options.recordFile.empty() && SameFile(input, parsed.options.recordFile))
            return FailWith("--record \"" + parsed.options.recordFile + "\" would write over the --input file");
        if (std::string error = LoadScript(input, script); !error.empty()) return FailWith(error);
        // A recording's run settings first, then whatever the command line says on top.
        if (script.recording) parsed = ParseRunnerOptions(argc, argv, OptionsFromRecording(*script.recording));
        if (!parsed.error.empty()) return FailWith(parsed.error);
    }
    RunnerOptions& options = parsed.options;
    if (options.device) Platform::Device::SetKind(*options.device);
    // Filled in after both parses, so a scene named by either one stands.
    if (options.scene.empty()) options.scene = Platform::SceneRegistry::Find("Entry") ? "Entry" : "Demo";
    if (options.headless) return RunHeadless(options, std::move(script));
    return RunDesktop(options, std::move(script));
}

}  // namespace App
