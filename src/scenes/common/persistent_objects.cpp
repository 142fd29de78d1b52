/*
 * Keeps a sorted list of makers, filled by static Registration objects, and before a scene loads
 * runs those whose object is not alive.
 */
#include "scenes/common/persistent_objects.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Scenes::PersistentObjects {

using namespace Platform;

namespace {

struct Entry {
    std::string name;
    int order;
    Maker make;
    ObjectRef made;  // reads none once destroyed, or in a later engine's world
};

// A function-local static, built on first use, because registrations in other files may run before
// this file's own statics are ready.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

Registration::Registration(const char* name, int order, Maker make) {
    std::vector<Entry>& entries = Entries();
    entries.push_back(Entry{name, order, make, {}});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Breaking ties by name keeps the order independent of which file's statics ran first.
        return a.order != b.order ? a.order < b.order : a.name < b.name;
    });
}

void Ensure(SceneContext& scene) {
    for (Entry& e : Entries()) {
        if (e.made) continue;
        GameObject& object = e.make(scene.world);
        scene.world.DontDestroyOnLoad(object);
        // This reference is what makes the next Ensure skip the entry while the object lives.
        e.made = object.ref();
    }
}

void Install(Engine& engine) { engine.SetScenePrelude(&Ensure); }

}  // namespace Scenes::PersistentObjects
