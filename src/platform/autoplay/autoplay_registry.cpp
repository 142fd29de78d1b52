#include "platform/autoplay/autoplay_registry.h"

#include <map>

namespace Platform {
namespace {

// Built on first use: registrations run from static initialisers in any order.
std::map<std::string, AutoplayFactory, std::less<>>& Factories() {
    static std::map<std::string, AutoplayFactory, std::less<>> factories;
    return factories;
}

}  // namespace

void AutoplayRegistry::Register(std::string sceneName, AutoplayFactory factory) {
    Factories()[std::move(sceneName)] = factory;
}

AutoplayFactory AutoplayRegistry::Find(std::string_view sceneName) {
    auto& f = Factories();
    auto it = f.find(sceneName);
    return it == f.end() ? nullptr : it->second;
}

}  // namespace Platform
