#include "app/script_player.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

namespace App {
namespace {

// Script times are written as decimals; a frame whose clock is a rounding error short of an
// event's time still takes it.
constexpr double kTimeSlack = 1e-7;

Platform::GameObject* FindByTagOrName(Platform::World& world, const std::string& key) {
    if (const Platform::Name tag = Platform::Name::Find(key); !tag.empty())
        if (Platform::GameObject* o = world.FindWithTag(tag)) return o;
    return world.Find(key);
}

std::string Where(const ScriptEvent& e) { return "input script line " + std::to_string(e.line) + ": "; }

// Whether the object is on screen as far as its canvases go: a switched-off canvas (a closed
// shop) hides its buttons from the player, although they stay active.
bool OnShownCanvas(const Platform::GameObject& object) {
    for (const Platform::GameObject* o = &object; o; o = o->parent())
        if (const auto* canvas = o->GetComponent<Platform::Canvas>(); canvas && !canvas->enabled()) return false;
    return true;
}

// True when a screen over everything (an ad) has the input and `object` is not on it.
bool Covered(const Platform::GameObject& object) {
    const Platform::UiSystem* ui = Platform::UiSystem::Current();
    const Platform::GameObject* modal = ui ? ui->modal() : nullptr;
    return modal && &object != modal && !object.IsChildOf(*modal);
}

// Presses the button at the event's object path as a click on it would, and only what a player
// could press: an active, shown, interactable button that no screen over everything (an ad)
// covers.
void Click(const ScriptEvent& e, Platform::World& world) {
    Platform::GameObject* object = world.Find(e.name);
    Platform::Button* button = object ? object->GetComponent<Platform::Button>() : nullptr;
    if (!button) Platform::Log::Error(Where(e) + "no button at \"" + e.name + "\" to click");
    else if (!OnShownCanvas(*object)) Platform::Log::Warning(Where(e) + "button \"" + e.name + "\" is not shown");
    else if (Covered(*object)) Platform::Log::Warning(Where(e) + "button \"" + e.name + "\" is covered by the ad on screen");
    else if (!button->Press()) Platform::Log::Warning(Where(e) + "button \"" + e.name + "\" is not interactable");
}

}  // namespace

void ScriptPlayer::FeedUntil(std::int64_t frame, double time, Platform::Engine& engine, Platform::Input& input) {
    while (nextFramed_ < framed_.size() && framed_[nextFramed_].frame <= frame)
        Feed(framed_[nextFramed_++], engine, input);
    while (next_ < events_.size() && events_[next_].time <= time + kTimeSlack) Feed(events_[next_++], engine, input);
}

std::optional<float> ScriptPlayer::StepOf(std::int64_t frame) {
    while (run_ < steps_.size() && steps_[run_].first + steps_[run_].count <= frame) ++run_;
    if (run_ == steps_.size() || frame < steps_[run_].first) return std::nullopt;
    return steps_[run_].seconds;
}

void ScriptPlayer::Feed(const ScriptEvent& e, Platform::Engine& engine, Platform::Input& input) {
    if (onCommand_ && (e.verb == ScriptVerb::Click || e.verb == ScriptVerb::Send || e.verb == ScriptVerb::Load))
        onCommand_(e);
    switch (e.verb) {
        case ScriptVerb::Key: input.FeedKey(e.key, e.down); break;
        case ScriptVerb::Button: input.FeedButton(Platform::Name(e.name), e.down); break;
        case ScriptVerb::Axis: input.FeedAxis(Platform::Name(e.name), e.value); break;
        case ScriptVerb::Pointer: input.FeedPointer(e.position); break;
        case ScriptVerb::Mouse: input.FeedMouseButton(e.index, e.down); break;
        case ScriptVerb::Scroll: input.FeedScroll(e.value); break;
        case ScriptVerb::Touch:
            input.FeedTouch(e.index, e.phase, e.position);
            input.FeedPointer(e.position);
            break;
        case ScriptVerb::Finger: input.FeedTouch(e.index, e.phase, e.position); break;
        case ScriptVerb::Pad: input.FeedPadButton(e.padButton, e.down); break;
        case ScriptVerb::Stick: input.FeedPadStick(e.position); break;
        case ScriptVerb::Release: input.ReleaseAll(); break;
        case ScriptVerb::Screen: Platform::Screen::SetSize(int(e.position.x), int(e.position.y)); break;
        case ScriptVerb::Click: Click(e, engine.world()); break;
        case ScriptVerb::Send: {
            Platform::GameObject* target = FindByTagOrName(engine.world(), e.name);
            if (!target) {
                Platform::Log::Error(Where(e) + "no object with tag or name \"" + e.name + "\" for " + e.message);
                break;
            }
            Platform::Arg arg;
            if (auto* i = std::get_if<int>(&e.arg)) arg = Platform::Arg(*i);
            else if (auto* f = std::get_if<float>(&e.arg)) arg = Platform::Arg(*f);
            else if (auto* s = std::get_if<std::string>(&e.arg)) arg = Platform::Arg(*s);
            target->SendMessage(Platform::Name(e.message), arg, Platform::SendMode::RequireReceiver);
            break;
        }
        case ScriptVerb::Load: engine.LoadScene(e.name); break;
        case ScriptVerb::Quit: engine.Quit(); break;
        case ScriptVerb::Step: break;
    }
}

}  // namespace App
