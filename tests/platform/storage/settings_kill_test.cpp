// A writer killed at random moments loses no write that returned, and leaves a file that opens
// clean.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "helpers/temp_folder.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"

namespace Platform {
namespace {

// Runs in the child: counts up from the stored value, reporting each write that returned.
[[noreturn]] void WriteCounterForever(const std::string& path, int reportFd) {
    Log::SetEcho(false);
    SettingsStore store(path);
    for (int value = store.GetInt("Counter") + 1;; ++value)
        if (store.SetInt("Counter", value) && write(reportFd, &value, sizeof value) != sizeof value)
            _exit(1);
}

// Reads the reports until `deadline` (or the end of the pipe), keeping the last one.
void ReadReports(int fd, int& last, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, int(std::max<long>(left.count(), 0))) <= 0) return;
        int value;
        const ssize_t n = read(fd, &value, sizeof value);
        if (n != sizeof value) return;
        last = value;
    }
}

TEST(SettingsKillTest, EveryWriteThatReturnedSurvivesAKill) {
    Log::SetEcho(false);
    TestSupport::TempFolder folder;
    const std::string path = folder.File("settings.db");
    { SettingsStore(path).SetInt("Counter", 0); }

    std::mt19937 random(20240611);
    int lastReported = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteCounterForever(path, fds[1]);
        }
        close(fds[1]);
        using namespace std::chrono;
        const auto killAt = steady_clock::now() + milliseconds(20 + random() % 180);
        ReadReports(fds[0], lastReported, killAt);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        ReadReports(fds[0], lastReported, steady_clock::now() + seconds(5));
        close(fds[0]);

        Log::Clear();
        SettingsStore store(path);
        const int stored = store.GetInt("Counter", -1);
        // The write in flight at the kill may have committed without being reported.
        EXPECT_TRUE(stored == lastReported || stored == lastReported + 1)
            << "stored " << stored << ", last reported " << lastReported;
        EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
        lastReported = stored;
    }
    EXPECT_GT(lastReported, 0);  // the writer got going at all
    Log::SetEcho(true);
}

}  // namespace
}  // namespace Platform
