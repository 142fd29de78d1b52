// The score: the real count, the shown count-up, and the bonus popups of kills and rocks.
#include <cmath>

#include "platform/core/random.h"
#include "platform/core/saturate.h"
#include "platform/ui/text.h"
#include "platform/render/text_mesh.h"
#include "shooter/controller/vex_game_controller.h"
#include "shooter/score_pattern.h"
#include "shooter/vex_enemy.h"
#include "shooter/vex_rock.h"
#include "shooter/vex_keys.h"

namespace Vexmoor {

using namespace Platform;

namespace {

// A popup of `effect` at `position` showing "+" and `shownBonus`, tilted a little at random.
void ShowBonusPopup(World& world, const ObjectRef& effect, Vec3 position, float shownBonus) {
    if (!effect) return;
    GameObject& popup = world.Instantiate(*effect, position, Quat(1, 0, 0, 0));
    if (GameObject* label = popup.Find(Keys::kLabel)) {
        const std::string text = "+" + FormatFloat(shownBonus);
        // The label may be interface text or a text mesh in the scene; whichever it has is filled.
        if (Text* t = label->GetComponent<Text>()) t->text = text;
        if (TextMesh* t = label->GetComponent<TextMesh>()) t->text = text;
    }
    popup.SetRotation(Euler(0, 0, float(Random::Range(-10, 10))));
}

}  // namespace

// Only the total changes here; Update moves the shown score towards it over the next frames.
void VexGameController::ChangeScore(int changeValue) {
    scoreCount = FiniteFloat(double(scoreCount) + changeValue, scoreCount);
    UpdateScore();
}

void VexGameController::UpdateScore() {
    // Rounded up, so a count-up nearing its total already shows it: 99.2 reads as 100.
    if (scoreText) scoreText->text = FormatScore(SaturateTo<long long>(std::ceil(score)), scoreTextPadding);
}

void VexGameController::HitBonus(ObjectRef hitSource) {
    if (!hitSource) return;
    const VexEnemy* enemy = hitSource->GetComponent<VexEnemy>();
    // A source that is no enemy counts as a bonus of 0; its popup still appears.
    const int bonus = enemy ? enemy->bonus : 0;
    ShowBonusPopup(gameObject().world(), bonusEffect, hitSource->position(), scoreMultiplier * float(bonus));
    // Summed in double before going back to float. With a whole multiplier popup and total agree:
    // bonus 10 times 2 shows 20 and adds 20.
    scoreCount = FiniteFloat(double(scoreCount) + double(bonus) * RoundHalfEven(scoreMultiplier), scoreCount);
    UpdateScore();
}

void VexGameController::HitRockScore(ObjectRef hitSource) {
    if (!hitSource) return;
    const VexRock* rock = hitSource->GetComponent<VexRock>();
    const float rockScore = rock ? rock->score : 0;
    ShowBonusPopup(gameObject().world(), BonusRockEffect, hitSource->position(), rockScore * scoreMultiplier);
    // The factors are rounded one by one before the product, while the popup takes the plain
    // product: 3.4 at multiplier 2 shows 6.8 and adds 6.
    scoreCount = FiniteFloat(double(scoreCount) + double(RoundHalfEven(rockScore)) * RoundHalfEven(scoreMultiplier),
                             scoreCount);
    UpdateScore();
}

}  // namespace Vexmoor
