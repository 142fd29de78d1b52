/*
 * Watches the ad service and turns the start and end of its current show into the overlay's own
 * Begin and End. Begin blocks the game's input, makes the screen modal and ducks the sound;
 * Refresh then animates the card and words the countdown while the show lasts, and End gives these
 * back, with the input following one Update later. The buttons and keys lead to Skip, Close,
 * GiveUp and Resume, which ask the service to pause, continue or close the show. None of them
 * takes the screen down: that happens when Follow finds no show any more.
 */
#include "scenes/common/ad_overlay.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/ad_service.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/localization/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace Scenes {

using namespace Platform;

namespace {

const Name kCancel("Cancel");
const Name kSubmit("Submit");

Input* GameInput() {
    InputSystem* system = Engine::Current().GetSystem<InputSystem>();
    return system ? &system->input() : nullptr;
}

// Does nothing when the object is gone or already in the wanted state, so callers may repeat it
// each frame without switching the object again.
void Show(const ObjectRef& object, bool show) {
    if (GameObject* o = object.Get(); o && o->activeSelf() != show) o->SetActive(show);
}

// Switches the whole object the component sits on, not just the component.
template <class T>
void Show(const Ref<T>& component, bool show) {
    if (T* c = component.Get()) Show(c->object(), show);
}

void SetText(const Ref<Text>& text, const std::string& words) {
    if (Text* t = text.Get(); t && t->text != words) t->text = words;
}

}  // namespace

// The operation names are what the view's buttons call by string, so renaming one here means
// renaming it there.
void AdOverlay::Describe(ClassBuilder<AdOverlay>& b) {
    b.Field("screen", &AdOverlay::screen);
    b.Field("badge", &AdOverlay::badge);
    b.Field("countdown", &AdOverlay::countdown);
    b.Field("hint", &AdOverlay::hint);
    b.Field("progressFill", &AdOverlay::progressFill);
    b.Field("card", &AdOverlay::card);
    b.Field("cardStripe", &AdOverlay::cardStripe);
    b.Field("cardTitle", &AdOverlay::cardTitle);
    b.Field("cardTagline", &AdOverlay::cardTagline);
    b.Field("runner", &AdOverlay::runner);
    b.Field("callToAction", &AdOverlay::callToAction);
    b.Field("skipButton", &AdOverlay::skipButton);
    b.Field("closeButton", &AdOverlay::closeButton);
    b.Field("confirm", &AdOverlay::confirm);
    b.Field("giveUpButton", &AdOverlay::giveUpButton);
    b.Field("resumeButton", &AdOverlay::resumeButton);
    b.Field("gameTitles", &AdOverlay::gameTitles);
    b.Field("gameTaglines", &AdOverlay::gameTaglines);
    b.Field("gameColors", &AdOverlay::gameColors);
    b.Field("duckedGain", &AdOverlay::duckedGain);
    b.Field("runnerSpan", &AdOverlay::runnerSpan);
    b.Field("showing", &AdOverlay::showing_);
    b.Op("Skip", &AdOverlay::Skip);
    b.Op("Close", &AdOverlay::Close);
    b.Op("GiveUp", &AdOverlay::GiveUp);
    b.Op("Resume", &AdOverlay::Resume);
}

void AdOverlay::Update() {
    // The release comes before Follow so that an ad beginning in this same Update can block the
    // input again; the other way round, the release would undo the new block.
    if (releaseNextFrame_) {
        releaseNextFrame_ = false;
        if (Input* input = GameInput()) input->SetGameInputBlocked(false);
    }
    const AdShow* show = Follow();
    if (!show) return;
    Refresh(*show);
    HandleKeys(*show);
}

void AdOverlay::LateUpdate() { Follow(); }

// Acts on the change, not on the state: Begin and End each run once per switch of showing_,
// however often this is called in a frame.
const AdShow* AdOverlay::Follow() {
    AdService* service = AdService::Current();
    const AdShow* show = service ? service->currentShow() : nullptr;
    if (show && !showing_) Begin(*show);
    if (!show && showing_) End();
    return show;
}

void AdOverlay::Begin(const AdShow& show) {
    showing_ = true;
    rewarded_ = show.rewarded;
    // Drops a release still pending from the previous ad. If one ad ends in Update and the next
    // begins in LateUpdate of the same frame, the next Update would otherwise unblock the game
    // under the new ad.
    releaseNextFrame_ = false;
    animationTime_ = 0;
    shownSeconds_ = -1;
    // No phrase counts as shown, so the first SetCountdown writes its text whatever the number is.
    shownPhrase_ = nullptr;
    Show(screen, true);
    ShowQuestion(false);

    const AdService* service = AdService::Current();
    std::string badgeText = Localization::GetText("AD");
    if (service && service->testMode()) badgeText += " · " + Localization::GetText("TEST");
    SetText(badge, badgeText);
    SetText(hint, Localization::GetText(rewarded_ ? "Watch to the end to get your reward" : "Advertisement"));
    // The three lists are read with one index, so the shortest sets the limit; with an empty one
    // the card keeps its look.
    const std::size_t games = std::min({gameTitles.size(), gameTaglines.size(), gameColors.size()});
    if (games > 0) {
        // Takes the games in turn by the number of shows started: with three games, shows 1, 2, 3
        // and 4 pick 0, 1, 2 and 0. The max keeps a count of 0 from becoming a huge unsigned
        // index.
        const std::size_t pick = std::size_t(service ? std::max(service->showsStarted() - 1, 0) : 0) % games;
        SetText(cardTitle, Localization::GetText(gameTitles[pick]));
        SetText(cardTagline, Localization::GetText(gameTaglines[pick]));
        if (Image* stripe = cardStripe.Get()) stripe->color = gameColors[pick];
        if (Image* cta = callToAction.Get()) cta->color = gameColors[pick];
    }

    if (Input* input = GameInput()) input->SetGameInputBlocked(true);
    if (UiSystem* ui = UiSystem::Current()) ui->SetModal(screen.Get());
    AudioListener::SetDucking(duckedGain);
    Show(skipButton, false);
    Show(closeButton, rewarded_);
    // A plain video has nothing to press yet, so the selection is cleared, which also takes it off
    // the game's button; Refresh focuses the skip button when it appears.
    Focus(rewarded_ ? closeButton.Get() : nullptr);
}

void AdOverlay::Refresh(const AdShow& show) {
    animationTime_ += Time::unscaledDeltaTime();
    const float t = float(animationTime_);
    // An ad without a length gets a full bar instead of a division by zero.
    if (Image* fill = progressFill.Get()) fill->SetFillAmount(show.length > 0 ? float(show.elapsed / show.length) : 1.0f);
    if (GameObject* c = card.Get()) {
        const float breath = 1 + 0.015f * std::sin(t * 2.4f);
        c->SetLocalScale(Vec3(breath, breath, 1));
    }
    if (GameObject* r = runner.Get()) {
        // Runs from minus half the span to plus half and starts over: with a span of 560, t = 1
        // gives 200 - 280 = -80, and a crossing takes 2.8 seconds.
        const float x = std::fmod(t * 200.0f, runnerSpan) - runnerSpan * 0.5f;
        const float hop = std::abs(std::sin(t * 5.0f)) * 36.0f;
        const Vec3 at = r->localPosition();
        r->SetLocalPosition(Vec3(x, hop, at.z));
    }
    if (Image* cta = callToAction.Get()) {
        // The max cuts off the negative half of the sine, so the badge swells to 1.06 and then
        // rests at 1 for as long.
        const float beat = 1 + 0.06f * std::max(0.0f, std::sin(t * 5.0f));
        cta->gameObject().SetLocalScale(Vec3(beat, beat, 1));
    }

    if (rewarded_) {
        // Rounds up, so 2.4 seconds left reads 3. The small subtraction keeps rounding noise from
        // adding a second: 3.0000001 still reads 3, not 4.
        SetCountdown("Reward in {0}", int(std::ceil(show.remaining() - 1e-6)));
        return;
    }
    if (!show.closable()) {
        SetCountdown("Skip in {0}", int(std::ceil(show.closableAfter - show.elapsed - 1e-6)));
        return;
    }
    // Runs once per ad, since the skip button is active afterwards. Repeating it would pull the
    // focus back each frame.
    if (Button* skip = skipButton.Get(); skip && !skip->gameObject().activeSelf()) {
        Show(countdown, false);
        Show(skipButton, true);
        Focus(skip);
    }
}

void AdOverlay::SetCountdown(const char* phrase, int seconds) {
    // Compares the phrase by address, which is enough because the callers pass literals; a
    // different address for equal words would just write the text again.
    if (seconds == shownSeconds_ && phrase == shownPhrase_) return;
    shownSeconds_ = seconds;
    shownPhrase_ = phrase;
    Show(countdown, true);
    std::string words = Localization::GetText(phrase);
    if (const std::size_t at = words.find("{0}"); at != std::string::npos)
        words.replace(at, 3, std::to_string(seconds < 0 ? 0 : seconds));
    SetText(countdown, words);
}

void AdOverlay::HandleKeys(const AdShow& show) {
    // Has to live until the method returns: it marks the reads below as the interface's own while
    // the game's input is blocked.
    const Input::InterfaceRead reading;
    if (Input::GetButtonDown(kCancel)) {
        if (!rewarded_) Skip();
        else if (GameObject* question = confirm.Get(); question && question->activeSelf()) Resume();
        else Close();
        return;
    }
    // Scenes without an event system: Submit presses the overlay's focused button itself.
    if (!EventSystem::current() && Input::GetButtonDown(kSubmit)) {
        if (GameObject* question = confirm.Get(); question && question->activeSelf()) GiveUp();
        else if (rewarded_) Close();
        else if (show.closable()) Skip();
    }
}

void AdOverlay::Skip() {
    if (AdService* service = AdService::Current(); service && !rewarded_) service->CloseShow();
}

void AdOverlay::Close() {
    AdService* service = AdService::Current();
    if (!service || !service->currentShow() || !rewarded_) return;
    // The ad is held before the question appears, so it cannot run out while the player decides.
    // The focus goes to the resume button, so confirming straight away through the event system
    // keeps the reward.
    service->SetShowPaused(true);
    ShowQuestion(true);
    Focus(resumeButton.Get());
}

void AdOverlay::GiveUp() {
    AdService* service = AdService::Current();
    if (!service || !service->currentShow()) return;
    // Lifts the hold that Close put on, so that it does not outlast this show. The question stays
    // up until End hides it.
    service->SetShowPaused(false);
    service->CloseShow();
}

void AdOverlay::Resume() {
    AdService* service = AdService::Current();
    if (!service || !service->currentShow()) return;
    service->SetShowPaused(false);
    ShowQuestion(false);
    Focus(closeButton.Get());
}

// The question and the close button take turns, so Close cannot be pressed again while the
// question is open; a plain video gets no close button either way.
void AdOverlay::ShowQuestion(bool show) {
    Show(confirm, show);
    Show(closeButton, rewarded_ && !show);
}

void AdOverlay::Focus(Button* button) {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(button ? &button->gameObject() : nullptr);
}

void AdOverlay::End() {
    showing_ = false;
    ShowQuestion(false);
    Show(screen, false);
    if (UiSystem* ui = UiSystem::Current()) ui->SetModal(nullptr);
    AudioListener::SetDucking(1);
    releaseNextFrame_ = true;
}

// Covers an overlay destroyed during an ad or in the gap before the release, when no further
// Update would free the input. Otherwise it leaves the modal screen and the sound alone, since
// they may be in use by something else.
void AdOverlay::OnDestroy() {
    if (!showing_ && !releaseNextFrame_) return;
    if (Input* input = GameInput()) input->SetGameInputBlocked(false);
    if (UiSystem* ui = UiSystem::Current()) ui->SetModal(nullptr);
    AudioListener::SetDucking(1);
}

}  // namespace Scenes
