// Runs a program directly (no shell) and collects its exit status and output, for tests that
// drive the built app binary.
#pragma once

#include <string>
#include <vector>

namespace TestSupport {

struct ProcessResult {
    int status = -1;  // exit status, or -1 when it did not exit normally
    std::string out, err;
};

// `environment` changes the inherited environment: "NAME=VALUE" sets a variable, a bare "NAME"
// removes it.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& environment = {});

}  // namespace TestSupport
