/*
 * Runs a scene for several rounds, each in a new engine, and gathers what goes wrong in one shared
 * problem list. A round starts the services, damages the settings keys learned in earlier rounds,
 * loads the scene and steps frames, with bursts of messages before some of them. The known keys,
 * the reached operations, the random generator and the results live in the storm object and so
 * carry over from round to round. Error lines arrive through a log listener while the frames run,
 * and a full problem list ends the storm early.
 */
#include "storm/message_storm.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string_view>
#include <unordered_set>

#include "app/run_setup.h"
#include "app/runner_options.h"
#include "platform/core/class_info.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/device/application.h"
#include "platform/storage/settings_store.h"

namespace TestSupport {
namespace {

using namespace Platform;

// At this step the default 240 frames make 4 seconds of play.
constexpr float kDt = 1.0f / 60;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
// Enough to show a pattern without flooding the report: later error lines are dropped and the
// loops stop once the list is this long.
constexpr std::size_t kMaxProblems = 20;

// Text a player or a damaged file could bring in: nothing, a lot, words nobody knows, and
// terminal control sequences.
const std::string& LongText() {
    static const std::string text(5000, 'W');
    return text;
}
constexpr const char* kUnknownWord = "NoSuchThing";
constexpr const char* kControlText = "\x1b[2J\r\nline\x07";

// The error lines a storm may cause: the message layer's own reports of a required send that
// nobody takes, and the refusals that the components answer a request with by design: a scene
// name that does not exist, a clip or asset name the resource store does not hold, a music fade
// time outside 0..10, a screenshot in a run without a data folder or a screen, an ad result of
// Failed handed to the ads manager.
bool IsRefusalOfAnArgument(std::string_view text) {
    // Matched at the start of the line only. A component that gains a new designed refusal needs
    // its opening words here, or the storm reports it as a problem.
    constexpr std::string_view kRefusals[] = {"SendMessage ",
                                              "Asset key \"",
                                              "Missing asset file: ",
                                              "Missing asset \"",
                                              "Fade in time out of range: ",
                                              "Fade out time out of range: ",
                                              "Cannot take a screenshot: ",
                                              "Cannot capture the screen",
                                              "Video failed to show"};
    for (std::string_view r : kRefusals)
        if (text.starts_with(r)) return true;
    // A very long name is cut with the line, before the words that follow it.
    return text.starts_with("Scene \"") && (text.find("\" does not exist; staying in \"") != std::string_view::npos ||
                                            text.ends_with(" more bytes)"));
}

// Borrows both pointers from the running storm. The place is read when a line arrives, so it must
// be set before the listener is added.
struct Watch {
    std::vector<std::string>* problems;
    const std::string* where;
};

void WatchLog(void* user, const LogLine& line) {
    auto* watch = static_cast<Watch*>(user);
    if (line.level != LogLevel::Error || IsRefusalOfAnArgument(line.text)) return;
    if (watch->problems->size() < kMaxProblems)
        watch->problems->push_back(*watch->where + ": error line: " + line.text.substr(0, 300));
}

// Writes a damaged value of kind `pick` under `key`, which the app reads as `type`.
void Damage(SettingsStore& store, const std::string& key, char type, unsigned pick) {
    // The type letter comes from the recorded reads. Letters other than i and f, including the '?'
    // of a read with no known type, take the string cases.
    switch (type) {
        case 'i': {
            switch (pick % 7) {
                case 0: store.SetString(key, "not a number"); break;
                case 1: store.SetFloat(key, 1e30f); break;
                case 2: store.SetInt(key, kIntMax); break;
                case 3: store.SetInt(key, kIntMin); break;
                case 4: store.SetInt(key, -1); break;
                case 5: store.SetInt(key, 1000000000); break;
                default: store.SetFloat(key, kNaN); break;
            }
            return;
        }
        case 'f': {
            // 3e38 is finite but close to the largest float, so even doubling it overflows to
            // infinity.
            switch (pick % 8) {
                case 0: store.SetString(key, kUnknownWord); break;
                case 1: store.SetInt(key, kIntMax); break;
                case 2: store.SetFloat(key, kNaN); break;
                case 3: store.SetFloat(key, kInf); break;
                case 4: store.SetFloat(key, -kInf); break;
                case 5: store.SetFloat(key, -1e30f); break;
                case 6: store.SetFloat(key, 3e38f); break;
                default: store.SetFloat(key, -1); break;
            }
            return;
        }
        default: {
            switch (pick % 6) {
                case 0: store.SetInt(key, -1); break;
                case 1: store.SetFloat(key, kNaN); break;
                case 2: store.SetString(key, ""); break;
                case 3: store.SetString(key, LongText()); break;
                case 4: store.SetString(key, kControlText); break;
                default: store.SetString(key, kUnknownWord); break;
            }
            return;
        }
    }
}

// Every argument kind with its edge values; the object references are filled in per round.
std::vector<Arg> EdgeArgs(ObjectRef ghost, ObjectRef live) {
    // There are 23 values, and a burst picks among them by remainder, so the list can grow without
    // other changes.
    return {Arg(),
            Arg(true),
            Arg(0),
            Arg(-1),
            Arg(1),
            Arg(kIntMax),
            Arg(kIntMin),
            Arg(0.5f),
            Arg(-1e30f),
            Arg(3e38f),
            Arg(kNaN),
            Arg(kInf),
            Arg(-kInf),
            Arg(""),
            Arg(LongText()),
            Arg(kUnknownWord),
            Arg(kControlText),
            Arg(Vec3(kNaN)),
            Arg(Vec3(1e30f, -1e30f, kInf)),
            Arg(Rect{kNaN, -1e30f, kInf, -1}),
            Arg(ObjectRef()),
            Arg(ghost),
            Arg(live)};
}

// Holds a reference instead of a pointer, because an earlier message of the same burst may destroy
// the object.
struct Target {
    ObjectRef object;
    Name op;
};

// Walks an object and then its children, depth first, adding one target per distinct operation
// name on each object.
void CollectTargets(GameObject& o, std::vector<Target>& out, std::unordered_set<std::uint64_t>& reached) {
    std::vector<std::uint32_t> seen;
    for (const auto& c : o.components())
        for (const OpInfo& op : c->Class().ops()) {
            // Noted before the duplicate check, so two classes sharing an operation name on one
            // object both count. The class id fills the high 32 bits and the name id the low 32:
            // class 3 with name 7 gives (3 << 32) | 7.
            reached.insert((std::uint64_t(c->Class().id) << 32) | op.name.id());
            bool dup = false;
            for (std::uint32_t id : seen) dup = dup || id == op.name.id();
            // A message is addressed to the object by name, so a second target with the same name
            // would only repeat the send.
            if (dup) continue;
            seen.push_back(op.name.id());
            out.push_back({o.ref(), op.name});
        }
    for (const ObjectRef& child : o.children())
        if (GameObject* c = child.Get()) CollectTargets(*c, out, reached);
}

// Good for a single run, since Run moves the result out.
class Storm {
public:
    Storm(const std::string& scene, const StormOptions& options) : scene_(scene), options_(options), rng_(options.seed) {}

    StormResult Run() {
        // Keeps operations that open a link from leaving the process, while telling them it
        // worked. The opener is static and outlives each engine, so it is reset after the last
        // round.
        Application::SetUrlOpener([](const std::string&) { return true; });
        for (int round = 0; round < options_.rounds && result_.problems.size() < kMaxProblems; ++round) RunRound(round);
        Application::SetUrlOpener({});
        result_.distinctOperations = int(reached_.size());
        return std::move(result_);
    }

private:
    void RunRound(int round) {
        where_ = scene_ + " round " + std::to_string(round);
        Watch watch{&result_.problems, &where_};
        // Added before the engine exists and removed after the inner block has destroyed it, so
        // error lines from start-up and shutdown count too.
        const int listener = Log::AddListener(&WatchLog, &watch);
        {
            EngineOptions engineOptions;
            // Every round gets its own seed, yet the same options give the same seeds again: seed
            // 1 gives 1, 2, 3, 4.
            engineOptions.seed = options_.seed + std::uint64_t(round);
            Engine engine(engineOptions);
            // The services and persistent objects of a headless run, as the app starts them.
            App::StartServices(engine, App::RunnerOptions{}, true);
            SettingsStore& store = engine.Get<SettingsStore>();
            if (round > 0) {
                // Shifts the choice by round and by key, plus 0 to 4 at random. In round 1 the
                // first key draws from 3 to 7, which for an integer key means cases 3, 4, 5, the
                // default and 0.
                unsigned pick = unsigned(round) * 3u;
                for (const auto& [key, type] : readKeys_) Damage(store, key, type, pick++ + unsigned(rng_() % 5));
                // Counts a key again in each round that damages it.
                result_.keysDamaged += int(readKeys_.size());
            }
            SettingsStore::ReadLog reads;
            // Starts after the services and the damage but before the load, so the scene's own
            // set-up reads are recorded.
            store.RecordReads(&reads);
            engine.LoadSceneNow(scene_);
            // A reference that outlives its object: made, destroyed, and kept.
            GameObject& ghostObject = engine.world().CreateObject("StormGhost");
            // Taken while the object still exists; a frame then passes before any burst can send
            // it.
            const ObjectRef ghost = ghostObject.ref();
            engine.world().Destroy(ghostObject);
            engine.Step(kDt);

            std::vector<bool> burst(std::size_t(options_.framesPerRound), false);
            // Two draws may hit the same frame, so a round can have fewer bursts than asked for.
            // The remainder needs at least one frame per round.
            for (int b = 0; b < options_.burstsPerRound; ++b)
                burst[std::size_t(rng_() % std::uint64_t(options_.framesPerRound))] = true;
            int burstIndex = 0;
            for (int frame = 0; frame < options_.framesPerRound; ++frame) {
                // Sent before the step, so the same frame runs on whatever the messages changed.
                // Numbers do not repeat across rounds: with 8 bursts per round, the third burst of
                // round 2 is 2 * 8 + 2 = 18.
                if (burst[std::size_t(frame)]) Burst(engine, ghost, round * options_.burstsPerRound + burstIndex++);
                engine.Step(kDt);
                // Growth ends only this round; the next one begins with an empty engine.
                if (engine.world().liveObjects() > options_.maxObjects) {
                    result_.problems.push_back(where_ + ": " + std::to_string(engine.world().liveObjects()) +
                                               " live objects in scene \"" + engine.activeScene() + "\"");
                    break;
                }
                if (result_.problems.size() >= kMaxProblems) break;
            }
            // The store must let go of the log before this local goes out of scope.
            store.RecordReads(nullptr);
            for (const auto& [key, type] : reads) {
                // The first known type of a key stays, and only '?' gives way to a later one. Keys
                // met for the first time in a damaged round join the list for the next.
                auto [it, added] = readKeys_.emplace(key, type);
                if (!added && it->second == '?') it->second = type;
            }
        }
        Log::RemoveListener(listener);
    }

    void Burst(Engine& engine, ObjectRef ghost, int burstNumber) {
        std::vector<GameObject*> roots;
        engine.world().Roots(roots);
        std::vector<Target> targets;
        // All targets are listed before the first send, so messages that create or destroy objects
        // cannot disturb the walk. Objects made during the burst wait for the next one.
        for (GameObject* root : roots) CollectTargets(*root, targets, reached_);
        const ObjectRef live = roots.empty() ? ObjectRef() : roots[rng_() % roots.size()]->ref();
        const std::vector<Arg> args = EdgeArgs(ghost, live);
        // Rotating the argument by the burst's number walks every pair through every kind.
        std::size_t k = std::size_t(burstNumber) * 7 + std::size_t(rng_() % args.size());
        // The index runs on across targets and passes. With 10 targets and a start of 20, the
        // first target gets values 20, 7 and 17, as long as no target dies and is skipped.
        for (int pass = 0; pass < options_.argumentsPerBurst; ++pass)
            for (const Target& t : targets)
                if (GameObject* o = t.object.Get()) {
                    o->SendMessage(t.op, args[k++ % args.size()], SendMode::DontRequireReceiver);
                    ++result_.sends;
                }
    }

    std::string scene_;
    StormOptions options_;
    // Damage, burst frames and arguments all draw from this one generator, so adding or moving a
    // draw changes everything after it for a given seed.
    std::mt19937_64 rng_;
    StormResult result_;
    std::string where_;
    SettingsStore::ReadLog readKeys_;
    std::unordered_set<std::uint64_t> reached_;
};

// Accepts whole numbers from 1 to 999999. Unset, empty, zero, negative, larger or trailing text
// such as "12x" gives the fallback.
int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    return end && *end == '\0' && v > 0 && v < 1000000 ? int(v) : fallback;
}

}  // namespace

StormResult RunMessageStorm(const std::string& scene, const StormOptions& options) {
    return Storm(scene, options).Run();
}

StormOptions StormOptionsFromEnvironment(StormOptions o) {
    // The default seed passes through int, so it has to fit one.
    o.seed = std::uint64_t(EnvInt("POCKET_STORM_SEED", int(o.seed)));
    o.rounds = EnvInt("POCKET_STORM_ROUNDS", o.rounds);
    // Zero can only mean that no usable value was set, as EnvInt turns down a zero from the
    // environment.
    const int frames = EnvInt("POCKET_STORM_FRAMES", 0);
    if (frames > 0) {
        o.framesPerRound = frames;
        // Keeps the default density of one burst per 30 frames: 3000 frames get 100 bursts, and 20
        // frames still get one.
        o.burstsPerRound = std::max(1, frames / 30);
    }
    return o;
}

}  // namespace TestSupport
