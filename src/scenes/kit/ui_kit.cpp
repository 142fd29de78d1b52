#include "scenes/kit/ui_kit.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/kit/focus_frame.h"

namespace Scenes::Kit {

using namespace Platform;

namespace {
void PlaceRect(GameObject& object, const Place& place) {
    RectTransform& rect = object.AddComponent<RectTransform>();
    if (place.size.x < 0 && place.size.y < 0) {
        rect.anchorMin = Vec2(0, 0);
        rect.anchorMax = Vec2(1, 1);
        rect.sizeDelta = Vec2(0, 0);
        return;
    }
    if (place.size.x < 0) {
        rect.anchorMin = Vec2(0, place.anchor.y);
        rect.anchorMax = Vec2(1, place.anchor.y);
        rect.pivot = place.anchor;
        rect.sizeDelta = Vec2(0, place.size.y);
        rect.SetAnchoredPosition(place.position);
        return;
    }
    rect.anchorMin = rect.anchorMax = rect.pivot = place.anchor;
    rect.sizeDelta = place.size;
    rect.SetAnchoredPosition(place.position);
}

const Color kFocus{1, 0.93f, 0.6f, 1};
constexpr float kFocusWidth = 4;

// One edge of the focus frame: a strip along a side of the button, inside it.
void FocusEdge(GameObject& frame, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 size) {
    GameObject& edge = frame.world().CreateObject(name, &frame);
    RectTransform& rect = edge.AddComponent<RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = Vec2((anchorMin.x + anchorMax.x) * 0.5f, (anchorMin.y + anchorMax.y) * 0.5f);
    rect.sizeDelta = size;
    edge.AddComponent<Image>([](Image& i) {
        i.color = kFocus;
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
}  // namespace

GameObject& MakeCanvas(World& world, std::string name, int sortingOrder) {
    GameObject& object = world.CreateObject(std::move(name));
    object.AddComponent<Canvas>([&](Canvas& c) {
        c.sortingOrder = sortingOrder;
        c.referenceResolution = Vec2(1280, 720);
        // Narrow and portrait windows keep every element in view.
        c.scaleMode = CanvasScaleMode::Expand;
    });
    object.AddComponent<RectTransform>();
    return object;
}

GameObject& MakeElement(GameObject& parent, std::string name, const Place& place) {
    GameObject& object = parent.world().CreateObject(std::move(name), &parent);
    PlaceRect(object, place);
    return object;
}

Image& MakePanel(GameObject& parent, std::string name, const Place& place, Color color, bool catchesPointer) {
    GameObject& object = MakeElement(parent, std::move(name), place);
    return object.AddComponent<Image>([&](Image& i) {
        i.color = color;
        i.raycastTarget = catchesPointer;
    });
}

Text& MakeLabel(GameObject& parent, std::string name, const Place& place, std::string text, int fontSize, Color color,
                TextAnchor alignment) {
    GameObject& object = MakeElement(parent, std::move(name), place);
    return object.AddComponent<Text>([&](Text& t) {
        t.text = std::move(text);
        t.fontSize = fontSize;
        t.color = color;
        t.alignment = alignment;
        t.wrap = false;
    });
}

Button& MakeButton(GameObject& parent, std::string name, const Place& place, std::string label, Color fill,
                   Color textColor, int fontSize) {
    Image& image = MakePanel(parent, std::move(name), place, fill);
    GameObject& object = image.gameObject();
    MakeLabel(object, "Label", Place::Stretch(), std::move(label), fontSize, textColor);
    GameObject& frame = MakeFocusFrame(object);
    object.AddComponent<FocusFrame>([&](FocusFrame& f) { f.frame = frame.ref(); });
    return object.AddComponent<Button>([&](Button& b) { b.targetGraphic = &image; });
}

void MakeEventSystem(World& world, GameObject* firstSelected) {
    world.CreateObject("EventSystem").AddComponent<EventSystem>([&](EventSystem& e) {
        if (firstSelected) e.firstSelectedGameObject = firstSelected->ref();
    });
}

}  // namespace Scenes::Kit
