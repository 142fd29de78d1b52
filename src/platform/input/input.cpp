/*
 * Turns raw events, fed between frames, into a steady per-frame picture that the static queries
 * read. The Feed calls update live state and remember press and release edges. BeginFrame latches
 * keys and buttons first, then touches and the pointer, and builds the named buttons and axes from
 * those results last, so its order matters. Latching clears the edges, so a second BeginFrame in
 * the same frame would lose them. Apart from the pointer's position and presence, the queries read
 * at rest while game input is blocked, unless an InterfaceRead is alive.
 */
#include "platform/input/input.h"

#include "platform/input/input_system.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Platform {
namespace {
const Name kFire1("Fire1"), kSubmit("Submit"), kCancel("Cancel");
const Name kHorizontal("Horizontal"), kVertical("Vertical"), kMouseX("Mouse X"), kMouseY("Mouse Y");
constexpr float kAxisSensitivity = 3.0f;  // units per second towards the raw value

int K(KeyCode k) { return int(k); }
int P(PadButton b) { return int(b); }
}  // namespace

// BeginFrame computes only the names present in these lists, so the built-in ones are registered
// here; other names join when they are first fed.
Input::Input() {
    for (Name n : {kFire1, kSubmit, kCancel}) buttons_.push_back({n});
    for (Name n : {kHorizontal, kVertical, kMouseX, kMouseY}) axes_.push_back({n});
}

Input& Input::Current() { return Engine::Current().Get<InputSystem>().input(); }

Input::Named* Input::FindNamed(std::vector<Named>& list, Name n) {
    for (Named& x : list)
        if (x.name == n) return &x;
    return nullptr;
}

const Input::Named* Input::FindNamed(const std::vector<Named>& list, Name n) const {
    for (const Named& x : list)
        if (x.name == n) return &x;
    return nullptr;
}

// The returned reference points into the vector and holds only until another name is added.
Input::Named& Input::EnsureNamed(std::vector<Named>& list, Name n) {
    if (Named* x = FindNamed(list, n)) return *x;
    list.push_back({n});
    return list.back();
}

// --- Feeding ---

void Input::FeedKey(KeyCode key, bool down) {
    const int k = K(key);
    // Codes out of range, and code 0, are dropped before the listener hears of them.
    if (k <= 0 || k >= K(KeyCode::Count)) return;
    Notify({.kind = InputEventKind::Key, .key = key, .down = down});
    // Edges come from a difference to the stored state, so a repeated down adds no second press.
    // They must be worked out before `rawKeys_` is overwritten.
    if (down != rawKeys_[k]) switchesChanged_ = true;
    if (down && !rawKeys_[k]) keyPressEdge_[k] = true;
    if (!down && rawKeys_[k]) keyReleaseEdge_[k] = true;
    rawKeys_[k] = down;
}

void Input::FeedButton(Name button, bool down) {
    Notify({.kind = InputEventKind::Button, .name = button, .down = down});
    // Registers the name so that BeginFrame visits it; that visit is what consumes the edges
    // stored below.
    EnsureNamed(buttons_, button);
    HeldButton* b = nullptr;
    for (HeldButton& x : scriptButtons_)
        if (x.name == button) b = &x;
    if (!b) b = &scriptButtons_.emplace_back(HeldButton{button});
    // Edges are kept so a press and release between two frames still shows as both.
    if (down && !b->held) b->pressEdge = true;
    if (!down && b->held) b->releaseEdge = true;
    b->held = down;
}

void Input::FeedAxis(Name axis, float value) {
    // The listener gets the value as fed; the clamp to -1..1 applies only to the stored copy.
    Notify({.kind = InputEventKind::Axis, .name = axis, .value = value});
    EnsureNamed(axes_, axis);
    for (auto& [n, v] : scriptAxes_)
        if (n == axis) {
            v = std::clamp(value, -1.0f, 1.0f);
            return;
        }
    scriptAxes_.push_back({axis, std::clamp(value, -1.0f, 1.0f)});
}

void Input::FeedPointer(Vec2 position) {
    Notify({.kind = InputEventKind::Pointer, .position = position});
    rawPointer_ = position;
    mouseSeen_ = true;
}

void Input::FeedMouseButton(int button, bool down) {
    if (button < 0 || button > 2) return;
    Notify({.kind = InputEventKind::MouseButton, .index = button, .down = down});
    if (down != rawMouse_[button]) switchesChanged_ = true;
    if (down && !rawMouse_[button]) mousePressEdge_[button] = true;
    if (!down && rawMouse_[button]) mouseReleaseEdge_[button] = true;
    rawMouse_[button] = down;
    mouseSeen_ = true;
}

void Input::FeedScroll(float delta) {
    Notify({.kind = InputEventKind::Scroll, .value = delta});
    // Scroll events within one interval add up: 1, 1 and -0.5 read as 1.5 in the next frame.
    rawScroll_ += delta;
}

void Input::FeedTouch(int fingerId, TouchPhase phase, Vec2 position) {
    Notify({.kind = InputEventKind::Touch, .index = fingerId, .position = position, .phase = phase});
    Finger* f = nullptr;
    // Ended fingers are skipped, so an id reused before the old touch is erased starts a separate
    // finger.
    for (Finger& x : fingers_)
        if (x.touch.fingerId == fingerId && !x.ended) f = &x;
    if (!f) {
        // An end for an unknown finger has no touch to finish and must not create one.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) return;
        fingers_.push_back({});
        f = &fingers_.back();
        f->touch.fingerId = fingerId;
        // Starting at the fed position makes the first delta below come out as zero.
        f->touch.position = position;
        f->began = true;
    }
    if (phase == TouchPhase::Moved) f->moved = true;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) f->ended = true;
    // Deltas add up over the interval: x going from 10 to 13 to 18 gives 3 + 5 = 8.
    f->touch.deltaPosition += position - f->touch.position;
    f->touch.position = position;
}

void Input::FeedPadButton(PadButton button, bool down) {
    const int b = P(button);
    if (b < 0 || b >= P(PadButton::Count)) return;
    Notify({.kind = InputEventKind::PadButton, .padButton = button, .down = down});
    if (down != rawPad_[b]) switchesChanged_ = true;
    if (down && !rawPad_[b]) padPressEdge_[b] = true;
    if (!down && rawPad_[b]) padReleaseEdge_[b] = true;
    rawPad_[b] = down;
}

void Input::FeedPadStick(Vec2 value) {
    Notify({.kind = InputEventKind::PadStick, .position = value});
    padStick_ = glm::clamp(value, Vec2(-1), Vec2(1));
}

void Input::ReleaseAll() {
    // Sent before `releasing_` is set, because Notify stays silent after that.
    Notify({.kind = InputEventKind::ReleaseAll});
    releasing_ = true;
    // Going through the feeds records release edges, so the next frame shows "up" for whatever was
    // held.
    for (int k = 1; k < K(KeyCode::Count); ++k) FeedKey(KeyCode(k), false);
    for (int b = 0; b < 3; ++b) FeedMouseButton(b, false);
    for (int b = 0; b < P(PadButton::Count); ++b) FeedPadButton(PadButton(b), false);
    padStick_ = Vec2(0);
    // Each of these names already has an entry, so FeedButton does not grow the vector being
    // walked.
    for (HeldButton& b : scriptButtons_) FeedButton(b.name, false);
    for (auto& [n, v] : scriptAxes_) v = 0;
    for (Finger& f : fingers_) f.ended = true;
    releasing_ = false;
}

// --- Latching ---

void Input::Latch(Edges& latched, bool rawHeld, bool& pressEdge, bool& releaseEdge) {
    // The edges carry what the held state alone would miss. A tap between two frames gives held
    // false with down and up both true; releasing and pressing a held key again gives all three
    // true.
    const bool was = latched.held;
    latched.held = rawHeld;
    latched.down = pressEdge || (rawHeld && !was);
    latched.up = releaseEdge || (!rawHeld && was);
    pressEdge = releaseEdge = false;
}

// A named button can have several sources, so a release counts only when none still holds it:
// letting go of Space while Return stays down gives no "up" for "Submit". A fresh press from a
// second source does show "down" again.
void Input::LatchButton(Named& b, bool held, bool edgeDown, bool edgeUp) {
    const bool was = b.held;
    b.held = held;
    b.down = edgeDown || (held && !was);
    b.up = (edgeUp && !held) || (!held && was);
}

void Input::BeginFrame(float unscaledDt) {
    // With no key, mouse or pad button changed since the last frame and no press or release
    // showing from it, latching would change nothing.
    if (switchesChanged_ || switchEdgesShown_) {
        for (int k = 0; k < K(KeyCode::Count); ++k) Latch(keys_[k], rawKeys_[k], keyPressEdge_[k], keyReleaseEdge_[k]);
        for (int b = 0; b < 3; ++b) Latch(mouse_[b], rawMouse_[b], mousePressEdge_[b], mouseReleaseEdge_[b]);
        for (int b = 0; b < P(PadButton::Count); ++b) Latch(pad_[b], rawPad_[b], padPressEdge_[b], padReleaseEdge_[b]);
        bool shown = false;
        for (const Edges& e : keys_) shown |= e.down | e.up;
        for (const Edges& e : mouse_) shown |= e.down | e.up;
        for (const Edges& e : pad_) shown |= e.down | e.up;
        // A shown edge forces one more latching pass next frame, which clears it even when no new
        // event arrives.
        switchEdgesShown_ = shown;
        switchesChanged_ = false;
    }

    // Touches: fingers that ended last frame are gone; each live finger reports one phase.
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.touch.phase == TouchPhase::Ended && !f.began; }), fingers_.end());
    touches_.clear();
    bool anyTouchHeld = false, touchBegan = false, touchEnded = false;
    for (Finger& f : fingers_) {
        // Testing `began` first gives a tap with both flags set two frames: Began now, Ended in
        // the next, and the finger is erased in the third.
        if (f.began) {
            f.touch.phase = TouchPhase::Began;
            f.began = false;  // an end in the same interval shows next frame
            touchBegan = true;
        } else if (f.ended) {
            // A canceled touch is reported as Ended too, since FeedTouch keeps one flag for both.
            f.touch.phase = TouchPhase::Ended;
            touchEnded = true;
        } else if (f.moved) {
            f.touch.phase = TouchPhase::Moved;
        } else {
            f.touch.phase = TouchPhase::Stationary;
        }
        f.moved = false;
        anyTouchHeld |= f.touch.phase != TouchPhase::Ended;
        // The copy is taken before the delta is zeroed, so queries keep this frame's motion while
        // the next interval sums from nothing.
        touches_.push_back(f.touch);
        f.touch.deltaPosition = Vec2(0);
    }

    // `pointer_` still holds the last frame's position here, so this must come before the
    // assignment below. The first frame has nothing to compare with and reports no motion instead
    // of a jump from the origin.
    pointerDelta_ = firstFrame_ ? Vec2(0) : rawPointer_ - pointer_;
    pointer_ = rawPointer_;
    scroll_ = rawScroll_;
    rawScroll_ = 0;
    firstFrame_ = false;

    auto key = [&](KeyCode k) { return keys_[K(k)]; };
    auto pad = [&](PadButton b) { return pad_[P(b)]; };
    for (Named& b : buttons_) {
        bool held = false, down = false, up = false;
        auto add = [&](const Edges& e) {
            held |= e.held;
            down |= e.down;
            up |= e.up;
        };
        if (b.name == kFire1) {
            add(mouse_[0]);
            add(key(KeyCode::LeftControl));
            add(pad(PadButton::A));
            held |= anyTouchHeld;
            down |= touchBegan;
            up |= touchEnded;
        } else if (b.name == kSubmit) {
            add(key(KeyCode::Return));
            add(key(KeyCode::KeypadEnter));
            add(key(KeyCode::Space));
            add(pad(PadButton::A));
        } else if (b.name == kCancel) {
            add(key(KeyCode::Escape));
            add(pad(PadButton::B));
        }
        // A button fed by name adds to the bindings above and does not replace them.
        for (HeldButton& s : scriptButtons_)
            if (s.name == b.name) {
                held |= s.held;
                down |= s.pressEdge;
                up |= s.releaseEdge;
                s.pressEdge = s.releaseEdge = false;
            }
        LatchButton(b, held, down, up);
    }

    // A key pressed since the last frame counts for this frame even if it is already up again,
    // so a tap shorter than a frame still moves the axis (and a menu's selection) once.
    auto on = [](const Edges& e) { return e.held || e.down; };
    for (Named& a : axes_) {
        float raw = 0;
        if (a.name == kHorizontal) {
            // Opposite directions cancel out: Left and Right together give 1 - 1 = 0.
            raw = float(on(key(KeyCode::Right)) || on(key(KeyCode::D)) || on(pad(PadButton::DpadRight))) -
                  float(on(key(KeyCode::Left)) || on(key(KeyCode::A)) || on(pad(PadButton::DpadLeft)));
            // The stick counts only when pushed further than the keys' result: at 0.6 it loses to
            // a pressed key's 1, but is used when no key is down or two cancel out.
            if (std::abs(padStick_.x) > std::abs(raw)) raw = padStick_.x;
        } else if (a.name == kVertical) {
            raw = float(on(key(KeyCode::Up)) || on(key(KeyCode::W)) || on(pad(PadButton::DpadUp))) -
                  float(on(key(KeyCode::Down)) || on(key(KeyCode::S)) || on(pad(PadButton::DpadDown)));
            if (std::abs(padStick_.y) > std::abs(raw)) raw = padStick_.y;
        } else if (a.name == kMouseX) {
            raw = pointerDelta_.x * 0.1f;
        } else if (a.name == kMouseY) {
            raw = pointerDelta_.y * 0.1f;
        }
        // A nonzero value fed by name replaces what the devices gave, mouse motion included; 0
        // leaves theirs in force.
        for (const auto& [n, v] : scriptAxes_)
            if (n == a.name && v != 0) raw = v;
        a.raw = raw;
        if (a.name == kMouseX || a.name == kMouseY) {
            a.smooth = raw;
        } else {
            // Reversing direction snaps through zero, as a stick or key press is expected to.
            if (raw != 0 && a.smooth != 0 && (raw > 0) != (a.smooth > 0)) a.smooth = 0;
            // With a frame step of 0.1 s the axis moves by 0.3: 0.3, 0.6, 0.9, then 1, where min
            // stops it from overshooting. A raw value of 0 brings it back at the same rate.
            // Reversing from 0.9 towards -1 lands on -0.3 in that same frame, because the snap to
            // 0 comes first.
            const float step = kAxisSensitivity * unscaledDt;
            if (a.smooth < raw) a.smooth = std::min(raw, a.smooth + step);
            else if (a.smooth > raw) a.smooth = std::max(raw, a.smooth - step);
        }
    }
}

// --- Queries ---

namespace {
// A count and not a flag, so that scopes can nest: when an inner InterfaceRead ends, the outer one
// still applies.
int g_interfaceReads = 0;
}

Input::InterfaceRead::InterfaceRead() { ++g_interfaceReads; }
Input::InterfaceRead::~InterfaceRead() { --g_interfaceReads; }

bool Input::AtRest() { return Current().gameInputBlocked_ && g_interfaceReads == 0; }

bool Input::GetButton(Name b) {
    if (AtRest()) return false;
    // A name that was never registered is not found and reads as not held.
    const Named* x = Current().FindNamed(Current().buttons_, b);
    return x && x->held;
}
bool Input::GetButtonDown(Name b) {
    if (AtRest()) return false;
    const Named* x = Current().FindNamed(Current().buttons_, b);
    return x && x->down;
}
bool Input::GetButtonUp(Name b) {
    if (AtRest()) return false;
    const Named* x = Current().FindNamed(Current().buttons_, b);
    return x && x->up;
}
float Input::GetAxis(Name a) {
    if (AtRest()) return 0.0f;
    const Named* x = Current().FindNamed(Current().axes_, a);
    return x ? x->smooth : 0.0f;
}
float Input::GetAxisRaw(Name a) {
    if (AtRest()) return 0.0f;
    const Named* x = Current().FindNamed(Current().axes_, a);
    return x ? x->raw : 0.0f;
}
bool Input::GetKey(KeyCode k) { return !AtRest() && Current().keys_[std::size_t(K(k))].held; }
bool Input::GetKeyDown(KeyCode k) { return !AtRest() && Current().keys_[std::size_t(K(k))].down; }
bool Input::GetKeyUp(KeyCode k) { return !AtRest() && Current().keys_[std::size_t(K(k))].up; }
// Looks at keys, mouse buttons, pad buttons and touches that began this frame; a button fed by
// name does not count.
bool Input::anyKeyDown() {
    if (AtRest()) return false;
    const Input& in = Current();
    for (const Edges& e : in.keys_)
        if (e.down) return true;
    for (const Edges& e : in.mouse_)
        if (e.down) return true;
    for (const Edges& e : in.pad_)
        if (e.down) return true;
    for (const Touch& t : in.touches_)
        if (t.phase == TouchPhase::Began) return true;
    return false;
}
Vec2 Input::mousePosition() { return Current().pointer_; }
// The bounds are tested before the index, so a button number outside 0..2 reads as false.
bool Input::GetMouseButton(int b) { return !AtRest() && b >= 0 && b < 3 && Current().mouse_[std::size_t(b)].held; }
bool Input::GetMouseButtonDown(int b) { return !AtRest() && b >= 0 && b < 3 && Current().mouse_[std::size_t(b)].down; }
bool Input::GetMouseButtonUp(int b) { return !AtRest() && b >= 0 && b < 3 && Current().mouse_[std::size_t(b)].up; }
float Input::mouseScrollDelta() { return AtRest() ? 0.0f : Current().scroll_; }
int Input::touchCount() { return AtRest() ? 0 : int(Current().touches_.size()); }
Touch Input::GetTouch(int i) {
    const auto& t = Current().touches_;
    // A blocked or out-of-range read gives a default Touch, whose phase is Began, so touchCount is
    // what tells whether a touch exists.
    return !AtRest() && i >= 0 && i < int(t.size()) ? t[std::size_t(i)] : Touch{};
}
// Pointer and mouse button feeds set this flag, and nothing clears it afterwards.
bool Input::mousePresent() { return Current().mouseSeen_; }

}  // namespace Platform
