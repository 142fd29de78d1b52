// Runs the built app headless through a game's revive: a script brings the game to its game
// over, clicks the revive button once a video is ready and lets the ad play out; the run then
// prints the queried fields. Shared by the three games' revive tests.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "helpers/run_process.h"
#include "helpers/temp_folder.h"

namespace TestSupport {

// `reachGameOver` are script lines (times before 3 s); the revive button at `revivePath` is
// clicked at 3 s, and the run ends at `endSeconds` (by default past a watched rewarded video and
// the revive). `ads` is the --ads behaviour; `duringAd` are lines timed after 3 s.
inline ProcessResult ReviveRun(const std::string& scene, const std::vector<std::string>& reachGameOver,
                               const std::string& revivePath, const std::string& ads,
                               const std::vector<std::string>& queries, double endSeconds = 16,
                               const std::vector<std::string>& duringAd = {}) {
    TempFolder data;
    const std::string script = data.File("revive.txt");
    {
        std::ofstream out(script);
        for (const std::string& line : reachGameOver) out << line << "\n";
        out << "3 click " << revivePath << "\n";
        for (const std::string& line : duringAd) out << line << "\n";
        out << endSeconds << " quit\n";
    }
    std::vector<std::string> args{"--headless",     "--scene",  scene, "--input", script, "--ads", ads, "--data-dir",
                                  data.path(), "--dump-settings"};
    for (const std::string& q : queries) {
        args.push_back("--query");
        args.push_back(q);
    }
    return RunProcess(POCKET_BINARY, args);
}

}  // namespace TestSupport
