/*
 * Assembles menu screens, popups and game display blocks out of the basic panels, labels and
 * buttons, adding sprites and layout groups. Larger widgets go through smaller ones: a question is
 * a popup with two actions, and a pictured drain icon is the worded one with a picture laid on it.
 * The builders keep no state of their own; they hand back references or raw pointers to what they
 * built, for the caller to change later. Every panel made here lets the pointer through except a
 * popup's shade.
 */
#include "scenes/kit/widgets.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "scenes/kit/icons.h"

namespace Scenes::Kit {

using namespace Platform;

namespace {
constexpr float kActionWidth = 380, kActionHeight = 76, kActionGap = 16;
}  // namespace

Image& MakeBackdrop(GameObject& canvas, Color color) { return MakePanel(canvas, "Backdrop", Place::Stretch(), color, false); }

GameObject& MakeTitleBand(GameObject& canvas, const Words& title, Color titleColor, const Words& subtitle) {
    // A phrase leaves `text` empty and a plain string leaves `phrase` empty, so both are tested.
    // The band is 110 units tall with a title alone and 150 with a subtitle; portrait makes that
    // 150 and 190.
    const bool twoLines = !subtitle.text.empty() || !subtitle.phrase.empty();
    // Phones keep their status bar over the top: the portrait band is taller and its words lower.
    const float height = twoLines ? 150 : 110, portraitHeight = height + 40;
    GameObject& band = MakePanel(canvas, "Band", Spot(Place::Band(1, 0, height), Place::Band(1, 0, portraitHeight)),
                                 Palette::kBand, false)
                           .gameObject();
    MakeLabel(band, "Title", Spot(Place::At({0.5f, 1}, {0, -20}, {1200, 80}), Place::At({0.5f, 1}, {0, -52}, {700, 80})),
              title, Type::kTitle, titleColor);
    if (twoLines)
        MakeLabel(band, "Subtitle",
                  Spot(Place::At({0.5f, 1}, {0, -100}, {1200, 36}), Place::At({0.5f, 1}, {0, -132}, {700, 36})), subtitle,
                  Type::kBody, Palette::kTextDim);
    return band;
}

Image& MakeCard(GameObject& parent, std::string name, const Spot& spot, Color fill, Color stripe) {
    Image& card = MakePanel(parent, std::move(name), spot, fill, false);
    // Hung from the top edge and 4 units down, the stripe covers 4 to 16 units below it. A fill
    // with no stripe comes from passing a colour of zero opacity, as MakePopup does with kClear.
    if (stripe.a > 0) MakePanel(card.gameObject(), "Stripe", Place::At({0.5f, 1}, {0, -4}, {-1, 12}), stripe, false);
    return card;
}

Popup MakePopup(World& world, std::string name, const Words& title, Color titleColor, Vec2 cardSize,
                Vec2 portraitCardSize, float actionsTop, int sortingOrder) {
    Popup popup{};
    GameObject& canvas = MakeCanvas(world, std::move(name), sortingOrder);
    MakePanel(canvas, "Shade", Place::Stretch(), Palette::kShade);  // catches the pointer
    GameObject& card = MakeCard(canvas, "Card", Spot(Place::Centre({0, 0}, cardSize), Place::Centre({0, 0}, portraitCardSize)),
                                Palette::kPanel, Palette::kClear)
                           .gameObject();
    popup.canvas = &canvas;
    popup.card = &card;
    // The title takes the strip from 24 to 114 units below the card's top, so an `actionsTop`
    // under 114 would run the column into it.
    popup.title = &MakeLabel(card, "Title", Place::At({0.5f, 1}, {0, -24}, {-1, 90}), title, Type::kTitle, titleColor);
    // The extra 16 units of width are the 8 of padding on either side of a button. The height of
    // 520 has room for five buttons: 5 × 76 + 4 × 16 + 16 = 460, while a sixth would need 552.
    GameObject& actions = MakeElement(card, "Actions", Place::At({0.5f, 1}, {0, -actionsTop}, {kActionWidth + 16, 520}));
    actions.AddComponent<VerticalLayoutGroup>([](VerticalLayoutGroup& g) {
        g.spacing = kActionGap;
        g.childAlignment = TextAnchor::UpperCenter;
        g.padding = Padding{8, 8, 8, 8};  // room for a focus frame's swell
    });
    popup.actions = &actions;
    return popup;
}

// The zero offset is only a start, since the column's layout group positions its children. The
// order of calls is therefore the order on screen, and `popup` must come from MakePopup so that
// `actions` is set.
Button& AddAction(Popup& popup, std::string name, const Words& label, bool primary) {
    return MakeButton(*popup.actions, std::move(name), Place::At({0.5f, 1}, {0, 0}, {kActionWidth, kActionHeight}), label,
                      primary ? Palette::kAccent : Palette::kButton);
}

Confirm MakeConfirm(World& world, std::string name, const Words& question, const Words& yes, const Words& no) {
    // Sorting order 20 puts the question above a popup left at the default 5. With the column
    // starting at 130, Yes covers 138 to 214 units below the card's top and No 230 to 306, inside
    // the landscape card's 360.
    Confirm confirm{MakePopup(world, std::move(name), question, Palette::kText, {640, 360}, {620, 420}, 130, 20), nullptr,
                    nullptr};
    confirm.popup.title->gameObject().SetName("Question");
    // A question is a sentence, not a screen's name: smaller than a title, so it fits the card.
    confirm.popup.title->fontSize = Type::kLarge;
    confirm.yes = &AddAction(confirm.popup, "Yes", yes, true);
    confirm.no = &AddAction(confirm.popup, "No", no);
    confirm.popup.canvas->SetActive(false);
    return confirm;
}

Text& MakeScoreBlock(GameObject& parent, std::string name, const Spot& spot, const Words& caption,
                     const std::string& figureName, const Words& start) {
    GameObject& block = MakePanel(parent, std::move(name), spot, Palette::kHudBack, false).gameObject();
    // Both texts stretch over the block's width and are shifted 16 units inward from the side they
    // are aligned to. The caption needs the top 32 units and the figure the bottom 62, so a block
    // under 94 units tall makes their rectangles overlap.
    MakeLabel(block, "Caption", Place::At({0, 1}, {16, -8}, {-1, 24}), caption, Type::kCaption, Palette::kGold,
              TextAnchor::UpperLeft);
    return MakeLabel(block, figureName, Place::At({1, 0}, {-16, 6}, {-1, 56}), start, Type::kHeading, Palette::kText,
                     TextAnchor::LowerRight);
}

GameObject& MakeHeartsRow(GameObject& parent, std::string name, const Spot& spot, float iconSize) {
    GameObject& row = MakeElement(parent, std::move(name), spot);
    row.AddComponent<HorizontalLayoutGroup>([](HorizontalLayoutGroup& g) {
        g.spacing = 8;
        g.childAlignment = TextAnchor::MiddleLeft;
    });
    Image& heart = MakePanel(row, "Icon", Place::At({0, 1}, {0, 0}, {iconSize, iconSize}), Color{1, 1, 1, 1}, false);
    heart.sprite = &Icons::Heart();
    heart.SetTint(Palette::kHeart);
    return row;
}

Image& MakeDrainIcon(GameObject& parent, std::string name, const Spot& spot, Color color, const Words& label) {
    // The icon itself is the draining disc; the dark face on it stays whole, so what drains
    // reads as a ring of time around the label.
    Image& icon = MakePanel(parent, std::move(name), spot, color, false);
    icon.sprite = &Icons::Disc();
    icon.type = ImageType::Filled;
    icon.fillMethod = FillMethod::Radial360;
    icon.fillOrigin = 2;
    Image& face = MakePanel(icon.gameObject(), "Face", Place::Stretch(), Palette::WithAlpha(Palette::kInk, 0.92f), false);
    face.sprite = &Icons::Disc();
    // Stretching and then scaling keeps the ring in proportion whatever size the spot gives: on a
    // 100-unit icon the face is 76 across, which leaves a ring 12 wide.
    face.gameObject().SetLocalScale(Vec3(0.76f, 0.76f, 1));
    MakeLabel(icon.gameObject(), "Label", Place::Stretch(), label, Type::kLarge, color);
    return icon;
}

Image& MakeDrainIcon(GameObject& parent, std::string name, const Spot& spot, Color color, Sprite& picture) {
    // The empty words still create a "Label" child, under the picture. At half the icon's size the
    // picture stays within the 0.76 face and clear of the ring.
    Image& icon = MakeDrainIcon(parent, std::move(name), spot, color, "");
    Image& face = MakePanel(icon.gameObject(), "Picture", Place::Stretch(), color, false);
    face.sprite = &picture;
    face.gameObject().SetLocalScale(Vec3(0.5f, 0.5f, 1));
    return icon;
}

Button& MakePictureButton(GameObject& parent, std::string name, const Spot& spot, Sprite& picture, Color fill, Color ink) {
    Button& button = MakeButton(parent, std::move(name), spot, "", fill);
    Image& face = MakePanel(button.gameObject(), "Picture", Place::Stretch(), ink, false);
    face.sprite = &picture;
    face.gameObject().SetLocalScale(Vec3(0.7f, 0.7f, 1));
    return button;
}

Button& MakePauseButton(GameObject& parent, const Spot& spot) {
    Button& pause = MakeButton(parent, "PauseButton", spot, "");
    // The bars cover -15 to -5 and 5 to 15 across the button's middle, a gap as wide as one bar.
    for (float x : {-10.0f, 10.0f})
        MakePanel(pause.gameObject(), "Bar", Place::Centre({x, 0}, {10, 30}), Palette::kText, false);
    pause.navigation = NavigationMode::None;
    return pause;
}

std::vector<Image*> MakeStars(GameObject& parent, std::string name, const Spot& spot, int count, float starSize, float gap) {
    GameObject& row = MakeElement(parent, std::move(name), spot);
    std::vector<Image*> stars;
    const float step = starSize + gap;
    for (int i = 0; i < count; ++i) {
        // Centres the row on its element for odd and even counts alike. With size 60 and gap 10
        // the step is 70: three stars sit at -70, 0 and 70, four at -105, -35, 35 and 105. A count
        // of zero gives an empty row and list.
        const float x = (float(i) - float(count - 1) * 0.5f) * step;
        Image& star = MakePanel(row, "Star" + std::to_string(i + 1), Place::Centre({x, 0}, {starSize, starSize}), Color{1, 1, 1, 1},
                                false);
        star.sprite = &Icons::Star();
        star.SetTint(Palette::kSlot);
        stars.push_back(&star);
    }
    return stars;
}

}  // namespace Scenes::Kit
