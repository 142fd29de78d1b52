// The services' steady costs: a screen of N phrase labels in frames without a change of language
// (a comparison each) and the frame that follows a change (every label rewritten), the music
// manager's and the now-playing line's frame, and one fair pick from a list of N candidates;
// loading the app's four music tracks (layout and length only, as the music manager's start
// does) against decoding them all.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fairrandom/manager.h"
#include "music/flexible_music_manager.h"
#include "music/now_playing.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/localization/localization.h"
#include "platform/standard_systems.h"
#include "platform/ui/phrase_label.h"
#include "platform/ui/text.h"

namespace {

using namespace Platform;

void MakeLabels(World& world, int count) {
    const char* phrases[] = {"SCORE", "HIGH SCORE", "ROUND", "GO!"};
    for (int i = 0; i < count; ++i) {
        Text& text = world.CreateObject("Label").AddComponent<Text>();
        PhraseLabel::Attach(text, phrases[i % 4]);
    }
}

void BM_PhraseLabelsSteadyFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    MakeLabels(engine.world(), int(state.range(0)));
    engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PhraseLabelsSteadyFrame)->Arg(100)->Arg(1000)->Complexity();

void BM_PhraseLabelsFrameAfterALanguageChange(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    MakeLabels(engine.world(), int(state.range(0)));
    engine.Step(1.0f / 60);
    bool chinese = false;
    for (auto _ : state) {
        chinese = !chinese;
        Localization::SetCurrentLanguage(chinese ? "Chinese" : "English");
        engine.Step(1.0f / 60);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PhraseLabelsFrameAfterALanguageChange)->Arg(100)->Arg(1000)->Complexity();

void BM_MusicPlayerFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    InstallStandardSystems(engine);
    std::vector<std::unique_ptr<AudioClip>> clips;
    GameObject& music = engine.world().CreateObject("Music");
    music.AddComponent<AudioSource>();
    music.AddComponent<Music::FlexibleMusicManager>([&](Music::FlexibleMusicManager& m) {
        for (int i = 0; i < 4; ++i) {
            clips.push_back(AudioClip::Silent("Track " + std::to_string(i), 120));
            m.playList.push_back(clips.back().get());
        }
        m.playOnAwake = true;
    });
    Text& line = engine.world().CreateObject("Line").AddComponent<Text>();
    engine.world().CreateObject("Display").AddComponent<Music::NowPlaying>([&](Music::NowPlaying& n) { n.nowPlayingText = &line; });
    engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(BM_MusicPlayerFrame);

void BM_PickFair(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    World& world = engine.world();
    auto& manager = world.CreateObject("Picker").AddComponent<FairRandom::Manager>();
    std::vector<Ref<FairRandom::Data>> list;
    for (int i = 0; i < state.range(0); ++i)
        list.emplace_back(&world.CreateObject("Item").AddComponent<FairRandom::Data>([&](FairRandom::Data& d) {
            d.ID = "Item";
            d.Chances = 1;
            d.Divisor = float(state.range(0));
            d.Increment = 0.5f;
        }));
    for (auto _ : state) benchmark::DoNotOptimize(manager.PickFair(list, 1, 2));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PickFair)->Arg(10)->Arg(1000)->Complexity();

std::vector<std::filesystem::path> TrackFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(POCKET_ASSET_DIR) / "music"))
        if (entry.path().extension() == ".ogg") files.push_back(entry.path());
    return files;
}

// What a start pays: each track opened for its layout and length.
void BM_LoadTheFourTracks(benchmark::State& state) {
    const auto files = TrackFiles();
    std::string error;
    for (auto _ : state)
        for (const auto& file : files) benchmark::DoNotOptimize(AudioClip::LoadFile(file, error));
    state.SetLabel(std::to_string(files.size()) + " tracks");
}
BENCHMARK(BM_LoadTheFourTracks)->Unit(benchmark::kMillisecond);

// What a start paid before the samples waited for a device: every track decoded.
void BM_DecodeTheFourTracks(benchmark::State& state) {
    const auto files = TrackFiles();
    std::string error;
    for (auto _ : state)
        for (const auto& file : files)
            if (auto clip = AudioClip::LoadFile(file, error)) benchmark::DoNotOptimize(clip->samples().data());
    state.SetLabel(std::to_string(files.size()) + " tracks");
}
BENCHMARK(BM_DecodeTheFourTracks)->Unit(benchmark::kMillisecond);

}  // namespace
