/*
 * Turns the text of an input script or a recording into an InputScript: events stamped in seconds,
 * events stamped with a frame, runs of frame steps and, for a recording, its header and settings.
 * ParseInputScript goes line by line. Tokenize splits a line into words; then ParseRecordingLine
 * takes an unstamped recording line, or the stamp is read, the verb looked up in kVerbs and its
 * words handed to ParseArgs. Helpers report trouble as false or as a text, to which
 * ParseInputScript adds the line number before it gives up. Line order matters for the record line
 * and the dt runs, while events may come in any order and are sorted at the end.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/settings_snapshot.h"
#include "platform/core/std_compat.h"

namespace App {
namespace {

using Platform::TouchPhase;

// Whether a word was quoted is kept because a quoted word is refused as a stamp, verb or recording
// word, and as an argument of `send` it stays text even when it looks like a number.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words; a "quoted string" is one word. Stops at a `#` outside quotes.
bool Tokenize(std::string_view line, std::vector<Token>& out, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // Counting '\r' as a blank lets files with CRLF line ends parse like any other.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // There are no escapes: the next quote closes the string, so a string cannot hold a
            // quote, but it may hold '#', blanks or nothing at all.
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                error = "unterminated quoted string";
                return false;
            }
            out.push_back({std::string(line.substr(i + 1, close - i - 1)), true});
            i = close + 1;
        } else {
            // A bare word also ends at '#', so `quit#now` gives `quit`. A quote inside a bare word
            // does not end it: `a"b` is one word.
            std::size_t j = i;
            while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r' && line[j] != '#') ++j;
            out.push_back({std::string(line.substr(i, j - i)), false});
            i = j;
        }
    }
    return true;
}

// The whole word must be a number: `1.5s` fails because parsing stops before the end, and an
// infinity or NaN is refused, which keeps later comparisons and sorting by time sound.
bool ToDouble(const std::string& s, double& out) {
    auto [p, ec] = Platform::StdCompat::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// Read as a float directly, so a recorded value (written in its shortest exact form) comes
// back as the very float the engine saw.
bool ToFloat(const std::string& s, float& out) {
    auto [p, ec] = Platform::StdCompat::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// Refuses what does not fit Int as well as trailing characters: `3.0` stops at the point and
// fails, which lets `send` try it as a float next.
template <class Int>
bool ToInt(const std::string& s, Int& out) {
    auto [p, ec] = Platform::StdCompat::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool ToUpDown(const std::string& s, bool& down) {
    if (s == "down") down = true;
    else if (s == "up") down = false;
    else return false;
    return true;
}

// Takes a name or its number, so `right` and `1` both give button 1; a number above 2 is refused.
bool ToMouseButton(const std::string& s, int& button) {
    if (s == "left" || s == "0") button = 0;
    else if (s == "right" || s == "1") button = 1;
    else if (s == "middle" || s == "2") button = 2;
    else return false;
    return true;
}

// With everyPhase false, which is how `touch` calls it, `stationary` and `canceled` are refused;
// `finger` accepts all five phases.
bool ToPhase(const std::string& s, TouchPhase& phase, bool everyPhase) {
    if (s == "began") phase = TouchPhase::Began;
    else if (s == "moved") phase = TouchPhase::Moved;
    else if (s == "ended") phase = TouchPhase::Ended;
    else if (everyPhase && s == "stationary") phase = TouchPhase::Stationary;
    else if (everyPhase && s == "canceled") phase = TouchPhase::Canceled;
    else return false;
    return true;
}

// The position in this list is the PadButton value, as ToPadButton and PadButtonName convert by
// index. The order must therefore match the enum.
constexpr std::string_view kPadNames[] = {"A",    "B",        "X",         "Y",      "Start",
                                          "Back", "DpadLeft", "DpadRight", "DpadUp", "DpadDown"};
// Catches a button added to the enum without a name here, but not two names in the wrong order.
static_assert(std::size(kPadNames) == std::size_t(Platform::PadButton::Count));

bool ToPadButton(const std::string& s, Platform::PadButton& b) {
    for (std::size_t i = 0; i < std::size(kPadNames); ++i)
        if (kPadNames[i] == s) {
            b = Platform::PadButton(i);
            return true;
        }
    return false;
}

// Both ends are allowed, so a stick pushed fully to one side is valid.
bool InUnitRange(float v) { return v >= -1 && v <= 1; }

// What the parser needs to know about a verb. The argument counts leave out the stamp and the verb
// itself, and `usage` is quoted in the error for a malformed line.
struct VerbShape {
    std::string_view name;
    ScriptVerb verb;
    std::size_t minArgs, maxArgs;
    std::string_view usage;
};

// The verbs a stamped line may use. A new verb needs an entry here and a case in ParseArgs, which
// reads arguments up to minArgs without checking their number again.
constexpr VerbShape kVerbs[] = {
    {"key", ScriptVerb::Key, 2, 2, "key NAME down|up"},
    {"button", ScriptVerb::Button, 2, 2, "button NAME down|up"},
    {"axis", ScriptVerb::Axis, 2, 2, "axis NAME VALUE"},
    {"pointer", ScriptVerb::Pointer, 2, 2, "pointer X Y"},
    {"mouse", ScriptVerb::Mouse, 2, 2, "mouse BUTTON down|up"},
    {"scroll", ScriptVerb::Scroll, 1, 1, "scroll DELTA"},
    {"touch", ScriptVerb::Touch, 4, 4, "touch ID began|moved|ended X Y"},
    {"finger", ScriptVerb::Finger, 4, 4, "finger ID began|moved|stationary|ended|canceled X Y"},
    {"pad", ScriptVerb::Pad, 2, 2, "pad BUTTON down|up"},
    {"stick", ScriptVerb::Stick, 2, 2, "stick X Y"},
    {"release", ScriptVerb::Release, 0, 0, "release"},
    {"screen", ScriptVerb::Screen, 2, 2, "screen WIDTH HEIGHT"},
    {"dt", ScriptVerb::Step, 2, 2, "@FRAME dt SECONDS COUNT"},
    {"click", ScriptVerb::Click, 1, 1, "click PATH"},
    {"send", ScriptVerb::Send, 2, 3, "send TAG MESSAGE [ARG]"},
    {"load", ScriptVerb::Load, 1, 1, "load SCENE"},
    {"quit", ScriptVerb::Quit, 0, 0, "quit"},
};

// Fills `e` (or `run`, for `dt`) from the words after the verb; returns an error text or empty.
std::string ParseArgs(const VerbShape& shape, const std::vector<Token>& t, ScriptEvent& e, StepRun& run) {
    const std::string usage = "expected `" + std::string(shape.usage) + "`";
    // The stamp and the verb are not arguments. The caller has made sure that both are there; with
    // fewer than two words this unsigned subtraction would wrap round.
    const std::size_t n = t.size() - 2;
    if (n < shape.minArgs || n > shape.maxArgs) return usage;
    auto arg = [&](std::size_t k) -> const std::string& { return t[2 + k].text; };
    switch (shape.verb) {
        case ScriptVerb::Key:
            e.key = Platform::KeyFromName(arg(0));
            // KeyFromName's None stands for an unknown name here, so a script cannot press a key
            // called None.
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
        case ScriptVerb::Scroll:
            if (!ToFloat(arg(0), e.value)) return usage;
            break;
        case ScriptVerb::Touch:
        case ScriptVerb::Finger:
            // The two verbs share this case and differ in the phases they accept. A negative ID is
            // refused for both.
            if (!ToInt(arg(0), e.index) || e.index < 0 || !ToPhase(arg(1), e.phase, shape.verb == ScriptVerb::Finger) ||
                !ToFloat(arg(2), e.position.x) || !ToFloat(arg(3), e.position.y))
                return usage;
            break;
        case ScriptVerb::Pad:
            if (!ToPadButton(arg(0), e.padButton)) return "unknown game pad button \"" + arg(0) + "\"";
            if (!ToUpDown(arg(1), e.down)) return usage;
            break;
        case ScriptVerb::Stick:
            if (!ToFloat(arg(0), e.position.x) || !ToFloat(arg(1), e.position.y) || !InUnitRange(e.position.x) ||
                !InUnitRange(e.position.y))
                return "stick values must be numbers in -1..1";
            break;
        case ScriptVerb::Screen: {
            int w = 0, h = 0;
            // Read as whole numbers although they are stored as floats, so `1280.5 720` is
            // refused.
            if (!ToInt(arg(0), w) || !ToInt(arg(1), h) || w <= 0 || h <= 0)
                return "screen needs a width and a height in pixels > 0";
            e.position = Platform::Vec2(float(w), float(h));
            break;
        }
        case ScriptVerb::Release: break;
        case ScriptVerb::Click:
        case ScriptVerb::Load: e.name = arg(0); break;
        case ScriptVerb::Send:
            e.name = arg(0);
            e.message = arg(1);
            if (n == 3) {
                // The type of the optional argument follows from its spelling: `5` is an int,
                // `5.0` a float, `"5"` and `abc` are text. Int is tried before float because `5`
                // would pass as either; an integer too large for int, such as 3000000000, ends up
                // as a float.
                const Token& a = t[4];
                int i;
                float f;
                if (a.quoted) e.arg = a.text;
                else if (ToInt(a.text, i)) e.arg = i;
                else if (ToFloat(a.text, f)) e.arg = f;
                else e.arg = a.text;
            }
            break;
        case ScriptVerb::Quit: break;
        case ScriptVerb::Step:
            // Frame 0 marks an event stamped in seconds, since frame stamps start at 1. A run of
            // steps has to name the frame it begins with.
            if (e.frame == 0) return "dt needs a frame stamp (`@FRAME dt SECONDS COUNT`)";
            run.first = e.frame;
            // A step of zero or less would not move time forward, and one above a second is
            // refused too. `@1 dt 0.02 50` stands for frames 1 to 50, one second in all.
            if (!ToFloat(arg(0), run.seconds) || run.seconds <= 0 || run.seconds > 1 || !ToInt(arg(1), run.count) ||
                run.count < 1)
                return "expected `@FRAME dt SECONDS COUNT` with SECONDS in (0, 1] and COUNT >= 1";
            break;
    }
    return {};
}

}  // namespace

// Both lists are searched, as a quit may be stamped either way. The headless run relies on this to
// go on until the quit when no length is given.
bool InputScript::hasQuit() const {
    auto quits = [](const ScriptEvent& e) { return e.verb == ScriptVerb::Quit; };
    return std::any_of(events.begin(), events.end(), quits) || std::any_of(framed.begin(), framed.end(), quits);
}

// The reverse of ToPadButton, giving a name that parses back to the same button. A value outside
// the list, Count included, gives "?".
std::string_view PadButtonName(Platform::PadButton button) {
    const std::size_t i = std::size_t(button);
    return i < std::size(kPadNames) ? kPadNames[i] : std::string_view("?");
}

namespace {

// The lines without a stamp, which only a recording has: its header, start settings and end.
std::string ParseRecordingLine(std::string_view line, const std::vector<Token>& tokens, InputScript& script,
                               std::optional<std::int64_t>& end, int lineNumber, int& endLine) {
    const std::string& word = tokens[0].text;
    if (word == "record") {
        if (script.recording) return "a second record line";
        // Comments and blank lines may stand before the record line, but events may not, so a
        // plain script cannot turn into a recording halfway.
        if (!script.events.empty() || !script.framed.empty() || !script.steps.empty())
            return "the record line must come before every event";
        std::vector<std::string> words;
        for (std::size_t i = 1; i < tokens.size(); ++i) words.push_back(tokens[i].text);
        RecordingHeader header;
        if (std::string why = ParseRecordingHeader(words, header); !why.empty()) return why;
        script.recording = std::move(header);
        return {};
    }
    // Reached for `settings` and `end` alone, which make no sense in a plain script.
    if (!script.recording) return "\"" + word + "\" lines belong to a recording, after its record line";
    if (word == "settings") {
        if (script.settings) return "a second settings line";
        std::vector<Platform::SettingEntry> entries;
        // The raw line is used and not the tokens, because splitting would strip the quotes from
        // the JSON. In `settings {"a":1}` the rest starts at index 8, with the blank.
        const std::size_t at = line.find("settings") + std::string_view("settings").size();
        if (std::string why = ParseSettingsSnapshot(line.substr(at), entries); !why.empty()) return why;
        script.settings = std::move(entries);
        return {};
    }
    // end
    std::int64_t frames = -1;
    // Starts at -1 and accepts 0, so a recording that was closed before its first frame is still
    // valid.
    if (tokens.size() != 2 || !ToInt(tokens[1].text, frames) || frames < 0) return "expected `end FRAMES`";
    if (end) return "a second end line";
    // Kept for the caller, which compares it with the dt lines once the whole text is read; the
    // line number is for that later error.
    end = frames;
    endLine = lineNumber;
    return {};
}

// A quoted "end" is not a recording word: it goes on to the stamp check and is refused there.
bool IsRecordingWord(const Token& t) {
    return !t.quoted && (t.text == "record" || t.text == "settings" || t.text == "end");
}

}  // namespace

// Does not throw for a malformed script: the result carries the reason in `error`. An empty text
// gives an empty script without an error.
InputScript ParseInputScript(std::string_view text) {
    InputScript script;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int lineNumber = 0, endLine = 0;
    std::optional<std::int64_t> end;
    std::vector<Token> tokens;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        // On a last line without a newline `nl` is npos, and substr then takes all that is left;
        // the next line empties the text, which ends the loop.
        const std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        ++lineNumber;
        // The events and steps read so far are dropped, so that an error does not come with half a
        // script to play.
        auto fail = [&](const std::string& why) {
            script.events.clear();
            script.framed.clear();
            script.steps.clear();
            script.error = "line " + std::to_string(lineNumber) + ": " + why;
            return script;
        };
        // A recorder ends every line; a last line without its end was cut by a kill.
        if (nl == std::string_view::npos && script.recording) {
            // The partial line is skipped and not parsed, since a number cut in the middle could
            // still read as a valid one. What came before it stays playable. A plain script may
            // end without a newline.
            script.cutShort = true;
            break;
        }

        // A recording's settings line carries every stored setting; the file's bound holds it.
        if (line.size() > kMaxScriptLineBytes && !line.starts_with("settings"))
            return fail("longer than " + std::to_string(kMaxScriptLineBytes) + " bytes");
        tokens.clear();
        std::string error;
        // The settings line holds JSON, quotes and all; only its first word is looked at here.
        if (line.starts_with("settings ") || line.starts_with("settings\t")) tokens.push_back({"settings", false});
        else if (!Tokenize(line, tokens, error)) return fail(error);
        // Blank lines and lines with just a comment are skipped, but they have been counted, so
        // line numbers in errors match an editor's.
        if (tokens.empty()) continue;
        if (IsRecordingWord(tokens[0])) {
            if (std::string why = ParseRecordingLine(line, tokens, script, end, lineNumber, endLine); !why.empty())
                return fail(why);
            continue;
        }
        ScriptEvent e;
        e.line = lineNumber;
        const std::string& stamp = tokens[0].text;
        // Two kinds of stamp: `@12` is the twelfth frame, `1.5` a time in seconds. Just one of
        // e.frame and e.time is filled in, and a nonzero frame later picks the list.
        if (!tokens[0].quoted && stamp.starts_with('@')) {
            if (!ToInt(stamp.substr(1), e.frame) || e.frame < 1)
                return fail("expected a frame number >= 1 after @, got \"" + stamp + "\"");
        } else if (tokens[0].quoted || !ToDouble(stamp, e.time) || e.time < 0) {
            return fail("expected a time in seconds >= 0, got \"" + stamp + "\"");
        }
        if (tokens.size() < 2) return fail("expected a verb after the time");
        // Stays null for an unknown verb and for a quoted one, so `1 "quit"` is refused.
        const VerbShape* shape = nullptr;
        for (const VerbShape& v : kVerbs)
            if (!tokens[1].quoted && v.name == tokens[1].text) shape = &v;
        if (!shape) return fail("unknown verb \"" + tokens[1].text + "\"");
        e.verb = shape->verb;
        StepRun run;
        if (std::string why = ParseArgs(*shape, tokens, e, run); !why.empty()) return fail(why);
        if (shape->verb == ScriptVerb::Step) {
            // The runs must leave no gap and no overlap: after `@1 dt 0.02 100` the next has to
            // start at @101. This makes a frame's step unambiguous and lets the `end` line be
            // checked against the total.
            if (run.first != script.steppedFrames() + 1)
                return fail("dt runs follow each other from frame 1: expected @" +
                            std::to_string(script.steppedFrames() + 1));
            // Neighbouring runs of equal length are joined: 100 frames of 0.02 followed by 50 more
            // become one run of 150 that keeps its first frame. The comparison is exact, so steps
            // that differ in the last bit stay apart.
            if (!script.steps.empty() && script.steps.back().seconds == run.seconds)
                script.steps.back().count += run.count;
            else script.steps.push_back(run);
        } else {
            (e.frame ? script.framed : script.events).push_back(std::move(e));
        }
    }
    // Without its `end` line a recording was not closed properly, even if its last line is
    // complete. That is noted but is no error.
    if (script.recording && !end) script.cutShort = true;
    // A mismatch means that steps were lost or added, so nothing of the script is returned. This
    // uses endLine because lineNumber has moved on to the last line of the text.
    if (end && *end != script.steppedFrames()) {
        InputScript bad;
        bad.error = "line " + std::to_string(endLine) + ": the recording ends after " + std::to_string(*end) +
                    " frames, its dt lines cover " + std::to_string(script.steppedFrames());
        return bad;
    }
    // The sort must be stable: events with the same stamp keep the order of the file, so a key
    // pressed and released at 1.0 is not released first. The same holds for the frame list below.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    std::stable_sort(script.framed.begin(), script.framed.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

}  // namespace App
