/*
 * Assembles interface objects in layers: a bare rectangle, then a placed element, then a panel or
 * label, and finally a button made from all of these. Placement is handed to Arrange, which
 * receives both window shapes, so builders don't set final rectangles themselves. Label text goes
 * through SetWords, which decides whether a PhraseLabel or the caller's string supplies it.
 */
#include "scenes/kit/ui_kit.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/phrase_label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/kit/arrangement.h"
#include "scenes/kit/focus_frame.h"

namespace Scenes::Kit {

using namespace Platform;

namespace {

constexpr float kFocusWidth = 4;

// One edge of the focus frame: a strip along a side of the button, inside it.
void FocusEdge(GameObject& frame, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 size) {
    GameObject& edge = frame.world().CreateObject(name, &frame);
    RectTransform& rect = edge.AddComponent<RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    // The pivot is the midpoint of the anchors, which keeps the strip inside the button. For
    // "Top", anchors (0,1) and (1,1) give pivot (0.5,1), so its 4 units extend downwards from the
    // top edge. The zero in `size` leaves the strip as long as that side.
    rect.pivot = Vec2((anchorMin.x + anchorMax.x) * 0.5f, (anchorMin.y + anchorMax.y) * 0.5f);
    rect.sizeDelta = size;
    edge.AddComponent<Image>([](Image& i) {
        i.color = Palette::kFocus;
        // The strips let the pointer through, so a press on the rim still reaches the button.
        i.raycastTarget = false;
    });
}

// The frame a button shows while it has the keyboard focus; hidden until then.
GameObject& MakeFocusFrame(GameObject& button) {
    GameObject& frame = MakeElement(button, "Focus", Place::Stretch());
    FocusEdge(frame, "Top", {0, 1}, {1, 1}, {0, kFocusWidth});
    FocusEdge(frame, "Bottom", {0, 0}, {1, 0}, {0, kFocusWidth});
    FocusEdge(frame, "Left", {0, 0}, {0, 1}, {kFocusWidth, 0});
    FocusEdge(frame, "Right", {1, 0}, {1, 1}, {kFocusWidth, 0});
    frame.SetActive(false);
    return frame;
}

// Leaves the rectangle unplaced, so that MakeLabel can add its Text before calling Arrange with
// the font sizes.
GameObject& BareElement(GameObject& parent, std::string name) {
    GameObject& object = parent.world().CreateObject(std::move(name), &parent);
    object.AddComponent<RectTransform>();
    return object;
}

}  // namespace

GameObject& MakeCanvas(World& world, std::string name, int sortingOrder) {
    GameObject& object = world.CreateObject(std::move(name));
    object.AddComponent<Canvas>([&](Canvas& c) {
        c.sortingOrder = sortingOrder;
        // Sets the units for the window's shape at creation; the ArrangedCanvas added below
        // follows later changes.
        c.referenceResolution = ReferenceSize(CurrentOrientation());
        c.scaleMode = CanvasScaleMode::Expand;
    });
    object.AddComponent<RectTransform>();
    object.AddComponent<ArrangedCanvas>();
    return object;
}

GameObject& MakeElement(GameObject& parent, std::string name, const Spot& spot) {
    GameObject& object = BareElement(parent, std::move(name));
    Arrange(object, spot);
    return object;
}

Image& MakePanel(GameObject& parent, std::string name, const Spot& spot, Color color, bool catchesPointer) {
    GameObject& object = MakeElement(parent, std::move(name), spot);
    return object.AddComponent<Image>([&](Image& i) {
        i.color = color;
        i.raycastTarget = catchesPointer;
    });
}

void SetWords(Text& text, const Words& words) {
    PhraseLabel* label = text.gameObject().GetComponent<PhraseLabel>();
    // The phrase wins if both strings are set. Text left with a disabled PhraseLabel by plain
    // words gets it enabled again when a phrase returns, so a text never gains a second one here.
    if (words.phrase.empty()) {
        // Plain words stay as they are: a phrase shown before stops following the language.
        if (label) label->SetEnabled(false);
        text.text = words.text;
    } else if (label) {
        label->SetEnabled(true);
        label->SetPhrase(words.phrase);
    } else {
        PhraseLabel::Attach(text, words.phrase);
    }
}

Text& MakeLabel(GameObject& parent, std::string name, const Spot& spot, const Words& words, FontSize fontSize,
                Color color, TextAnchor alignment) {
    GameObject& object = BareElement(parent, std::move(name));
    Text& text = object.AddComponent<Text>([&](Text& t) {
        // Only a starting size: Arrange gets the landscape and portrait pair once the Text exists.
        t.fontSize = fontSize.landscape;
        t.color = color;
        t.alignment = alignment;
        t.wrap = false;
    });
    SetWords(text, words);
    Arrange(object, spot, &fontSize);
    return text;
}

Button& MakeButton(GameObject& parent, std::string name, const Spot& spot, const Words& label, Color fill,
                   FontSize fontSize, Color textColor) {
    Image& image = MakePanel(parent, std::move(name), spot, fill);
    GameObject& object = image.gameObject();
    MakeLabel(object, "Label", Place::Stretch(), label, fontSize, textColor);
    GameObject& frame = MakeFocusFrame(object);
    object.AddComponent<FocusFrame>([&](FocusFrame& f) { f.frame = frame.ref(); });
    // Image, FocusFrame and Button share one object, and the Button's target graphic is that
    // object's own fill, not the label or the frame.
    return object.AddComponent<Button>([&](Button& b) { b.targetGraphic = &image; });
}

void MakeEventSystem(World& world, GameObject* firstSelected) {
    world.CreateObject("EventSystem").AddComponent<EventSystem>([&](EventSystem& e) {
        if (firstSelected) e.firstSelectedGameObject = firstSelected->ref();
    });
}

}  // namespace Scenes::Kit
