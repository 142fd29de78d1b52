// The look of the ad overlay, one of the app's persistent objects: a near-black screen over every
// scene (under the log console), the "AD" badge at the top left, the countdown, skip and close
// controls at the top right, the advertised game's card in the middle, a hint and the progress
// bar at the bottom, and the question a rewarded ad asks before it is closed.
//
// Paths for scripted clicks: AdOverlay/Screen/SkipButton, AdOverlay/Screen/CloseButton,
// AdOverlay/Screen/Confirm/GiveUpButton, AdOverlay/Screen/Confirm/ResumeButton.
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/common/ad_overlay.h"
#include "scenes/common/persistent_objects.h"
#include "scenes/kit/kit.h"

namespace Scenes {
namespace {

using namespace Platform;

// The log console's canvas sorts at 1000, so this value has to stay below that for the log to
// remain readable during an ad.
constexpr int kSortingOrder = 900;
using namespace Kit;

// The games the card advertises, in turn.
struct AdvertisedGame {
    const char* title;
    const char* taglinePhrase;
    Color color;
};
// One row per game: the loop at the end of MakeAdOverlay copies each row into the overlay's lists,
// so adding a game takes only a new row here.
const AdvertisedGame kGames[] = {
    {"VEXMOOR ARENA", "Hold the centre. Clear every round.", Palette::kAccent},
    {"HOP ACROSS", "Hop the lanes. Beat the line.", Palette::kWin},
    {"GARDEN DASH", "Grab the coins. Dodge the rest.", Palette::kGold},
};

// The handler is looked up by name, so the compiler does not notice when `op` and the target's
// operation drift apart; rename both together.
void Bind(Button& button, GameObject& target, const char* op) { button.onClick.AddCall(target.ref(), Name(op)); }

// The component sits on the canvas, which stays active, and only the Screen child is switched off
// between ads. Putting the component on Screen would tie it to the very object it has to show.
GameObject& MakeAdOverlay(World& world) {
    GameObject& canvas = MakeCanvas(world, "AdOverlay", kSortingOrder);
    AdOverlay& overlay = canvas.AddComponent<AdOverlay>();
    GameObject& screen = MakeElement(canvas, "Screen", Place::Stretch());
    MakePanel(screen, "Shade", Place::Stretch(), Palette::kAdScreen);  // catches every press meant for the game

    // The trailing false leaves a panel out of pointer handling. Shade and Confirm omit it because
    // they must catch presses.
    Image& badge = MakePanel(screen, "Badge", Place::At({0, 1}, {24, -24}, {150, 48}), Palette::kGold, false);
    Text& badgeText = MakeLabel(badge.gameObject(), "Label", Place::Stretch(), "AD", Type::kBody, Palette::kInk);
    // The right edge lies 104 units in from the corner, which clears the close button (24 + 64 =
    // 88) by 16. The skip button reaches 24 + 220 = 244, so it would overlap this text if both
    // showed at once.
    Text& countdown = MakeLabel(screen, "Countdown", Place::At({1, 1}, {-104, -28}, {420, 48}), "", Type::kBody,
                                Palette::kText, TextAnchor::MiddleRight);
    // Skip and close share one corner because a plain ad uses the first and a rewarded ad the
    // second; they are not laid out to appear together.
    Button& skip = MakeButton(screen, "SkipButton", Place::At({1, 1}, {-24, -24}, {220, 64}), Phrase("SKIP"), Palette::kButton);
    Button& close = MakeButton(screen, "CloseButton", Place::At({1, 1}, {-24, -24}, {64, 64}), "X", Palette::kButton);

    // Where a Spot holds two places, the first is for landscape and the second for portrait; a
    // single place serves both.
    Image& card = MakePanel(screen, "Card", Spot(Place::Centre({0, 20}, {780, 430}), Place::Centre({0, 40}, {660, 520})),
                            Palette::kCard, false);
    GameObject& c = card.gameObject();
    Image& stripe = MakePanel(c, "Stripe", Place::Band(1, 0, 16), Palette::kAccent, false);
    Text& title = MakeLabel(c, "Title", Spot(Place::At({0.5f, 1}, {0, -40}, {740, 76}), Place::At({0.5f, 1}, {0, -44}, {620, 76})),
                            "", FontSize(Type::kTitle - 4, Type::kHeading), Palette::kGold);
    Text& tagline = MakeLabel(c, "Tagline", Spot(Place::At({0.5f, 1}, {0, -118}, {740, 40}), Place::At({0.5f, 1}, {0, -124}, {620, 40})),
                              "", FontSize(Type::kBody, Type::kCaption), Palette::kText);
    Image& art = MakePanel(c, "Art", Spot(Place::Centre({0, -40}, {640, 150}), Place::Centre({0, -20}, {580, 200})),
                           Palette::kAdArt, false);
    // The strip starts at 24 and is 6 high, so its top is at 30, the height at which Runner's base
    // is placed. Move the two together.
    MakePanel(art.gameObject(), "Ground", Place::At({0.5f, 0}, {0, 24}, {540, 6}), Palette::kTextDim, false);
    GameObject& runner = MakeElement(art.gameObject(), "Runner", Place::At({0.5f, 0}, {0, 30}, {44, 44}));
    Image& body = MakePanel(runner, "Body", Place::Centre({0, 22}, {44, 44}), Palette::kText, false);
    body.sprite = &Icons::Disc();
    Image& cta = MakePanel(c, "PlayNow", Place::At({0.5f, 0}, {0, 24}, {300, 60}), Palette::kAccent, false);
    MakeLabel(cta.gameObject(), "Label", Place::Stretch(), Phrase("PLAY NOW"), Type::kButton, Palette::kInk);

    Text& hint = MakeLabel(screen, "Hint", Spot(Place::At({0.5f, 0}, {0, 70}, {1000, 36}), Place::At({0.5f, 0}, {0, 90}, {660, 36})),
                           "", Type::kCaption, Palette::kTextDim);
    GameObject& progress = MakeElement(screen, "Progress", Spot(Place::At({0.5f, 0}, {0, 36}, {1000, 14}),
                                                                Place::At({0.5f, 0}, {0, 56}, {640, 14})));
    MakePanel(progress, "Back", Place::Stretch(), Palette::kSlot, false);
    Image& fill = MakePanel(progress, "Fill", Place::Stretch(), Palette::kGold, false);
    // Progress is shown by the filled fraction, not by resizing the image, so the bar keeps its
    // layout in both orientations and starts empty at 0.
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.SetFillAmount(0);

    Image& question = MakePanel(screen, "Confirm", Spot(Place::Centre({0, 0}, {640, 320}), Place::Centre({0, 0}, {640, 400})),
                                Palette::kPanel);
    GameObject& q = question.gameObject();
    MakeLabel(q, "Question", Place::At({0.5f, 1}, {0, -36}, {600, 56}), Phrase("Close the video?"), Type::kLarge, Palette::kText);
    MakeLabel(q, "Warning", Place::At({0.5f, 1}, {0, -100}, {600, 40}), Phrase("You will lose your reward."), Type::kBody, Palette::kTextDim);
    // In landscape the buttons stand side by side: centres at -150 and 150 with width 270 leave a
    // gap of 30. In portrait they stack: KEEP WATCHING spans 36 to 116 and this one starts at 130.
    Button& giveUp = MakeButton(q, "GiveUpButton", Spot(Place::At({0.5f, 0}, {-150, 40}, {270, 72}), Place::At({0.5f, 0}, {0, 130}, {420, 80})),
                                Phrase("CLOSE VIDEO"), Palette::kButton, Type::kBody);
    Button& resume = MakeButton(q, "ResumeButton", Spot(Place::At({0.5f, 0}, {150, 40}, {270, 72}), Place::At({0.5f, 0}, {0, 36}, {420, 80})),
                                Phrase("KEEP WATCHING"), Palette::kAccent, Type::kBody);

    Bind(skip, canvas, "Skip");
    Bind(close, canvas, "Close");
    Bind(giveUp, canvas, "GiveUp");
    Bind(resume, canvas, "Resume");

    // The component was added before its parts existed, so its references are filled in only now,
    // once the whole tree is built.
    overlay.screen = screen.ref();
    overlay.badge = &badgeText;
    overlay.countdown = &countdown;
    overlay.hint = &hint;
    overlay.progressFill = &fill;
    overlay.card = c.ref();
    overlay.cardStripe = &stripe;
    overlay.cardTitle = &title;
    overlay.cardTagline = &tagline;
    overlay.runner = runner.ref();
    overlay.callToAction = &cta;
    overlay.skipButton = &skip;
    overlay.closeButton = &close;
    overlay.confirm = q.ref();
    overlay.giveUpButton = &giveUp;
    overlay.resumeButton = &resume;
    // The three lists are parallel: the same index must mean the same game in each, so always push
    // to all of them.
    for (const AdvertisedGame& g : kGames) {
        overlay.gameTitles.push_back(g.title);
        overlay.gameTaglines.push_back(g.taglinePhrase);
        overlay.gameColors.push_back(g.color);
    }
    overlay.runnerSpan = 560;
    // The question gets its own inactive flag besides Screen's, so showing Screen for an ad does
    // not bring the question up with it.
    q.SetActive(false);
    screen.SetActive(false);
    return canvas;
}

// Constructing this static object is what registers the maker. Order 90 runs it after the console
// (10), the ads manager (20) and the music manager (30).
const PersistentObjects::Registration registration("AdOverlay", 90, &MakeAdOverlay);

}  // namespace
}  // namespace Scenes
