#include "app/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace App {
namespace {

using Platform::TouchPhase;

struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words; a "quoted string" is one word. Stops at a `#` outside quotes.
bool Tokenize(std::string_view line, std::vector<Token>& out, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                error = "unterminated quoted string";
                return false;
            }
            out.push_back({std::string(line.substr(i + 1, close - i - 1)), true});
            i = close + 1;
        } else {
            std::size_t j = i;
            while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r' && line[j] != '#') ++j;
            out.push_back({std::string(line.substr(i, j - i)), false});
            i = j;
        }
    }
    return true;
}

bool ToDouble(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

bool ToFloat(const std::string& s, float& out) {
    double d;
    if (!ToDouble(s, d)) return false;
    out = float(d);
    return std::isfinite(out);
}

bool ToInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool ToUpDown(const std::string& s, bool& down) {
    if (s == "down") down = true;
    else if (s == "up") down = false;
    else return false;
    return true;
}

bool ToMouseButton(const std::string& s, int& button) {
    if (s == "left" || s == "0") button = 0;
    else if (s == "right" || s == "1") button = 1;
    else if (s == "middle" || s == "2") button = 2;
    else return false;
    return true;
}

bool ToPhase(const std::string& s, TouchPhase& phase) {
    if (s == "began") phase = TouchPhase::Began;
    else if (s == "moved") phase = TouchPhase::Moved;
    else if (s == "ended") phase = TouchPhase::Ended;
    else return false;
    return true;
}

struct VerbShape {
    std::string_view name;
    ScriptVerb verb;
    std::size_t minArgs, maxArgs;
    std::string_view usage;
};

constexpr VerbShape kVerbs[] = {
    {"key", ScriptVerb::Key, 2, 2, "key NAME down|up"},
    {"button", ScriptVerb::Button, 2, 2, "button NAME down|up"},
    {"axis", ScriptVerb::Axis, 2, 2, "axis NAME VALUE"},
    {"pointer", ScriptVerb::Pointer, 2, 2, "pointer X Y"},
    {"mouse", ScriptVerb::Mouse, 2, 2, "mouse BUTTON down|up"},
    {"touch", ScriptVerb::Touch, 4, 4, "touch ID began|moved|ended X Y"},
    {"click", ScriptVerb::Click, 1, 1, "click PATH"},
    {"send", ScriptVerb::Send, 2, 3, "send TAG MESSAGE [ARG]"},
    {"load", ScriptVerb::Load, 1, 1, "load SCENE"},
    {"quit", ScriptVerb::Quit, 0, 0, "quit"},
};

// Fills `e` from the words after the verb; returns an error text or empty.
std::string ParseArgs(const VerbShape& shape, const std::vector<Token>& t, ScriptEvent& e) {
    const std::string usage = "expected `" + std::string(shape.usage) + "`";
    const std::size_t n = t.size() - 2;
    if (n < shape.minArgs || n > shape.maxArgs) return usage;
    auto arg = [&](std::size_t k) -> const std::string& { return t[2 + k].text; };
    switch (shape.verb) {
        case ScriptVerb::Key:
            e.key = Platform::KeyFromName(arg(0));
            if (e.key == Platform::KeyCode::None) return "unknown key \"" + arg(0) + "\"";
            if (!ToUpDown(arg(1), e.down)) return usage;
            break;
        case ScriptVerb::Button:
            e.name = arg(0);
            if (!ToUpDown(arg(1), e.down)) return usage;
            break;
        case ScriptVerb::Axis:
            e.name = arg(0);
            if (!ToFloat(arg(1), e.value) || e.value < -1 || e.value > 1) return "axis value must be a number in -1..1";
            break;
        case ScriptVerb::Pointer:
            if (!ToFloat(arg(0), e.position.x) || !ToFloat(arg(1), e.position.y)) return usage;
            break;
        case ScriptVerb::Mouse:
            if (!ToMouseButton(arg(0), e.index) || !ToUpDown(arg(1), e.down)) return usage;
            break;
        case ScriptVerb::Touch:
            if (!ToInt(arg(0), e.index) || e.index < 0 || !ToPhase(arg(1), e.phase) || !ToFloat(arg(2), e.position.x) ||
                !ToFloat(arg(3), e.position.y))
                return usage;
            break;
        case ScriptVerb::Click:
        case ScriptVerb::Load:
            e.name = arg(0);
            break;
        case ScriptVerb::Send:
            e.name = arg(0);
            e.message = arg(1);
            if (n == 3) {
                const Token& a = t[4];
                int i;
                float f;
                if (a.quoted) e.arg = a.text;
                else if (ToInt(a.text, i)) e.arg = i;
                else if (ToFloat(a.text, f)) e.arg = f;
                else e.arg = a.text;
            }
            break;
        case ScriptVerb::Quit:
            break;
    }
    return {};
}

}  // namespace

bool InputScript::hasQuit() const {
    return std::any_of(events.begin(), events.end(), [](const ScriptEvent& e) { return e.verb == ScriptVerb::Quit; });
}

InputScript ParseInputScript(std::string_view text) {
    InputScript script;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int lineNumber = 0;
    std::vector<Token> tokens;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        ++lineNumber;
        auto fail = [&](const std::string& why) {
            script.events.clear();
            script.error = "line " + std::to_string(lineNumber) + ": " + why;
            return script;
        };

        tokens.clear();
        std::string error;
        if (!Tokenize(line, tokens, error)) return fail(error);
        if (tokens.empty()) continue;
        ScriptEvent e;
        e.line = lineNumber;
        if (tokens[0].quoted || !ToDouble(tokens[0].text, e.time) || e.time < 0)
            return fail("expected a time in seconds >= 0, got \"" + tokens[0].text + "\"");
        if (tokens.size() < 2) return fail("expected a verb after the time");
        const VerbShape* shape = nullptr;
        for (const VerbShape& v : kVerbs)
            if (!tokens[1].quoted && v.name == tokens[1].text) shape = &v;
        if (!shape) return fail("unknown verb \"" + tokens[1].text + "\"");
        e.verb = shape->verb;
        if (std::string why = ParseArgs(*shape, tokens, e); !why.empty()) return fail(why);
        script.events.push_back(std::move(e));
    }
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return script;
}

}  // namespace App
