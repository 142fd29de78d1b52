#include "scenes/kit/ui_kit.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Scenes::Kit {

using namespace Platform;

namespace {
void PlaceRect(GameObject& object, const Place& place) {
    RectTransform& rect = object.AddComponent<RectTransform>();
    if (place.size.x < 0) {
        rect.anchorMin = Vec2(0, 0);
        rect.anchorMax = Vec2(1, 1);
        rect.sizeDelta = Vec2(0, 0);
        return;
    }
    rect.anchorMin = rect.anchorMax = rect.pivot = place.anchor;
    rect.sizeDelta = place.size;
    rect.SetAnchoredPosition(place.position);
}
}  // namespace

GameObject& MakeCanvas(World& world, std::string name, int sortingOrder) {
    GameObject& object = world.CreateObject(std::move(name));
    object.AddComponent<Canvas>([&](Canvas& c) {
        c.sortingOrder = sortingOrder;
        c.referenceResolution = Vec2(1280, 720);
        c.matchWidthOrHeight = 0.5f;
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
    return object.AddComponent<Button>([&](Button& b) { b.targetGraphic = &image; });
}

void MakeEventSystem(World& world, GameObject* firstSelected) {
    world.CreateObject("EventSystem").AddComponent<EventSystem>([&](EventSystem& e) {
        if (firstSelected) e.firstSelectedGameObject = firstSelected->ref();
    });
}

}  // namespace Scenes::Kit
