/*
 * Runs the interface each frame: lays it out, turns touches and the mouse into hovers, presses,
 * drags and clicks, moves the selection by the navigation axes, then refreshes the controls. The
 * steps share lists_, filled by the layout pass, so Layout has to come before any hit test or
 * search. What a pointer pressed or hovers is kept between frames in pointers_ as Ref handles,
 * resolved again at each use. Render only marks the layout stale, and the next drawList call
 * redoes it.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/input/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/joystick.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_parts.h"

namespace Platform {

namespace {
// The mouse shares pointers_ with the fingers, so this id must differ from every fingerId.
constexpr int kMouse = -1;
constexpr float kDefaultDragThreshold = 10;
}  // namespace

UiSystem* UiSystem::Current() { return Engine::HasCurrent() ? Engine::Current().Find<UiSystem>() : nullptr; }

// Without an input system only the layout is done. Controls are refreshed last so that they show
// this frame's hover, press and selection.
void UiSystem::BeginFrame() {
    Layout();
    if (!Engine::Current().GetSystem<InputSystem>()) return;
    const Input::InterfaceRead reading;  // the interface reads input even while the game's is blocked
    HandlePointers();
    Navigate();
    RefreshControls();
}

void UiSystem::Render() { stale_ = true; }

// Only the first call after Render lays out again; further calls return the same list.
const std::vector<Graphic*>& UiSystem::drawList() {
    if (stale_) Layout();
    return lists_.graphics;
}

// The lists hold raw component pointers and must not outlive the scene. Presses in progress are
// dropped without release or exit events.
void UiSystem::SceneUnloaded() {
    pointers_.clear();
    lists_.Clear();
    liveJoysticks_.clear();
}

void UiSystem::Layout() {
    stale_ = false;
    UiLayoutPass::Run(Engine::Current().world(), Vec2(Screen::width(), Screen::height()), lists_, scratch_);
}

// Graphics are listed in draw order, so searching backwards finds the topmost one first.
Graphic* UiSystem::Raycast(Vec2 windowPoint) const {
    for (auto it = lists_.graphics.rbegin(); it != lists_.graphics.rend(); ++it)
        if ((*it)->raycastTarget && (*it)->HitTest(windowPoint)) return *it;
    return nullptr;
}

bool UiSystem::IsPointerOver(int pointerId) const {
    for (const Pointer& p : pointers_)
        if (p.id == pointerId) return p.overUi;
    return false;
}

bool UiSystem::IsAnyPointerOver() const {
    return std::any_of(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.overUi; });
}

// Climbs from the topmost graphic to the root, keeping the nearest handler of each kind. They may
// sit on different objects, such as a button inside a scroll view. A graphic with no handler above
// it still counts as a hit and hides what lies below.
UiSystem::Handlers UiSystem::HandlersAt(Vec2 windowPoint) const {
    Handlers h;
    Graphic* g = Raycast(windowPoint);
    if (!g) return h;
    h.hit = true;
    for (const GameObject* o = &g->gameObject(); o; o = o->parent()) {
        const UiParts parts = PartsOf(*o);
        if (!h.selectable && parts.selectable) h.selectable = parts.selectable;
        if (!h.events && parts.events) h.events = parts.events;
        if (!h.scroll && parts.scroll) h.scroll = parts.scroll;
        if (!h.joystick && parts.joystick) {
            h.joystick = parts.joystick;
            // True only if no selectable was met on the way up, the joystick's own object
            // included: a press on a button inside a joystick goes to the button.
            h.joystickFirst = !h.selectable;
        }
    }
    return h;
}

UiSystem::Pointer& UiSystem::PointerFor(int id, Vec2 position) {
    for (Pointer& p : pointers_)
        if (p.id == id) return p;
    Pointer& p = pointers_.emplace_back();
    p.id = id;
    // Starting at the current position makes the first movement delta zero.
    p.position = position;
    return p;
}

void UiSystem::HandlePointers() {
    const EventSystem* es = EventSystem::current();
    const float threshold = es ? es->pixelDragThreshold : kDefaultDragThreshold;
    // Fingers lifted last frame are done; they still counted as over the interface then.
    std::erase_if(pointers_, [](const Pointer& p) { return p.finished; });
    // Whatever is still unseen after the touches and the mouse are handled has vanished and is let
    // go below.
    for (Pointer& p : pointers_) p.seen = false;

    const int touches = Input::touchCount();
    for (int i = 0; i < touches; ++i) {
        const Touch t = Input::GetTouch(i);
        Pointer& p = PointerFor(t.fingerId, t.position);
        p.seen = true;
        const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        Track(p, t.position, t.phase == TouchPhase::Began, ended, threshold);
        if (ended) p.finished = true;
    }
    if (Input::mousePresent()) {
        const Vec2 at = Input::mousePosition();
        Pointer& m = PointerFor(kMouse, at);
        m.seen = true;
        // Window systems also report a finger as the mouse: with fingers down, they win.
        const bool began = touches == 0 && Input::GetMouseButtonDown(0);
        // The release is read from the button's held state, so it doesn't depend on catching an up
        // event. The argument is evaluated before Track sets down, so a press and release within
        // one frame begins now and ends in the next.
        Track(m, at, began, m.down && !Input::GetMouseButton(0), threshold);
        const float wheel = Input::mouseScrollDelta();
        if (wheel != 0)
            if (ScrollRect* s = HandlersAt(at).scroll) s->Wheel(wheel);
    }
    // Pointers that vanished without a release (input released, window lost) let go quietly.
    for (Pointer& p : pointers_) {
        if (p.seen) continue;
        // Empty handlers match no selectable, so nothing is clicked, but onPointerUp and
        // onPointerExit still run.
        Release(p, Handlers{});
        Hover(p, Handlers{});
        p.overUi = false;
        p.finished = true;
    }

    // Flags are cleared on all selectables and set again from the pointers, since several pointers
    // may hover the same one.
    for (Selectable* s : lists_.selectables) s->hovered_ = s->pressedOver_ = false;
    for (const Pointer& p : pointers_) {
        Selectable* s = p.hoverSelectable.Get();
        if (!s) continue;
        s->hovered_ = true;
        // A pressed control looks pressed only while its pointer is over it and a click is still
        // possible; sliding off and back restores it.
        if (p.down && p.eligibleForClick && p.pressed.Get() == s) s->pressedOver_ = true;
    }
}

// Hover runs before the press, so a finger landing on an element enters it before it presses it.
// The old position is saved first, as scrolling needs the movement since the last call.
void UiSystem::Track(Pointer& p, Vec2 position, bool began, bool ended, float dragThreshold) {
    const Handlers h = HandlersAt(position);
    const Vec2 previous = p.position;
    p.position = position;
    p.overUi = h.hit;
    Hover(p, h);
    if (began) {
        p.down = true;
        p.pressPosition = position;
        p.dragging = false;
        p.eligibleForClick = true;
        p.pressedEvents = Ref<PointerEvents>(h.events);
        if (h.events) h.events->onPointerDown.Invoke();
        // A joystick takes the press for itself: pressed and scroll stay unset, so the gesture can
        // neither click nor scroll.
        if (h.joystick && h.joystickFirst) {
            p.joystick = Ref<Joystick>(h.joystick);
            p.eligibleForClick = false;
            h.joystick->Press(p.id, position);
        } else {
            // Both are remembered because the gesture is still undecided: it's a click until the
            // pointer travels dragThreshold, then a scroll.
            p.pressed = Ref<Selectable>(h.selectable);
            p.scroll = Ref<ScrollRect>(h.scroll);
            if (h.selectable && h.selectable->IsInteractable())
                if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&h.selectable->gameObject());
        }
    } else if (p.down) {
        if (Joystick* j = p.joystick.Get()) {
            if (j->isActiveAndEnabled()) j->DragTo(position);
            else p.joystick = nullptr;
        } else if (ScrollRect* s = p.scroll.Get()) {
            // The movement that crosses the threshold is not applied. With a threshold of 10, a
            // pointer 4 and then 12 pixels from its press starts dragging at 12, and the view
            // moves from the next movement on. Without a scroll view the press stays a click
            // however far it wanders.
            if (p.dragging) {
                s->DragBy(position - previous);
            } else if (glm::length(position - p.pressPosition) >= dragThreshold) {
                // From here the press moves the view instead of clicking what lies under it.
                p.dragging = true;
                p.eligibleForClick = false;
            }
        }
    }
    // Not an else branch, so a touch that begins and ends in one call is pressed and released
    // here.
    if (ended && p.down) {
        Release(p, h);
        if (p.id != kMouse) Hover(p, Handlers{});  // a lifted finger leaves what it touched
    }
}

void UiSystem::Release(Pointer& p, const Handlers& now) {
    if (!p.down) return;
    // Cleared before any listener runs, so a nested Release of the same pointer returns at once.
    p.down = false;
    // Goes to whatever received the press, even if the pointer is now elsewhere.
    if (PointerEvents* e = p.pressedEvents.Get()) e->onPointerUp.Invoke();
    Selectable* pressed = p.pressed.Get();
    // A click needs press and release on the same selectable: pressing one button and letting go
    // over another clicks neither.
    if (p.eligibleForClick && pressed && pressed == now.selectable)
        if (auto* b = dynamic_cast<Button*>(pressed)) b->Press();
    if (Joystick* j = p.joystick.Get()) j->Release();
    p.dragging = false;
    p.eligibleForClick = false;
    p.pressed = nullptr;
    p.pressedEvents = nullptr;
    p.scroll = nullptr;
    p.joystick = nullptr;
}

// Events run only when the nearest PointerEvents changes, so moving between two children of the
// same one causes no exit and enter.
void UiSystem::Hover(Pointer& p, const Handlers& now) {
    p.hoverSelectable = Ref<Selectable>(now.selectable);
    PointerEvents* before = p.hoverEvents.Get();
    if (before == now.events) return;
    // Stored before the listeners run, so they find the new state; exit comes before enter.
    p.hoverEvents = Ref<PointerEvents>(now.events);
    if (before) before->onPointerExit.Invoke();
    if (now.events) now.events->onPointerEnter.Invoke();
}

namespace {

// Uses the placement kept by the last layout pass, in window pixels.
Vec2 Centre(const Selectable& s) {
    const RectTransform* rt = s.GetComponent<RectTransform>();
    if (!rt) return Vec2(0);
    const Rect r = rt->laidOut().WindowRect();
    return Vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
}

Rect WindowRectOf(const Selectable& s) {
    const RectTransform* rt = s.GetComponent<RectTransform>();
    return rt ? rt->laidOut().WindowRect() : Rect{};
}

// Whether the spans [a, a + aLength) and [b, b + bLength) share more than a sliver.
bool Overlap(float a, float aLength, float b, float bLength) {
    constexpr float kSliver = 1;
    // Spans 0 to 100 and 99.5 to 200 don't count as overlapping, since 99.5 + 1 is past 100; a
    // second span starting at 98 does.
    return a + kSliver < b + bLength && b + kSliver < a + aLength;
}

bool Navigable(const Selectable& s) { return s.IsInteractable() && s.navigation == NavigationMode::Automatic; }

bool Inside(const GameObject& object, const GameObject& root) { return &object == &root || object.IsChildOf(root); }

}  // namespace

// With no modal root set, or once its handle no longer resolves, the whole interface is reachable.
bool UiSystem::Reachable(const Selectable& s) const {
    const GameObject* root = modal_.Get();
    return Navigable(s) && (!root || Inside(s.gameObject(), *root));
}

void UiSystem::SetModal(GameObject* root) {
    EventSystem* es = EventSystem::current();
    if (root) {
        // Saved only when no modal is open, so replacing one modal root with another keeps the
        // selection from before the first. Passing null restores it.
        if (!modal_ && es) selectedBeforeModal_ = es->currentSelectedGameObject();
        modal_ = root;
        return;
    }
    if (!modal_) return;
    modal_ = nullptr;
    if (es) es->SetSelectedGameObject(selectedBeforeModal_.Get());
    selectedBeforeModal_ = nullptr;
}

// Expects a unit direction along one axis. Returns null if nothing reachable lies that way.
Selectable* UiSystem::FindInDirection(const Selectable& from, Vec2 direction) const {
    const Vec2 start = Centre(from);
    const Rect here = WindowRectOf(from);
    // The nearest element in the same row (moving sideways) or column (moving up or down), where
    // the two overlap across the move, wins however far it is; without one, the cheapest off to
    // the side, sideways distance counting double.
    Selectable* inLine = nullptr;
    Selectable* aside = nullptr;
    float inLineAlong = 0, asideCost = 0;
    for (Selectable* s : lists_.selectables) {
        if (s == &from || !Reachable(*s)) continue;
        const Vec2 d = Centre(*s) - start;
        const float along = glm::dot(d, direction);
        // Elements level with the start or behind it are passed over; half a pixel absorbs
        // rounding.
        if (along <= 0.5f) continue;
        const Rect there = WindowRectOf(*s);
        const bool sameLine = direction.x != 0 ? Overlap(here.y, here.height, there.y, there.height)
                                               : Overlap(here.x, here.width, there.x, there.width);
        if (sameLine) {
            // The strict comparison lets the earlier element in visit order win a tie.
            if (!inLine || along < inLineAlong) {
                inLine = s;
                inLineAlong = along;
            }
            continue;
        }
        // The cross product gives the distance off the line of movement. Moving right, an offset
        // of (30, 40) costs 30 + 2 * 40 = 110 and (80, 10) costs 80 + 2 * 10 = 100, so the farther
        // but straighter one wins.
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        const float cost = along + 2 * across;
        if (!aside || cost < asideCost) {
            aside = s;
            asideCost = cost;
        }
    }
    return inLine ? inLine : aside;
}

// Turns held axes into single steps: one at once, a second after repeatDelay, then
// inputActionsPerSecond of them a second. It runs on unscaled time, so it keeps working when game
// time is slowed or stopped.
void UiSystem::Navigate() {
    EventSystem* es = EventSystem::current();
    if (!es || !es->sendNavigationEvents) return;
    const float h = Input::GetAxisRaw(es->horizontalAxis), v = Input::GetAxisRaw(es->verticalAxis);
    int direction = -1;  // 0 left, 1 right, 2 down, 3 up
    if (std::max(std::abs(h), std::abs(v)) >= 0.5f) {
        // On an exact diagonal the horizontal axis wins: h = 0.6 and v = -0.6 move right.
        if (std::abs(h) >= std::abs(v)) direction = h > 0 ? 1 : 0;
        else direction = v > 0 ? 3 : 2;
    }
    const double now = Time::unscaledTime();
    bool move = false;
    if (direction < 0) {
        // Forgetting the direction lets the next push the same way move at once instead of waiting
        // for the repeat.
        es->moveDirection_ = -1;
    } else if (direction != es->moveDirection_) {
        move = true;
        es->moveDirection_ = direction;
        es->nextMoveTime_ = now + es->repeatDelay;
    } else if (now >= es->nextMoveTime_) {
        move = true;
        // The lower bound avoids division by zero; at 0.01 the gap is 100 seconds.
        es->nextMoveTime_ = now + 1.0 / std::max(es->inputActionsPerSecond, 0.01f);
    }

    GameObject* selected = es->currentSelectedGameObject();
    Selectable* current = selected ? PartsOf(*selected).selectable : nullptr;
    if (move) {
        // With nothing usable selected, the first push only picks a starting element:
        // firstSelectedGameObject if reachable, else the first reachable one in visit order.
        if (!current || !selected->activeInHierarchy()) {
            GameObject* first = es->firstSelectedGameObject.Get();
            Selectable* pick = first && first->activeInHierarchy() ? PartsOf(*first).selectable : nullptr;
            if (!pick || !Reachable(*pick)) {
                pick = nullptr;
                for (Selectable* s : lists_.selectables)
                    if (Reachable(*s)) {
                        pick = s;
                        break;
                    }
            }
            if (pick) es->SetSelectedGameObject(&pick->gameObject());
        } else {
            static const Vec2 kDirections[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            if (Selectable* next = FindInDirection(*current, kDirections[direction]))
                es->SetSelectedGameObject(&next->gameObject());
        }
    }
    if (Input::GetButtonDown(es->submitButton)) {
        // Read again because the move above may have changed the selection; a submit in the same
        // frame presses the new one.
        GameObject* target = es->currentSelectedGameObject();
        const GameObject* root = modal_.Get();
        // The selection may still lie outside the modal root, as SetModal doesn't change it on
        // opening; such a button must not be pressed.
        if (target && root && !Inside(*target, *root)) target = nullptr;
        if (Button* b = target ? target->GetComponent<Button>() : nullptr) b->Press();
    }
}

// Compares the joysticks of the previous refresh with those just laid out, so liveJoysticks_ may
// be rebuilt only after that loop.
void UiSystem::RefreshControls() {
    // Joysticks hidden since last frame (a canvas switched off) read 0 again.
    for (const Ref<Joystick>& r : liveJoysticks_)
        if (Joystick* j = r.Get())
            if (std::find(lists_.joysticks.begin(), lists_.joysticks.end(), j) == lists_.joysticks.end()) {
                j->Release();
                j->SetValue(Vec2(0));
            }
    liveJoysticks_.clear();
    for (Joystick* j : lists_.joysticks) {
        j->Refresh();
        liveJoysticks_.push_back(Ref<Joystick>(j));
    }
    const EventSystem* es = EventSystem::current();
    const GameObject* selected = es ? es->currentSelectedGameObject() : nullptr;
    // Without an event system selected is null, so every control is shown as not selected.
    for (Selectable* s : lists_.selectables) s->ApplyState(&s->gameObject() == selected);
}

}  // namespace Platform
