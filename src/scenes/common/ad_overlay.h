// The ad on screen: a full screen over everything while the ad service plays an ad, with an "AD"
// badge, an animated card for one of our own games, a progress bar and a countdown on unscaled
// time (the game below may stand at time scale 0). The plain video says "Skip in 3" and then
// offers a skip button; the rewarded one has a close button from the start, which first asks
// whether to give up the reward (the ad holds meanwhile) and, if so, ends it Skipped.
//
// While it shows, the game below gets no input (its buttons, keys and pointer read at rest), the
// keys and game pad reach only the overlay's buttons (Submit presses the focused one, Cancel
// skips, closes or takes back the question), and the app's sound is ducked. The block on the
// game's input lasts one frame past the ad, so the key that ended it does not reach the game.
//
// It is one of the app's persistent objects; its look is built in ad_overlay_view.cpp.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Platform {
class Button;
class Image;
class Text;
struct AdShow;
}  // namespace Platform

namespace Scenes {

class AdOverlay : public Platform::Component {
    POCKET_COMPONENT(AdOverlay)
public:
    Platform::ObjectRef screen;  // shown while an ad plays
    Platform::Ref<Platform::Text> badge;
    Platform::Ref<Platform::Text> countdown;
    Platform::Ref<Platform::Text> hint;
    Platform::Ref<Platform::Image> progressFill;
    Platform::ObjectRef card;  // breathes while the ad plays
    Platform::Ref<Platform::Image> cardStripe;
    Platform::Ref<Platform::Text> cardTitle;
    Platform::Ref<Platform::Text> cardTagline;
    Platform::ObjectRef runner;  // runs and hops across the card
    Platform::Ref<Platform::Image> callToAction;  // a badge in the game's colour that beats
    Platform::Ref<Platform::Button> skipButton;
    Platform::Ref<Platform::Button> closeButton;
    Platform::ObjectRef confirm;  // "close the video?"
    Platform::Ref<Platform::Button> giveUpButton;
    Platform::Ref<Platform::Button> resumeButton;
    // The games the card advertises, one per ad in turn: title and tagline phrases, colour.
    std::vector<std::string> gameTitles;
    std::vector<std::string> gameTaglines;
    std::vector<Platform::Color> gameColors;
    float duckedGain = 0.15f;  // the app's sound under the ad
    float runnerSpan = 560;    // units the runner crosses

    // Plain video: ends it once it may be skipped.
    void Skip();
    // Rewarded video: asks whether to give up the reward, holding the ad meanwhile.
    void Close();
    // The question's yes: ends the ad without its reward.
    void GiveUp();
    // The question's no: the ad plays on.
    void Resume();

    bool showing() const { return showing_; }

    void Update() override;
    // An ad started during this frame's updates takes the keys before the next frame reads them.
    void LateUpdate() override;
    void OnDestroy() override;

    static void Describe(Platform::ClassBuilder<AdOverlay>& b);

private:
    // Starts or ends the screen with the service's ad; returns the ad on screen, or nullptr.
    const Platform::AdShow* Follow();
    void Begin(const Platform::AdShow& show);
    void Refresh(const Platform::AdShow& show);
    void End();
    void HandleKeys(const Platform::AdShow& show);
    void Focus(Platform::Button* button);
    void ShowQuestion(bool show);
    void SetCountdown(const char* phrase, int seconds);

    bool showing_ = false;
    bool rewarded_ = false;
    bool releaseNextFrame_ = false;  // the game's input comes back at the next Update
    double animationTime_ = 0;
    int shownSeconds_ = -1;
    const char* shownPhrase_ = nullptr;
};

}  // namespace Scenes
