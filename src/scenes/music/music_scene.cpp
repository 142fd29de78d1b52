// "Music": the music player. The track list on the left (the current track lit; a press plays
// that track), and on the right the now-playing line, the progress bar, the transport buttons
// (previous, play or pause, stop, next, ten seconds back and on), the toggles (shuffle, repeat,
// recycle, mute) and the volume. Every button works by pointer, keys and pad; Cancel goes back to the hub.
#include <string>

#include "common/load_level.h"
#include "music/now_playing.h"
#include "platform/core/scene_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/phrase_label.h"
#include "platform/ui/text.h"
#include "scenes/common/cancel_presses.h"
#include "scenes/common/language_button.h"
#include "scenes/common/menu_audio.h"
#include "scenes/common/menu_screen.h"
#include "scenes/common/transition.h"
#include "scenes/kit/kit.h"
#include "scenes/music/music_screen.h"
#include "shell/screen_shot.h"

namespace Scenes {
namespace {

using namespace Platform;
using Kit::Phrase;
using Kit::Place;
using Kit::Spot;
namespace Palette = Kit::Palette;
namespace Type = Kit::Type;

constexpr int kRows = 4;
constexpr float kColumn = 280;  // the right column's centre in landscape windows

// A button that sends `op` to the screen when pressed; its label is a phrase.
Button& Control(GameObject& parent, GameObject& screen, const char* name, const Spot& spot, const char* phrase,
                const char* op, Color fill, int fontSize, AudioClip* click) {
    Button& b = Kit::MakeButton(parent, name, spot, Phrase(phrase), fill, fontSize);
    b.onClick.AddCall(screen.ref(), Name(op));
    MenuAudio::ClickSound(b, click);
    return b;
}

// A bar: a dark slot with a filled image over it growing from the left; returns the fill.
Image& Bar(GameObject& parent, const char* name, const Spot& spot, Color color) {
    Kit::MakePanel(parent, std::string(name) + "Slot", spot, Palette::kSlot, false);
    Image& fill = Kit::MakePanel(parent, name, spot, color, false);
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.SetFillAmount(0);
    return fill;
}

// One spot in a landscape window at (x, y) in the right column, another in a portrait one.
Spot At(Vec2 landscape, Vec2 portrait, Vec2 size, Vec2 portraitSize) {
    return Spot(Place::Centre(landscape, size), Place::Centre(portrait, portraitSize));
}

void BuildMusic(SceneContext& scene) {
    World& world = scene.world;
    const MenuAudio::Clips clips = MenuScreen::Begin(world);
    GameObject& fade = Transition::FadeTemplate(world);

    GameObject& canvas = Kit::MakeCanvas(world, "MusicCanvas", 0);
    Kit::MakeBackdrop(canvas);
    Kit::MakeTitleBand(canvas, Phrase("MUSIC"), Palette::kGold, Phrase("OUR OWN FOUR TRACKS"));

    GameObject& screenObject = world.CreateObject("MusicScreen");
    MusicScreen& screen = screenObject.AddComponent<MusicScreen>([&](MusicScreen& s) {
        s.rowColor = Palette::kCard;
        s.litRowColor = Palette::kAccent;
    });

    // The track list: on the left in landscape, on top in portrait.
    Kit::MakePanel(canvas, "TrackCard", At({-330, 0}, {0, 240}, {540, 380}, {660, 380}), Palette::kBand, false);
    Kit::MakeLabel(canvas, "TracksCaption", At({-330, 150}, {0, 390}, {500, 40}, {600, 40}), Phrase("TRACKS"), Type::kBody,
                   Palette::kGold);
    for (int i = 0; i < kRows; ++i) {
        const std::string row = "Track" + std::to_string(i + 1);
        const float y = float(i) * 74;
        // A press plays that track from its start.
        Button& press = Kit::MakeButton(canvas, row, At({-330, 80 - y}, {0, 320 - y}, {500, 62}, {620, 62}), "", Palette::kCard);
        press.onClick.AddCall(screenObject.ref(), Name("PlayTrack"), Arg(i));
        MenuAudio::ClickSound(press, clips.click);
        Image& panel = *press.gameObject().GetComponent<Image>();
        Text& name = Kit::MakeLabel(panel.gameObject(), "Name", Place::At({0, 0.5f}, {24, 0}, {440, 50}), "", Type::kBody,
                                    Palette::kText, TextAnchor::MiddleLeft);
        screen.trackRows.emplace_back(&panel);
        screen.trackNames.emplace_back(&name);
    }

    // Now playing and the progress.
    Text& line = Kit::MakeLabel(canvas, "NowPlaying", At({kColumn, 150}, {0, -10}, {640, 44}, {680, 44}),
                                Music::NowPlaying::kNoTrack, Type::kBody);
    world.CreateObject("NowPlayingLine").AddComponent<Music::NowPlaying>([&](Music::NowPlaying& n) { n.nowPlayingText = &line; });
    screen.progressBar = &Bar(canvas, "Progress", At({kColumn, 108}, {0, -50}, {600, 14}, {640, 14}), Palette::kAccent);

    // Transport: previous, play or pause, stop, next, ten seconds back and on.
    const struct {
        const char* name;
        const char* phrase;
        const char* op;
    } transport[] = {{"PrevButton", "PREV", "Previous"}, {"PlayButton", "PLAY MUSIC", "PlayPause"},
                     {"StopButton", "STOP", "Stop"},     {"NextButton", "NEXT", "Next"},
                     {"BackButton10", "-10 S", "Back"},  {"ForwardButton10", "+10 S", "Forward"}};
    Button* play = nullptr;
    for (int i = 0; i < 6; ++i) {
        const float k = float(i) - 2.5f;
        Button& b = Control(canvas, screenObject, transport[i].name, At({kColumn + k * 102, 40}, {k * 110, -130}, {94, 72}, {102, 84}),
                            transport[i].phrase, transport[i].op, i == 1 ? Palette::kAccent : Palette::kButton,
                            Type::kCaption + 2, clips.click);
        if (i == 1) play = &b;
    }
    screen.playLabel = play->gameObject().Find("Label")->GetComponent<PhraseLabel>();

    // Toggles: shuffle (the list reorders), repeat, recycle, mute; each label names its state.
    const struct {
        const char* name;
        const char* phrase;
        const char* op;
        Ref<PhraseLabel> MusicScreen::*label;
    } toggles[] = {{"ShuffleButton", "SHUFFLE", "Shuffle", nullptr},
                   {"RepeatButton", "REPEAT OFF", "ToggleRepeat", &MusicScreen::repeatLabel},
                   {"RecycleButton", "RECYCLE ON", "ToggleRecycle", &MusicScreen::recycleLabel},
                   {"MuteButton", "MUTE OFF", "ToggleMute", &MusicScreen::muteLabel}};
    for (int i = 0; i < 4; ++i) {
        const float k = float(i) - 1.5f;
        Button& b = Control(canvas, screenObject, toggles[i].name, At({kColumn + k * 152, -55}, {k * 166, -240}, {144, 72}, {158, 84}),
                            toggles[i].phrase, toggles[i].op, Palette::kToggle, Type::kCaption, clips.click);
        if (toggles[i].label) screen.*toggles[i].label = b.gameObject().Find("Label")->GetComponent<PhraseLabel>();
    }

    // Volume.
    Kit::MakeLabel(canvas, "VolumeCaption", At({kColumn, -118}, {0, -322}, {400, 30}, {400, 30}), Phrase("VOLUME"),
                   Type::kCaption, Palette::kGold);
    Control(canvas, screenObject, "VolumeDownButton", At({kColumn - 260, -158}, {-260, -370}, {80, 60}, {90, 72}), "−",
            "VolumeDown", Palette::kButton, Type::kLarge, clips.click);
    screen.volumeBar = &Bar(canvas, "Volume", At({kColumn, -158}, {0, -370}, {400, 18}, {380, 18}), Palette::kGem);
    Control(canvas, screenObject, "VolumeUpButton", At({kColumn + 260, -158}, {260, -370}, {80, 60}, {90, 72}), "+",
            "VolumeUp", Palette::kButton, Type::kLarge, clips.click);

    // Back to the hub, and the language.
    Button& back = Kit::MakeButton(canvas, "BackButton", Spot(Place::At({0, 0}, {40, 36}, {200, 70}), Place::At({0, 0}, {40, 60}, {240, 84})),
                                   Phrase("BACK"));
    auto& load = back.gameObject().AddComponent<Vexmoor::VexLoadLevel>([&](Vexmoor::VexLoadLevel& l) {
        l.loadDelay = Transition::kFadeSeconds + 0.1f;
        l.levelName = "Hub";
        l.transitionEffect = fade.ref();
        l.soundLoad = clips.click;
        l.soundSourceTag = MenuAudio::kMusicTag;
    });
    back.onClick.AddCall(load.gameObject().ref(), Name("LoadLevel"));
    canvas.AddComponent<CancelPresses>([&](CancelPresses& c) { c.button = &back; });
    MakeLanguageButton(canvas, Spot(Place::At({1, 0}, {-40, 36}, {90, 90}), Place::At({1, 0}, {-40, 52}, {100, 100})));

    world.CreateObject("ScreenShot").AddComponent<Shell::ScreenShot>();
    Kit::MakeEventSystem(world, &play->gameObject());
}

const SceneRegistration registration("Music", &BuildMusic);

}  // namespace
}  // namespace Scenes
