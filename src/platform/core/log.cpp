/*
 * Cleans each message into one bounded line, keeps it in memory, then passes that kept line to
 * standard error, standard output and the listeners as the switches allow. Write is the single way
 * in, and the queries read back what it stored. All of it shares one process-wide LogState.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace Platform {
namespace {

struct ListenerEntry {
    int id;
    Log::Listener fn;
    void* user;
};

struct LogState {
    std::vector<LogLine> lines;
    std::vector<ListenerEntry> listeners;
    bool echo = true;
    bool toStdout = false;
    int nextId = 1;
};

// Built on first use, so a static initialiser in another source file can already log.
LogState& State() {
    static LogState s;
    return s;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

// The line as it is kept and shown: control characters spelt out, cut at kMaxLineBytes (on a
// character boundary) with the number of bytes left out.
std::string SafeLine(std::string_view text) {
    std::string line = SpellOutControlCharacters(text);
    if (line.size() <= Log::kMaxLineBytes) return line;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut backs up to that
    // character's start. With 2005 bytes and a two-byte character at 1999, cut goes from 2000 to
    // 1999 and left is 6.
    std::size_t cut = Log::kMaxLineBytes;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    const std::size_t left = line.size() - cut;
    line.resize(cut);
    line += "... (" + std::to_string(left) + " more bytes)";
    return line;
}

}  // namespace

std::string SpellOutControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, UTF-8 bytes would be negative and pass the < 0x20 test below.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == '\n') out += "\\n";
        else if (byte == '\t') out += "\\t";
        else if (byte == '\r') out += "\\r";
        else if (byte < 0x20 || byte == 0x7f) {
            // Backslash, x, two hex digits and the terminating zero: byte 0x1b gives \x1b.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out;
}

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // A long soak run keeps the most recent lines only.
    constexpr std::size_t kMaxLines = 20000;
    // Dropping 10000 lines at once keeps the costly shift to one write in 10000.
    if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
    s.lines.push_back({level, SafeLine(text)});
    const std::string& line = s.lines.back().text;
    if (s.echo && level != LogLevel::Debug) std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
    if (s.toStdout) std::fprintf(stdout, "%s%s\n", Prefix(level), line.c_str());
    // A listener must not add or remove listeners here, as that changes the vector being walked.
    for (const ListenerEntry& l : s.listeners) l.fn(l.user, s.lines.back());
}

const std::vector<LogLine>& Log::Lines() { return State().lines; }
void Log::Clear() { State().lines.clear(); }

// Searches the stored form, without prefix and with controls spelt out, so a fragment holding a
// real newline never matches.
bool Log::Contains(LogLevel level, std::string_view fragment) {
    for (const LogLine& l : State().lines)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int Log::Count(LogLevel level) {
    int n = 0;
    for (const LogLine& l : State().lines) n += l.level == level;
    return n;
}

void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::SetPrintToStdout(bool print) { State().toStdout = print; }

int Log::AddListener(Listener fn, void* user) {
    LogState& s = State();
    s.listeners.push_back({s.nextId, fn, user});
    // Ids are not reused after removal, so a stale one matches nothing.
    return s.nextId++;
}

void Log::RemoveListener(int id) {
    auto& v = State().listeners;
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->id == id) {
            v.erase(it);
            return;
        }
}

}  // namespace Platform
