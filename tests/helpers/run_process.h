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

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args);

// A fresh, empty folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    // Writes `text` to `name` inside the folder; returns the file's path.
    std::string Write(const std::string& name, const std::string& text) const;

private:
    std::string path_;
};

}  // namespace TestSupport
