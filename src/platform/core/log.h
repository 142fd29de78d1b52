// The debug log: debug, plain, warning and error lines, written to standard error (all but the
// debug lines, which are for developers: a player's terminal never sees them) and kept in an
// in-memory sink that tests and the on-screen console read; --print-log prints them all. Lines often quote outside text (a
// message's argument, a stored value, a script's word), so every line is made safe on the way
// in: control characters are spelt out (\n, \t, \r, \xNN), which keeps a line one line that
// cannot drive a terminal, and a line longer than kMaxLineBytes is cut there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogLevel { Debug, Info, Warning, Error };

// `text` with its control characters spelt out as \n, \t, \r or \xNN; other bytes (UTF-8
// included) stay as they are.
std::string SpellOutControlCharacters(std::string_view text);

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static constexpr std::size_t kMaxLineBytes = 2000;

    // A developer's line: kept and printed with --print-log, never echoed to standard error.
    static void Debug(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Every line written since the last Clear (the in-memory sink).
    static const std::vector<LogLine>& Lines();
    static void Clear();
    // True if any line of `level` contains `fragment`.
    static bool Contains(LogLevel level, std::string_view fragment);
    static int Count(LogLevel level);

    // Standard error echo (on by default; tests and the headless runner may turn it off).
    static void SetEcho(bool echo);
    // Also writes each line to standard output (the runner's --print-log).
    static void SetPrintToStdout(bool print);

    // Listeners see every line as it is written (the on-screen console). Returns an id.
    using Listener = void (*)(void* user, const LogLine& line);
    static int AddListener(Listener fn, void* user);
    static void RemoveListener(int id);
};

}  // namespace Platform
