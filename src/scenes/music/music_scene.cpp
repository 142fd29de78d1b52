// "Music": the music player. The track list on the left (the current track lit), and on the
// right the now-playing line, the progress bar, the transport buttons (previous, play or pause,
// stop, next, ten seconds back and on), the toggles (shuffle, repeat, recycle, mute) and the
// volume. Every button works by pointer, keys and pad; Cancel goes back to the hub.
#include <string>

#include "common/load_level.h"
#include "music/now_playing.h"
#include "platform/camera/camera.h"
#include "platform/core/scene_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/phrase_label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/common/cancel_presses.h"
#include "scenes/common/language_button.h"
#include "scenes/common/menu_audio.h"
#include "scenes/common/transition.h"
#include "scenes/kit/ui_kit.h"
#include "scenes/music/music_screen.h"
#include "shell/restore_time_scale.h"

namespace Scenes {
namespace {

using namespace Platform;
using Kit::Place;

const Color kBackdrop{0.05f, 0.06f, 0.11f, 1};
const Color kBand{0.1f, 0.12f, 0.22f, 1};
const Color kCard{0.12f, 0.17f, 0.26f, 1};
const Color kButton{0.18f, 0.23f, 0.33f, 1};
const Color kAccent{0.95f, 0.45f, 0.2f, 1};
const Color kToggle{0.2f, 0.4f, 0.55f, 1};
const Color kText{0.9f, 0.94f, 1, 1};
const Color kGold{1, 0.8f, 0.25f, 1};
const Color kSlot{0.2f, 0.23f, 0.3f, 1};
const Color kGem{0.35f, 0.85f, 1, 1};

constexpr int kRows = 4;
constexpr float kColumn = 280;  // the right column's centre

Text& Words(Text& text) {
    PhraseLabel::Attach(text);
    return text;
}

// A button that sends `op` to the screen when pressed; its label is a phrase.
Button& Control(GameObject& parent, GameObject& screen, const char* name, const Place& place, const char* phrase,
                const char* op, Color fill, int fontSize, AudioClip* click) {
    Button& b = Kit::MakeButton(parent, name, place, phrase, fill, kText, fontSize);
    Words(*b.gameObject().Find("Label")->GetComponent<Text>());
    b.onClick.AddCall(screen.ref(), Name(op));
    MenuAudio::ClickSound(b, click);
    return b;
}

// A bar: a dark slot with a filled image over it growing from the left; returns the fill.
Image& Bar(GameObject& parent, const char* name, const Place& place, Color color) {
    Kit::MakePanel(parent, std::string(name) + "Slot", place, kSlot, false);
    Image& fill = Kit::MakePanel(parent, name, place, color, false);
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.SetFillAmount(0);
    return fill;
}

void BuildMusic(SceneContext& scene) {
    World& world = scene.world;
    world.CreateObject("RestoreTimeScale").AddComponent<Shell::RestoreTimeScale>();
    GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag(Name("MainCamera"));
    camera.AddComponent<Camera>([](Camera& c) { c.backgroundColor = kBackdrop; });
    MenuAudio::MakeMusic(world);
    const MenuAudio::Clips clips = MenuAudio::Sounds();
    GameObject& fade = Transition::FadeTemplate(world);

    GameObject& canvas = Kit::MakeCanvas(world, "MusicCanvas", 0);
    Kit::MakePanel(canvas, "Backdrop", Place::Stretch(), kBackdrop, false);
    Kit::MakePanel(canvas, "Band", Place::Band(1, 0, 130), kBand, false);
    Words(Kit::MakeLabel(canvas, "Title", Place::At({0.5f, 1}, {0, -20}, {1000, 70}), "MUSIC", 60, kGold));
    Words(Kit::MakeLabel(canvas, "Subtitle", Place::At({0.5f, 1}, {0, -88}, {1000, 32}), "OUR OWN FOUR TRACKS", 24, kText));

    GameObject& screenObject = world.CreateObject("MusicScreen");
    MusicScreen& screen = screenObject.AddComponent<MusicScreen>([&](MusicScreen& s) {
        s.rowColor = kCard;
        s.litRowColor = kAccent;
    });

    // The track list.
    Kit::MakePanel(canvas, "TrackCard", Place::Centre({-330, 0}, {540, 380}), kBand, false);
    Words(Kit::MakeLabel(canvas, "TracksCaption", Place::Centre({-330, 150}, {500, 40}), "TRACKS", 26, kGold));
    for (int i = 0; i < kRows; ++i) {
        const std::string row = "Track" + std::to_string(i + 1);
        Image& panel = Kit::MakePanel(canvas, row, Place::Centre({-330, 80 - float(i) * 74}, {500, 62}), kCard, false);
        Text& name = Kit::MakeLabel(panel.gameObject(), "Name", Place::Stretch(), "", 26, kText, TextAnchor::MiddleLeft);
        name.gameObject().GetComponent<RectTransform>()->sizeDelta = Vec2(-40, 0);
        screen.trackRows.emplace_back(&panel);
        screen.trackNames.emplace_back(&name);
    }

    // Now playing and the progress.
    Text& line = Kit::MakeLabel(canvas, "NowPlaying", Place::Centre({kColumn, 150}, {640, 44}), Music::NowPlaying::kNoTrack, 26, kText);
    world.CreateObject("NowPlayingLine").AddComponent<Music::NowPlaying>([&](Music::NowPlaying& n) { n.nowPlayingText = &line; });
    screen.progressBar = &Bar(canvas, "Progress", Place::Centre({kColumn, 108}, {600, 14}), kAccent);

    // Transport: previous, play or pause, stop, next, ten seconds back and on.
    const struct {
        const char* name;
        const char* phrase;
        const char* op;
    } transport[] = {{"PrevButton", "PREV", "Previous"}, {"PlayButton", "PLAY", "PlayPause"},
                     {"StopButton", "STOP", "Stop"},     {"NextButton", "NEXT", "Next"},
                     {"BackButton10", "-10 S", "Back"},  {"ForwardButton10", "+10 S", "Forward"}};
    Button* play = nullptr;
    for (int i = 0; i < 6; ++i) {
        const Place place = Place::Centre({kColumn + (float(i) - 2.5f) * 102, 40}, {94, 72});
        Button& b = Control(canvas, screenObject, transport[i].name, place, transport[i].phrase, transport[i].op,
                            i == 1 ? kAccent : kButton, 22, clips.click);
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
        const Place place = Place::Centre({kColumn + (float(i) - 1.5f) * 152, -55}, {144, 72});
        Button& b = Control(canvas, screenObject, toggles[i].name, place, toggles[i].phrase, toggles[i].op, kToggle, 20,
                            clips.click);
        if (toggles[i].label) screen.*toggles[i].label = b.gameObject().Find("Label")->GetComponent<PhraseLabel>();
    }

    // Volume.
    Words(Kit::MakeLabel(canvas, "VolumeCaption", Place::Centre({kColumn, -118}, {400, 30}), "VOLUME", 22, kGold));
    Control(canvas, screenObject, "VolumeDownButton", Place::Centre({kColumn - 260, -158}, {80, 60}), "−", "VolumeDown",
            kButton, 32, clips.click);
    screen.volumeBar = &Bar(canvas, "Volume", Place::Centre({kColumn, -158}, {400, 18}), kGem);
    Control(canvas, screenObject, "VolumeUpButton", Place::Centre({kColumn + 260, -158}, {80, 60}), "+", "VolumeUp",
            kButton, 32, clips.click);

    // Back to the hub, and the language.
    Button& back = Kit::MakeButton(canvas, "BackButton", Place::At({0, 0}, {40, 36}, {200, 70}), "BACK", kButton, kText, 26);
    Words(*back.gameObject().Find("Label")->GetComponent<Text>());
    auto& load = back.gameObject().AddComponent<Vexmoor::VexLoadLevel>([&](Vexmoor::VexLoadLevel& l) {
        l.loadDelay = Transition::kFadeSeconds + 0.1f;
        l.levelName = "Hub";
        l.transitionEffect = fade.ref();
        l.soundLoad = clips.click;
        l.soundSourceTag = MenuAudio::kMusicTag;
    });
    back.onClick.AddCall(load.gameObject().ref(), Name("LoadLevel"));
    canvas.AddComponent<CancelPresses>([&](CancelPresses& c) { c.button = &back; });
    MakeLanguageButton(canvas, Place::At({1, 0}, {-40, 36}, {90, 90}));

    Kit::MakeEventSystem(world, &play->gameObject());
}

const SceneRegistration registration("Music", &BuildMusic);

}  // namespace
}  // namespace Scenes
