/*
 * Starts a program with posix_spawn, sends its stdout and stderr to two files in a temporary
 * folder, waits for it to end and then reads both files back. Because the output goes to files and
 * not pipes, a child that prints a lot cannot block on a full pipe while this process sits in
 * waitpid.
 */
#include "helpers/run_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "helpers/temp_folder.h"

extern char** environ;

namespace TestSupport {
namespace {

std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// An entry without '=' is its own name, since find then gives npos and substr takes the whole:
// "HOME=/x" and "HOME" both yield "HOME".
std::string_view NameOf(std::string_view entry) { return entry.substr(0, entry.find('=')); }

// The inherited environment with `changes` applied.
std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        bool changed = false;
        // Names alone are compared, so a variable to be set and one to be removed both lose their
        // inherited entry here. The loop below adds back the ones with a value, which keeps a
        // changed variable from appearing twice.
        for (const std::string& c : changes) changed |= NameOf(c) == NameOf(*e);
        if (!changed) env.emplace_back(*e);
    }
    for (const std::string& c : changes)
        if (c.find('=') != std::string::npos) env.push_back(c);
    return env;
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& environment) {
    TempFolder capture;
    const std::string outFile = capture.File("out"), errFile = capture.File("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env = ChangedEnvironment(environment);
    std::vector<char*> envp;
    // These pointers lead into the strings of `env`, so `env` has to stay unchanged until the
    // spawn is done.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    ProcessResult result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // A program that cannot be started gives the default result: status -1 and no output.
    if (spawned != 0) return result;
    int wstatus = 0;
    // A signal can interrupt the wait; without another try the files would be read while the child
    // is still writing.
    while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
    result.out = ReadAll(outFile);
    result.err = ReadAll(errFile);
    return result;
}

}  // namespace TestSupport
