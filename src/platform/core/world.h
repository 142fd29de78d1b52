// The world: every live object (the running scene's, the persistent ones and the templates),
// generation-checked lookup, creation, template copies, deferred destruction, finding by tag,
// name and component class, and the per-frame hook lists the frame loop walks.
//
// Design: objects sit in a SlotTable (index + generation = ObjectRef); freed slots are reused
// with a new generation. Components with Update / LateUpdate / FixedUpdate are kept in one flat
// list per hook (swap-removed in O(1) through the index each component stores), so a frame visits
// only components that have work; a byte beside each entry says whether it runs now. Tags and
// classes keep their own lists for finding.
// Destruction marks objects; the end of the frame runs OnDisable / OnDestroy, cuts off their
// routines and frees them. While a scene builder runs, Awake is held back until the builder has
// set every field. Copies are made by the TemplateCopier (template_copy.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/name.h"
#include "platform/core/slot_table.h"
#include "platform/core/template_copy.h"

namespace Platform {

class GameObject;
class Component;
class ClassInfo;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The running engine's world (Engine::Current().world()).
    static World& Current();

    // A new active object at the origin, in the running scene (or under `parent`).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A new template root: held outside the running scene until copied.
    GameObject& CreateTemplate(std::string name);

    // Copies `original` (a template or a live object) with all children and components.
    // References inside the copied hierarchy point at the copy; others stay as they were.
    // The copy is in the running scene; Awake runs at once, Start before its first update.
    GameObject& Instantiate(const GameObject& original);
    GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation);
    GameObject& Instantiate(const GameObject& original, GameObject* parent);

    // Marks `object` and its children for destruction at the end of this frame (or after
    // `delaySeconds` of game time). Marking twice is harmless.
    void Destroy(GameObject& object, float delaySeconds = 0);
    // Keeps a root object alive across scene loads.
    void DontDestroyOnLoad(GameObject& object);

    GameObject* Lookup(std::uint32_t index, std::uint32_t generation) const {
        const std::unique_ptr<GameObject>* object = objects_.Find({index, generation});
        return object ? object->get() : nullptr;
    }

    // Finding, over the running scene and the persistent objects (active objects only).
    GameObject* FindWithTag(Name tag) const;
    void FindGameObjectsWithTag(Name tag, std::vector<GameObject*>& out) const;
    std::vector<GameObject*> FindGameObjectsWithTag(Name tag) const;
    GameObject* Find(std::string_view name) const;  // by object name, or a path "Root/Child"
    // Live components of exactly class `info` (active objects unless includeInactive).
    void FindComponents(const ClassInfo& info, std::vector<Component*>& out, bool includeInactive = false) const;
    // The first live component of exactly class `info`, or nullptr; allocates nothing.
    Component* FindComponent(const ClassInfo& info, bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    int liveObjects() const { return live_; }
    int peakObjects() const { return peak_; }
    // Root objects of the running scene and persistent ones (templates excluded).
    void Roots(std::vector<GameObject*>& out) const;

    // Scene building: Awake is deferred until EndBuild. Nested scopes are counted.
    void BeginBuild();
    void EndBuild();

    // Frame phases, called by the engine's frame loop.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void SetGameTime(double gameTime);  // the clock for delayed destruction
    void RunDelayedDestroys();
    void FlushDestroyed();
    // Destroys every object that is not persistent (a scene unload), at once.
    void UnloadSceneObjects();
    // Destroys everything, persistent objects too.
    void Clear();

private:
    friend class GameObject;
    friend class Component;
    friend class TemplateCopier;
    struct DelayedDestroy {
        ObjectRef object;
        double when;
    };

    GameObject& NewObject(std::string name);
    void OnComponentAttached(Component& c);
    void RefreshActive(GameObject& o, bool parentActive);
    void SetComponentState(Component& c, bool activeAndEnabled);
    void Awaken(Component& c);
    void Register(Component& c);
    void Unregister(Component& c);
    void MarkDestroy(GameObject& o);
    void FreeObject(GameObject& o);
    void IndexTag(GameObject& o);
    void UnindexTag(GameObject& o);
    void RunHook(int hook);
    void RefreshHookRuns(const Component& c);

    // New slots start at a generation different in every world, so that a reference kept from
    // an earlier world (a static one, across tests) finds nothing instead of a stranger.
    SlotTable<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> hookLists_[3];
    // Beside each hook list: whether its component runs now (active, enabled and started), so
    // the frame skips the switched-off ones without reading their memory.
    std::vector<std::uint8_t> hookRuns_[3];
    std::vector<std::vector<Component*>> byClass_;
    std::unordered_map<std::uint32_t, std::vector<ObjectRef>> byTag_;
    std::vector<Component*> startQueue_, startScratch_;
    std::vector<Component*> awakeQueue_;
    std::vector<ObjectRef> destroyQueue_, destroyScratch_;
    std::vector<GameObject*> freeScratch_;
    TemplateCopier copier_;
    std::vector<DelayedDestroy> delayed_;
    int buildDepth_ = 0;
    double gameTime_ = 0;
    int live_ = 0, peak_ = 0;
};

}  // namespace Platform

#include "platform/core/game_object.h"

namespace Platform {

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    return static_cast<T*>(FindComponent(T::StaticClass(), includeInactive));
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<Component*> found;
    FindComponents(T::StaticClass(), found, includeInactive);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(static_cast<T*>(c));
    return out;
}

}  // namespace Platform
