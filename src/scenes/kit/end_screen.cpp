/*
 * Builds the card a finished game ends on and runs the show over it. MakeEndScreen lays out the
 * elements and hands references to an EndScreenShow, which stays in Idle until Play stores the
 * targets and resets the card. Update then moves it through Counting and Stars to Done, while
 * Finish jumps straight there; both write the figures through ShowCounts and light stars through
 * LightStar. Play takes the score's caption from the label's current text, so the game's line has
 * to be written before that call.
 */
#include "scenes/kit/end_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/animation/animation.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/resources/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/kit/arrangement.h"
#include "scenes/kit/settle_keys.h"

namespace Scenes::Kit {

using namespace Platform;

namespace {

// A pop: the element swells past its size and settles.
AnimationClip& Pop() {
    return Resources::Make<AnimationClip>("kit/Pop", [](AnimationClip& c) {
        c.ScaleKeys().Key(0, Vec3(0.3f, 0.3f, 1)).Key(0.16f, Vec3(1.25f, 1.25f, 1)).Key(0.3f, Vec3(1)).Smooth();
    });
}

void AddPop(GameObject& object) {
    object.AddComponent<Animation>([](Animation& a) {
        a.clip = &Pop();
        // LightStar and Update start the clip at the moment the star or badge is due.
        a.playAutomatically = false;
    });
}

// A slot in the actions column: a button's room, hidden until a button is put in it.
GameObject& Slot(Popup& popup, const char* name) {
    GameObject& slot = MakeElement(*popup.actions, name, Place::At({0.5f, 1}, {0, 0}, {380, 76}));
    slot.SetActive(false);
    return slot;
}

// Landscape: the figures on the card's left, the buttons on its right. Portrait: one column.
constexpr float kLeft = -230;

}  // namespace

EndScreen MakeEndScreen(World& world, std::string name, const EndScreenOptions& o) {
    EndScreen screen{};
    const bool stars = o.stars > 0;
    // Without stars the figures and the buttons move up into their room.
    const float lift = stars ? 0 : 50, portraitLift = stars ? 0 : 90;
    screen.popup = MakePopup(world, std::move(name), o.title, o.titleColor, {1040, 520}, {640, 960 - portraitLift}, 0);
    Popup& popup = screen.popup;
    GameObject& canvas = *popup.canvas;
    Arrange(popup.title->gameObject(), Spot(Place::At({0.5f, 1}, {kLeft, -30}, {560, 90}), Place::At({0.5f, 1}, {0, -40}, {600, 90})));
    Arrange(*popup.actions, Spot(Place::At({0.5f, 1}, {290, -40}, {396, 440}), Place::At({0.5f, 1}, {0, -500 + portraitLift}, {396, 440})));

    // Portrait figures are placed from the card's top, which drops as the card grows.
    const float top = (960 - portraitLift) * 0.5f;
    // With stars, the portrait score line (270 from the top) sits at 480 - 270 = 210 above the
    // centre. Without them the card is 870 high and the line sits at 435 - 270 + 90 = 255, which
    // is 180 below the top: the 90 units the stars would have taken.
    auto line = [&](float landscapeY, float fromTop, float height) {
        return Spot(Place::Centre({kLeft, landscapeY + lift}, {560, height}), Place::Centre({0, top - fromTop + portraitLift}, {620, height}));
    };
    if (stars) {
        screen.stars = MakeStars(canvas, "Stars", line(110, 175, 84), o.stars, 76, 18);
        for (Image* star : screen.stars) AddPop(star->gameObject());
    }
    GameObject* figures = &canvas;
    // "Base/Texts" makes Base in the canvas and Texts inside it; an empty path leaves the canvas
    // as the parent. The elements stretch over their parent, so the line positions below hold at
    // any depth.
    for (std::size_t from = 0; from < o.figuresPath.size();) {
        const std::size_t slash = std::min(o.figuresPath.find('/', from), o.figuresPath.size());
        figures = &MakeElement(*figures, o.figuresPath.substr(from, slash - from), Place::Stretch());
        from = slash + 1;
    }
    screen.score = &MakeLabel(*figures, o.scoreName, line(30, 270, 64), "0", Type::kHeading, Palette::kText);
    screen.best = &MakeLabel(*figures, o.bestName, line(-30, 330, 40), "", Type::kButton, Palette::kGold);
    GameObject& badge = MakeElement(canvas, "NewBest", line(-78, 378, 40));
    MakePanel(badge, "Ribbon", Place::Centre({0, 0}, {220, 40}), Palette::kWin, false);
    MakeLabel(badge, "Label", Place::Centre({0, 0}, {220, 40}), o.newBest, Type::kBody, Palette::kInk);
    AddPop(badge);
    badge.SetActive(false);
    screen.newBest = &badge;
    GameObject& money = MakeElement(canvas, "Money", line(-135, 435, 44));
    // The line is hidden rather than left out, so screen.earned is set even for a game that pays
    // nothing.
    money.SetActive(o.earned);
    // The caption ends where the figure starts, at the line's middle.
    MakeLabel(money, "Caption", Place::Centre({-140, 0}, {260, 44}), o.earnedCaption, Type::kBody, Palette::kTextDim,
              TextAnchor::MiddleRight);
    screen.earned = &MakeLabel(money, "Earned", Place::Centre({120, 0}, {220, 44}), "+0" + o.earnedUnit, Type::kLarge - 4, Palette::kGold,
                               TextAnchor::MiddleLeft);

    screen.reviveSlot = &Slot(popup, "ReviveSlot");
    screen.nextSlot = &Slot(popup, "NextSlot");

    // Keys held from play (hops, steering) do not move the card's focus as it comes up.
    canvas.AddComponent<SettleKeys>();
    screen.show = &canvas.AddComponent<EndScreenShow>([&](EndScreenShow& s) {
        s.scoreText = screen.score;
        s.bestText = screen.best;
        s.earnedText = screen.earned;
        s.newBestBadge = badge.ref();
        s.earnedUnit = o.earnedUnit;
        for (Image* star : screen.stars) s.stars.emplace_back(star);
    });
    return screen;
}

void EndScreenShow::Play(int score, int earned, int litStars, bool beatBest) {
    score_ = std::max(score, 0);
    earned_ = std::max(earned, 0);
    // Keeps every index passed to LightStar inside the vector; a card without stars gets 0 and
    // passes straight through the Stars phase.
    litStars_ = std::clamp(litStars, 0, int(stars.size()));
    beatBest_ = beatBest;
    // Cuts after the last space: "SCORE 1200" keeps "SCORE ", and a bare "0" keeps nothing. This
    // must happen before ShowCounts overwrites the label.
    if (const Text* text = scoreText.Get()) {
        const std::size_t space = text->text.rfind(' ');
        scoreCaption_ = space == std::string::npos ? std::string() : text->text.substr(0, space + 1);
    }
    for (Ref<Image>& star : stars)
        if (Image* image = star.Get()) image->SetTint(Palette::kSlot);
    if (GameObject* badge = newBestBadge.Get()) badge->SetActive(false);
    shownStars = 0;
    clock_ = 0;
    phase_ = Phase::Counting;
    // Writes the zeros now, so the final score does not stay on the card until the next Update.
    ShowCounts(0);
}

void EndScreenShow::Finish() {
    if (phase_ == Phase::Idle || phase_ == Phase::Done) return;
    ShowCounts(1);
    while (shownStars < litStars_) LightStar(shownStars);
    // Unlike in Update, the badge appears here without its pop.
    if (GameObject* badge = newBestBadge.Get(); badge && beatBest_) badge->SetActive(true);
    phase_ = Phase::Done;
}

void EndScreenShow::Update() {
    if (phase_ == Phase::Idle || phase_ == Phase::Done) return;
    clock_ += Time::unscaledDeltaTime();
    if (phase_ == Phase::Counting) {
        // A count time of zero or less completes at once instead of dividing by it.
        const float fraction = countSeconds > 0 ? std::min(clock_ / countSeconds, 1.0f) : 1.0f;
        ShowCounts(fraction);
        if (fraction < 1) return;
        if (GameObject* badge = newBestBadge.Get(); badge && beatBest_) badge->SetActive(true);
        if (Animation* pop = newBestBadge.Get() ? newBestBadge.Get()->GetComponent<Animation>() : nullptr; pop && beatBest_)
            pop->Play();
        phase_ = Phase::Stars;
        // Star times are measured from the end of the count.
        clock_ = 0;
    }
    // Reached in the same frame the count ends, so the first star lights at once; at the default
    // spacing the next follow at 0.35 and 0.7 seconds. A long frame lights every star already due.
    if (phase_ == Phase::Stars) {
        while (shownStars < litStars_ && clock_ >= starSeconds * float(shownStars)) LightStar(shownStars);
        if (shownStars >= litStars_) phase_ = Phase::Done;
    }
}

void EndScreenShow::ShowCounts(float fraction) {
    // Eased out: fast at first, settling on the final figure.
    const float eased = 1 - (1 - fraction) * (1 - fraction);
    // Halfway through, a score of 1000 shows 750, as 1 - 0.5 * 0.5 = 0.75. The last step takes the
    // integer itself, because a float cannot hold every large score exactly.
    shownScore = fraction >= 1 ? score_ : int(std::floor(float(score_) * eased));
    shownEarned = fraction >= 1 ? earned_ : int(std::floor(float(earned_) * eased));
    char digits[24];
    if (Text* text = scoreText.Get()) {
        std::snprintf(digits, sizeof digits, "%d", shownScore);
        text->text.assign(scoreCaption_).append(digits);
    }
    if (Text* text = earnedText.Get()) {
        std::snprintf(digits, sizeof digits, "+%d", shownEarned);
        text->text.assign(digits).append(earnedUnit);
    }
}

// The index must be below stars.size(), as the access is unchecked.
void EndScreenShow::LightStar(int index) {
    if (Image* image = stars[std::size_t(index)].Get()) {
        image->SetTint(Palette::kGold);
        if (Animation* pop = image->GetComponent<Animation>()) pop->Play();
    }
    // Advances even when the image is gone; otherwise the loops in Update and Finish would not get
    // past that star.
    shownStars = index + 1;
}

}  // namespace Scenes::Kit
