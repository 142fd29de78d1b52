#include "app/script_player.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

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

// Presses the button at the event's object path as a click on it would.
void Click(const ScriptEvent& e, Platform::World& world) {
    Platform::GameObject* object = world.Find(e.name);
    Platform::Button* button = object ? object->GetComponent<Platform::Button>() : nullptr;
    if (!button) Platform::Log::Error(Where(e) + "no button at \"" + e.name + "\" to click");
    else if (!button->Press()) Platform::Log::Warning(Where(e) + "button \"" + e.name + "\" is not interactable");
}

}  // namespace

void ScriptPlayer::FeedUntil(double time, Platform::Engine& engine, Platform::Input& input) {
    while (next_ < events_.size() && events_[next_].time <= time + kTimeSlack) Feed(events_[next_++], engine, input);
}

void ScriptPlayer::Feed(const ScriptEvent& e, Platform::Engine& engine, Platform::Input& input) {
    switch (e.verb) {
        case ScriptVerb::Key: input.FeedKey(e.key, e.down); break;
        case ScriptVerb::Button: input.FeedButton(Platform::Name(e.name), e.down); break;
        case ScriptVerb::Axis: input.FeedAxis(Platform::Name(e.name), e.value); break;
        case ScriptVerb::Pointer: input.FeedPointer(e.position); break;
        case ScriptVerb::Mouse: input.FeedMouseButton(e.index, e.down); break;
        case ScriptVerb::Touch:
            input.FeedTouch(e.index, e.phase, e.position);
            input.FeedPointer(e.position);
            break;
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
    }
}

}  // namespace App
