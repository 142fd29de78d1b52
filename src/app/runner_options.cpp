/*
 * Turns the command line into RunnerOptions, on top of defaults the caller passes in. The parsing
 * loop splits each argument into a name and a value; names in the table of valued options go to
 * Apply, which checks and stores the value, and the rest must match a flag. The first error stops
 * the loop and is returned as text beside the options, which may then be half filled. Rules that
 * involve several options wait until the loop is done, so the order of arguments does not matter
 * to them.
 */
#include "app/runner_options.h"
#include "platform/core/std_compat.h"

#include <cmath>
#include <string_view>

namespace App {
namespace {

bool ParseNumber(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = Platform::StdCompat::from_chars(text.data(), end, out);
    // The whole text must be used up, so "1.5s" fails. from_chars also reads "inf" and "nan",
    // which would slip through or confuse later range checks, hence the finite test.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Text after the digits, an empty text or a number too large for Int all fail, so a bad value is
// never cut down to something that fits.
template <class Int>
bool ParseInteger(std::string_view text, Int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = Platform::StdCompat::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// A step length in seconds: at least kMinStepSeconds and at most a second, so a run cannot
// stall on a typo.
bool ParseStep(std::string_view text, double& out) {
    return ParseNumber(text, out) && out >= kMinStepSeconds && out <= 1;
}

// Options that take a value, as "--name VALUE" or "--name=VALUE".
constexpr std::string_view kValued[] = {"--scene", "--seconds", "--frames",     "--dt",     "--seed",
                                        "--data-dir", "--input", "--record", "--query", "--stop-when", "--param", "--physics-dt",
                                        "--device", "--screenshot", "--screenshot-scale", "--ads", "--window",
                                        "--mix"};

// Decides whether the parsing loop may consume the next argument as a value. An option missing
// from the table is treated as a flag and ends up as unknown.
bool TakesValue(std::string_view name) {
    for (std::string_view v : kValued)
        if (v == name) return true;
    return false;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// "WxH", each side a whole number of points in 64..8192.
bool ParseWindow(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    // Both sides are read into locals, so a bad text such as "800x" or "800x20" leaves the
    // caller's size as it was.
    int w = 0, h = 0;
    if (!ParseInteger(text.substr(0, x), w) || !ParseInteger(text.substr(x + 1), h)) return false;
    if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

// Applies one option; returns an error text or empty.
std::string Apply(RunnerOptions& o, std::string_view name, std::string_view value) {
    if (name == "--scene") {
        if (value.empty()) return "--scene needs a scene name";
        o.scene = value;
    } else if (name == "--seconds") {
        double s;
        if (!ParseNumber(value, s) || s < 0) return "--seconds needs a number of seconds >= 0, got " + Quoted(value);
        o.seconds = s;
    } else if (name == "--frames") {
        std::int64_t n;
        if (!ParseInteger(value, n) || n < 0) return "--frames needs a whole number >= 0, got " + Quoted(value);
        o.frames = n;
    } else if (name == "--dt") {
        if (!ParseStep(value, o.dt)) return "--dt needs seconds in [0.000001, 1], got " + Quoted(value);
    } else if (name == "--physics-dt") {
        // Read into a local because the option stays unset unless given; the engine then keeps its
        // own physics step.
        double s;
        if (!ParseStep(value, s)) return "--physics-dt needs seconds in [0.000001, 1], got " + Quoted(value);
        o.physicsDt = s;
    } else if (name == "--seed") {
        if (!ParseInteger(value, o.seed)) return "--seed needs a whole number >= 0, got " + Quoted(value);
    } else if (name == "--data-dir") {
        if (value.empty()) return "--data-dir needs a folder";
        o.dataDir = value;
    } else if (name == "--input") {
        if (value.empty()) return "--input needs a file";
        o.inputFile = value;
    } else if (name == "--record") {
        if (value.empty()) return "--record needs a file";
        o.recordFile = value;
    } else if (name == "--query") {
        // Each --query adds to the list, while most other options simply overwrite: after "--scene
        // A --scene B" the scene is B.
        o.queries.emplace_back(value);
    } else if (name == "--stop-when") {
        // Only checks that something stands before the last equals sign, and keeps the text whole.
        // "=3" is refused, but "Player/Health.value=" passes with an empty value.
        const std::size_t equals = value.rfind('=');
        if (equals == std::string_view::npos || equals == 0)
            return "--stop-when needs TagOrObjectName/Component.field=VALUE, got " + Quoted(value);
        o.stopWhen = value;
    } else if (name == "--param") {
        // The parameter list does its own checking, and its error text is passed on as it is.
        return o.params.Add(value);
    } else if (name == "--screenshot") {
        if (value.empty()) return "--screenshot needs a file";
        o.screenshot = value;
    } else if (name == "--mix") {
        if (value.empty()) return "--mix needs a file";
        o.mixFile = value;
    } else if (name == "--screenshot-scale") {
        double s = 0;
        if (!ParseNumber(value, s) || s <= 0 || s > 8) return "--screenshot-scale needs a number in (0, 8], got " + Quoted(value);
        o.screenshotScale = s;
    } else if (name == "--window") {
        if (!ParseWindow(value, o.windowWidth, o.windowHeight))
            return "--window needs WIDTHxHEIGHT, each 64..8192, got " + Quoted(value);
    } else if (name == "--device") {
        // An unknown name leaves the option empty, which the next line reports.
        o.device = Platform::Device::KindFromName(value);
        if (!o.device) return "--device needs desktop, editor, phone, console or other, got " + Quoted(value);
    } else if (name == "--ads") {
        if (!Platform::ParseAdBehaviour(value, o.ads)) return "--ads needs watch, skip, fail or unready, got " + Quoted(value);
    }
    // A valued option without a branch above would also end here and be accepted without effect,
    // so a new name in kValued needs its branch too.
    return {};
}

}  // namespace

ParsedOptions ParseRunnerOptions(int argc, const char* const* argv, RunnerOptions base) {
    ParsedOptions result;
    result.options = std::move(base);
    RunnerOptions& o = result.options;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view name = arg, value;
        bool hasValue = false;
        // Splits at the first equals sign, so "--param=speed=2" gives the name "--param" and the
        // value "speed=2". The name must start with two dashes: "-h=1" stays whole and is reported
        // as unknown.
        if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            // Kept apart from the value because "--scene=" does give one, an empty one. Apply then
            // judges it, and the next argument is not taken instead.
            hasValue = true;
        }
        if (TakesValue(name)) {
            if (!hasValue) {
                if (i + 1 >= argc) {
                    result.error = std::string(name) + " needs a value";
                    return result;
                }
                // Takes the next argument whatever it looks like, so "--scene --headless" asks for
                // a scene named "--headless". The increment keeps the loop from reading it again
                // as an option.
                value = argv[++i];
            }
            result.error = Apply(o, name, value);
            if (!result.error.empty()) return result;
            continue;
        }
        // Finds the field to switch on; a null pointer means no flag has this name. A new flag
        // needs its line here and in the usage text.
        bool* flag = name == "--headless"        ? &o.headless
                     : name == "--autoplay"      ? &o.autoplay
                     : name == "--print-log"     ? &o.printLog
                     : name == "--dump-settings" ? &o.dumpSettings
                     : name == "--report"        ? &o.report
                     : name == "--version"       ? &o.version
                     : name == "--help" || name == "-h" ? &o.help
                                                        : nullptr;
        if (!flag) {
            result.error = "unknown option " + Quoted(arg) + " (see --help)";
            return result;
        }
        // Refuses "--headless=false", which would otherwise switch the flag on.
        if (hasValue) {
            result.error = std::string(name) + " takes no value";
            return result;
        }
        *flag = true;
    }
    const std::string most = std::to_string(kMaxRunFrames);
    // These checks need the final values: --dt may follow --seconds, and --headless may follow
    // --mix. Seconds become frames by division, so 10 seconds at a step of 0.01 count as 1000
    // frames against the limit. The step cannot be zero when it came from --dt, as ParseStep
    // enforces a minimum. Only the first rule broken is reported.
    if (o.seconds && o.frames) result.error = "give --seconds or --frames, not both";
    else if (o.frames && *o.frames > kMaxRunFrames) result.error = "--frames: a run lasts at most " + most + " frames";
    else if (o.seconds && *o.seconds / o.dt > double(kMaxRunFrames))
        result.error = "--seconds: a run lasts at most " + most + " frames of --dt";
    else if (o.headless && !o.screenshot.empty()) result.error = "--screenshot needs a window; leave out --headless";
    else if (!o.headless && !o.mixFile.empty()) result.error = "--mix is for --headless runs (a window plays its sound)";
    return result;
}

// The defaults and option names here are plain text that nothing checks against the parser, so a
// change there has to be repeated by hand.
const char* UsageText() {
    return "usage: pocket-arcade [--headless] [--scene NAME] [options]\n"
           "  --headless          run without a window (tests, soak runs, replays)\n"
           "  --scene NAME        the scene to open (default: Entry, else Demo)\n"
           "  --seconds S         headless run length in seconds of frames, or\n"
           "  --frames N          headless run length in frames (default: until `quit`, else 10 s)\n"
           "  --dt S              headless frame step in seconds (default 1/60)\n"
           "  --physics-dt S      physics step in seconds (default 0.02)\n"
           "  --seed N            seed of every random draw (default 0)\n"
           "  --data-dir DIR      folder for stored settings and screenshots\n"
           "  --input FILE        scripted input, one `TIME VERB ARGS` event per line, or a recording\n"
           "  --record FILE       record the session (window or headless) for --input to play back\n"
           "  --autoplay          a seeded bot plays the scene (headless, or for a --screenshot)\n"
           "  --print-log         the debug log to standard output\n"
           "  --dump-settings     every stored setting at the end: key<TAB>type<TAB>value, sorted\n"
           "  --query PATH        print `PATH = value` at the end for TagOrObjectName/Component.field\n"
           "  --stop-when PATH=VALUE  headless: end the run 2 s of frames after the field first reads\n"
           "                      VALUE (the report's stop_s says when)\n"
           "  --report            one JSON line at the end: frames, times, objects, memory\n"
           "  --param NAME=VALUE  a scene parameter (a number or a word); repeatable\n"
           "  --device KIND       the device the app says it runs on: desktop (default), editor,\n"
           "                      phone, console or other\n"
           "  --screenshot FILE   draw the scene in a window for --seconds (default 1) of --dt steps,\n"
           "                      write the last frame to FILE (PNG) and stop\n"
           "  --screenshot-scale F  scale of the written screenshot (default 1)\n"
           "  --ads WHAT          what the ads do: watch (play to the end, default), skip (close as\n"
           "                      soon as they allow), fail (fail when shown) or unready (never load)\n"
           "  --window WxH        the window's size (headless: the screen's), default 1280x720\n"
           "  --mix FILE          headless: mix the run's sound as the device would and write it to\n"
           "                      FILE (WAV, 16-bit stereo, 44,100 Hz)\n"
           "  --version           the version and the commit it was built from\n"
           "  --help              this text\n";
}

}  // namespace App
