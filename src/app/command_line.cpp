#include "app/command_line.h"

#include <cstdio>

#include "app/desktop_app.h"
#include "app/exit_status.h"
#include "app/headless_runner.h"
#include "app/runner_options.h"
#include "platform/core/scene_registry.h"
#include "platform/device/device.h"

namespace App {

int Main(int argc, char** argv) {
    ParsedOptions parsed = ParseRunnerOptions(argc, argv);
    if (!parsed.error.empty()) return FailWith(parsed.error);
    RunnerOptions& options = parsed.options;
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return kExitOk;
    }
    if (options.device) Platform::Device::SetKind(*options.device);
    if (options.scene.empty()) options.scene = Platform::SceneRegistry::Find("Entry") ? "Entry" : "Demo";
    if (options.headless) return RunHeadless(options);
    return RunDesktop(options);
}

}  // namespace App
