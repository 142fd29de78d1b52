#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/engine.h"

namespace App {

int Main(int argc, char** argv) {
    std::string scene = "Demo";
    int frames = 60;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--scene" && i + 1 < argc) scene = argv[++i];
        else if (a == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
    }
    Platform::Engine engine;
    if (!engine.LoadSceneNow(scene)) return 2;
    for (int f = 0; f < frames; ++f) engine.Step(1.0f / 60);
    std::printf("{\"frames\":%d}\n", frames);
    return 0;
}

}  // namespace App
