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

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // A long soak run keeps the most recent lines only.
    constexpr std::size_t kMaxLines = 20000;
    if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
    s.lines.push_back({level, std::string(text)});
    if (s.echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
    if (s.toStdout) std::fprintf(stdout, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
    for (const ListenerEntry& l : s.listeners) l.fn(l.user, s.lines.back());
}

const std::vector<LogLine>& Log::Lines() { return State().lines; }
void Log::Clear() { State().lines.clear(); }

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
