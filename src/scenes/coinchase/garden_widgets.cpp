/*
 * Connects the screens to the game controller, to each other and to the input. The how-to card and
 * the controller's pause follow one another: opening the card pauses, dismissing it unpauses, and
 * its Update closes it when the pause has ended some other way. The end-screen feed waits for the
 * game to be over and then starts the show once per enabling.
 */
#include "scenes/coinchase/garden_widgets.h"

#include "coinchase/coinchase_stored.h"
#include "coinchase/controller/pel_game_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/math.h"
#include "platform/core/saturate.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "scenes/kit/end_screen.h"

namespace Scenes {

using namespace Platform;

Pelbrook::PelGameController* HowToCard::Controller() const {
    GameObject* o = controller.Get();
    return o ? o->GetComponent<Pelbrook::PelGameController>() : nullptr;
}

void HowToCard::Start() {
    cancelName_ = Name(cancelButton);
    if (Pelbrook::PelGameController* c = Controller(); c && !c->isPaused && !c->isGameOver) c->Pause(false);
}

// Start and Open both test isPaused first, so a card opened for the first time does not pause
// twice.
void HowToCard::Open() {
    Pelbrook::PelGameController* c = Controller();
    if (!c || c->isGameOver || gameObject().activeSelf()) return;
    gameObject().SetActive(true);
    if (!c->isPaused) c->Pause(false);
}

void HowToCard::Dismiss() {
    if (Pelbrook::PelGameController* c = Controller(); c && c->isPaused) c->Unpause();
    Close();
}

// State(0) gives 0 when nothing is stored, so the flag is written on the first closing and left
// alone later.
void HowToCard::Close() {
    gameObject().SetActive(false);
    if (const Platform::Unlock seen = Pelbrook::Stored::HowToSeen(); seen.State(0) <= 0) seen.TurnOn();
}

void HowToCard::Update() {
    const Pelbrook::PelGameController* c = Controller();
    if (!c) return;
    if (!c->isPaused) {
        Close();
        return;
    }
    // While the controller reads its pause key (after the start's ready-go) that key already
    // lets the game go, and the card follows; before that, Cancel is the card's own.
    const bool controllerTakesCancel = c->startDelay <= 0 && c->pauseButton == cancelButton;
    if (!controllerTakesCancel && Input::GetButtonDown(cancelName_)) Dismiss();
}

void GardenEndScreenFeed::OnEnable() {
    played_ = false;
    if (const Pelbrook::PelGameController* c = Pelbrook::PelGameController::instance.Get()) bestBefore_ = c->highScore;
}

void GardenEndScreenFeed::Update() {
    const Pelbrook::PelGameController* c = Pelbrook::PelGameController::instance.Get();
    Kit::EndScreenShow* s = show.Get();
    if (played_ || !c || !s || !c->isGameOver) return;
    played_ = true;
    // The shown score and the stars use the rounded value; the comparison with the best uses the
    // raw one. With star scores 400, 1200 and 2500, a score of 1200 earns two stars.
    const int score = SaturateToInt(RoundHalfEven(c->score));
    int stars = 0;
    for (int needed : starScores) stars += score >= needed;
    s->Play(score, 0, stars, c->score > bestBefore_);
}

// The listener holds a reference, not a pointer, to the source object, so a click after that
// object is gone does nothing.
void ClickSound(Button& button, GameObject& source, AudioClip* clip) {
    button.onClick.AddListener([from = source.ref(), clip] {
        if (GameObject* o = from.Get())
            if (AudioSource* audio = o->GetComponent<AudioSource>()) audio->PlayOneShot(clip);
    });
}

}  // namespace Scenes

namespace Scenes {

void PressOnCancel::Update() {
    static const Platform::Name cancel("Cancel");
    if (!Platform::Input::GetButtonDown(cancel)) return;
    if (Platform::Button* b = button.Get()) b->Press();
}

}  // namespace Scenes
