// A game's end screen (game over or victory) and the show it puts on: the score counts up from
// zero, the best follows with a NEW BEST badge when this game beat it, the money the game earned
// counts up beside it, and a victory's stars light one by one. Keys and the game pad move the
// card's focus only once it has settled (SettleKeys, settle_keys.h).
//
// The card, top to bottom: the title, the stars (when asked for), the score line, the best line
// with its badge, the money line, then the actions column. Score and best are children of the
// canvas (or of the figures path given) under the names given, so a game controller that writes
// "SCORE 1200" into them by name finds them; the show keeps the caption the game wrote and counts its number up.
//
// The actions column starts with two slots, hidden until filled, so buttons added later need no
// new layout:
//   reviveSlot   first, for the revive button of a game over (rewarded video): make the button
//                inside it (Place::Stretch()) and activate the slot;
//   nextSlot     second, for a victory's next-stage button; same use.
// AddAction(screen.popup, ...) appends the ordinary buttons (restart, menu) after them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "scenes/kit/widgets.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Scenes::Kit {

class EndScreenShow;

struct EndScreenOptions {
    Words title = "";
    Platform::Color titleColor = Palette::kText;
    int stars = 0;                     // how many star slots the card shows (0: none)
    std::string scoreName = "Score";   // the names of the score and best lines under the canvas
    std::string bestName = "Best";
    // Where the score and best lines sit under the canvas: "" for its direct children, or a path
    // of elements that fill it ("Base/Texts"), for a game that looks them up there.
    std::string figuresPath;
    bool earned = true;  // the money line (a game that pays nothing leaves it out)
    Words newBest = Phrase("NEW BEST");
    Words earnedCaption = Phrase("EARNED");
    std::string earnedUnit = "$";  // written after the earned figure
};

struct EndScreen {
    Popup popup;
    Platform::Text* score;
    Platform::Text* best;
    Platform::Text* earned;
    Platform::GameObject* newBest;  // the badge, hidden until the show reaches it
    std::vector<Platform::Image*> stars;
    Platform::GameObject* reviveSlot;
    Platform::GameObject* nextSlot;
    EndScreenShow* show;
};

EndScreen MakeEndScreen(Platform::World& world, std::string name, const EndScreenOptions& options);

// Plays an end screen's show. A game's scene calls Play once the game has written its lines.
class EndScreenShow : public Platform::Component {
    POCKET_COMPONENT(EndScreenShow)
public:
    Platform::Ref<Platform::Text> scoreText;
    Platform::Ref<Platform::Text> bestText;
    Platform::Ref<Platform::Text> earnedText;
    Platform::ObjectRef newBestBadge;
    std::vector<Platform::Ref<Platform::Image>> stars;
    float countSeconds = 1.2f;  // the score's count-up, real time
    float starSeconds = 0.35f;  // between two stars lighting
    std::string earnedUnit = "$";
    // What the screen shows at the moment (read-only: for tests and queries).
    int shownScore = 0;
    int shownEarned = 0;
    int shownStars = 0;

    // Starts the show: the score counts to `score` and the money to `earned` together; then
    // `litStars` stars light one by one and the badge shows when `beatBest`. The best line keeps
    // what the game wrote.
    void Play(int score, int earned, int litStars, bool beatBest);
    // Jumps to the end of the show (a press during it).
    void Finish();
    bool finished() const { return phase_ == Phase::Done; }

    // Advances the show in real time, so it runs whatever the time scale.
    void Update() override;

    static void Describe(Platform::ClassBuilder<EndScreenShow>& b) {
        b.Field("scoreText", &EndScreenShow::scoreText);
        b.Field("bestText", &EndScreenShow::bestText);
        b.Field("earnedText", &EndScreenShow::earnedText);
        b.Field("newBestBadge", &EndScreenShow::newBestBadge);
        b.Field("stars", &EndScreenShow::stars);
        b.Field("countSeconds", &EndScreenShow::countSeconds);
        b.Field("starSeconds", &EndScreenShow::starSeconds);
        b.Field("earnedUnit", &EndScreenShow::earnedUnit);
        b.Field("shownScore", &EndScreenShow::shownScore);
        b.Field("shownEarned", &EndScreenShow::shownEarned);
        b.Field("shownStars", &EndScreenShow::shownStars);
        b.Op("Finish", &EndScreenShow::Finish);
    }

private:
    enum class Phase { Idle, Counting, Stars, Done };
    void ShowCounts(float fraction);
    void LightStar(int index);

    Phase phase_ = Phase::Idle;
    float clock_ = 0;
    int score_ = 0, earned_ = 0, litStars_ = 0;
    bool beatBest_ = false;
    std::string scoreCaption_;  // what the game wrote before its number, kept while counting
};

}  // namespace Scenes::Kit
