// Small scene components of the coin-chase screens: the how-to card that lets the paused start
// go, the end screens' show, and the click sound of a button.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/name.h"

namespace Platform {
class AudioClip;
class Button;
}  // namespace Platform

namespace Pelbrook {
class PelGameController;
}

namespace Scenes {

namespace Kit {
class EndScreenShow;
}

// The how-to card. It shows over a paused game: at the start of a player's first game (the
// builder shows it while the stored "seen" flag is absent), and whenever the display's help
// button opens it. The card and the controller's pause agree: opening pauses the game (without
// the pause screen), Dismiss (its button, a tap anywhere, Enter or the pad's A, or Cancel while
// the controller ignores keys) lets the game go on, and a game let go by anything else (a
// script's Unpause, the pause key) takes the card away. The first dismissal stores the flag.
class HowToCard : public Platform::Component {
    POCKET_COMPONENT(HowToCard)
public:
    Platform::ObjectRef controller;  // the object with the scene's PelGameController
    std::string cancelButton = "Cancel";

    // Shows the card over the paused game; nothing after the end of a game.
    void Open();
    // Hides the card and lets the paused game go on.
    void Dismiss();

    // A shown card pauses the game it opens on (the first game's start).
    void Start() override;
    void Update() override;

    static void Describe(Platform::ClassBuilder<HowToCard>& b) {
        b.Field("controller", &HowToCard::controller);
        b.Field("cancelButton", &HowToCard::cancelButton);
        b.Op("Open", &HowToCard::Open);
        b.Op("Dismiss", &HowToCard::Dismiss);
    }

private:
    Pelbrook::PelGameController* Controller() const;
    void Close();

    Platform::Name cancelName_;
};

// Plays a garden end screen's show once the game has ended on it: the score counting up, a star
// for each of `starScores` the score reached, NEW BEST when it beat the best the game started
// against. A revived game that ends again plays it again.
class GardenEndScreenFeed : public Platform::Component {
    POCKET_COMPONENT(GardenEndScreenFeed)
public:
    Platform::Ref<Kit::EndScreenShow> show;
    std::vector<int> starScores;

    // Notes the best the game is compared with, before the controller raises it.
    void OnEnable() override;
    void Update() override;

    static void Describe(Platform::ClassBuilder<GardenEndScreenFeed>& b) {
        b.Field("show", &GardenEndScreenFeed::show);
        b.Field("starScores", &GardenEndScreenFeed::starScores);
    }

private:
    float bestBefore_ = 0;
    bool played_ = false;
};

// Makes `button` play `clip` on the audio source of `source` whenever it is clicked.
void ClickSound(Platform::Button& button, Platform::GameObject& source, Platform::AudioClip* clip);

}  // namespace Scenes

namespace Scenes {

// Presses `button` when the cancel button (Escape, a pad's B, a phone's back) is pressed: the
// menu's way back.
class PressOnCancel : public Platform::Component {
    POCKET_COMPONENT(PressOnCancel)
public:
    Platform::Ref<Platform::Button> button;

    void Update() override;

    static void Describe(Platform::ClassBuilder<PressOnCancel>& b) { b.Field("button", &PressOnCancel::button); }
};

}  // namespace Scenes
