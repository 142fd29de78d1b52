/*
 * Carries objects and components from creation to release. Switching a component on or off goes
 * through SetComponentState, which calls Awake, OnEnable and OnDisable, updates the hook run bytes
 * and queues the first Start; RunStarts and RunHook then work from those lists. Components store
 * their places in the lists and queues, so a list and the stored places must change together.
 * Destroy only marks and queues, and FlushDestroyed later frees whole trees through FreeObject.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <cassert>

#include "platform/core/class_info.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace Platform {
namespace {
// Gives each world its starting generation: the first gets 0x9E3779B1, the second 0x3C6EF363 (the
// doubled value cut to 32 bits, lowest bit set).
std::uint32_t g_worldsMade = 0;

// Spread over the whole range (an odd multiplier visits every value), never 0.
std::uint32_t NextWorldGeneration() { return (++g_worldsMade * 0x9E3779B1u) | 1u; }
}  // namespace

World::World() : objects_(NextWorldGeneration()) {}

World::~World() { Clear(); }

GameObject& World::NewObject(std::string name) {
    const SlotHandle handle = objects_.Acquire();
    std::unique_ptr<GameObject>& object = objects_[handle.index];
    object.reset(new GameObject(*this, std::move(name)));
    object->index_ = handle.index;
    object->generation_ = handle.generation;
    ++live_;
    peak_ = std::max(peak_, live_);
    return *object;
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    GameObject& o = NewObject(std::move(name));
    if (parent) {
        // Objects built under a template count as template too, which keeps their components out
        // of the hook lists and searches.
        o.template_ = parent->template_;
        o.parent_ = parent->ref();
        parent->children_.push_back(o.ref());
        parent->MarkRestructured();
        // Set directly rather than through RefreshActive: the new object has no components to
        // switch on yet.
        o.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return o;
}

GameObject& World::CreateTemplate(std::string name) {
    GameObject& o = NewObject(std::move(name));
    // RefreshActive works out false for a template whatever its activeSelf_ says, so it stays off.
    o.template_ = true;
    o.activeInHierarchy_ = false;
    return o;
}

void World::OnComponentAttached(Component& c) {
    GameObject& o = *c.object_;
    if (o.template_) return;
    // Registered before it is switched on, so a search by class made in Awake already finds it.
    Register(c);
    if (o.activeInHierarchy_ && c.enabled_) SetComponentState(c, true);
}

void World::Register(Component& c) {
    const ClassInfo& info = c.Class();
    for (int h = 0; h < 3; ++h) {
        // Bit h of hooks stands for the hook RunHook calls h: 0 Update, 1 LateUpdate, 2
        // FixedUpdate. A class with hooks 5 goes into lists 0 and 2.
        if (info.hooks & (1 << h)) {
            c.hookIndex_[h] = std::int32_t(hookLists_[h].size());
            hookLists_[h].push_back(&c);
            hookRuns_[h].push_back(c.activeAndEnabled_ && c.started_);
        }
    }
    if (byClass_.size() <= info.id) byClass_.resize(info.id + 1);
    c.typeIndex_ = std::int32_t(byClass_[info.id].size());
    byClass_[info.id].push_back(&c);
}

void World::Unregister(Component& c) {
    for (int h = 0; h < 3; ++h) {
        std::int32_t& i = c.hookIndex_[h];
        // Negative means the component is not in this list, either because its class lacks the
        // hook or because it was never registered, as with a template's components.
        if (i < 0) continue;
        auto& list = hookLists_[h];
        auto& runs = hookRuns_[h];
        // The last entry fills the gap: taking B from [A, B, C, D] leaves [A, D, C], and D's
        // stored place becomes 1. The run byte moves along with it. When c is itself last, this
        // writes its own place back, so the -1 has to come afterwards.
        Component* last = list.back();
        list[std::size_t(i)] = last;
        runs[std::size_t(i)] = runs.back();
        last->hookIndex_[h] = i;
        list.pop_back();
        runs.pop_back();
        i = -1;
    }
    if (c.typeIndex_ >= 0) {
        auto& list = byClass_[c.Class().id];
        Component* last = list.back();
        list[std::size_t(c.typeIndex_)] = last;
        last->typeIndex_ = c.typeIndex_;
        list.pop_back();
        c.typeIndex_ = -1;
    }
    // The queues are cleared by place, not by search: freeing many objects stays linear.
    if (c.startIndex_ >= 0) {
        // Nulled rather than erased, since erasing would shift the places stored by the components
        // queued behind it.
        startQueue_[std::size_t(c.startIndex_)] = nullptr;
        c.startIndex_ = -1;
    }
    if (c.awakeIndex_ >= 0) {
        awakeQueue_[std::size_t(c.awakeIndex_)] = nullptr;
        c.awakeIndex_ = -1;
    }
}

void World::Awaken(Component& c) {
    // Set before the call, so that an Awake which toggles its own component does not start a
    // second Awake. FreeObject also reads it to decide whether OnDestroy is due.
    c.awoken_ = true;
    c.Awake();
}

void World::SetComponentState(Component& c, bool on) {
    if (on == c.activeAndEnabled_) return;
    c.object_->MarkRestructured();
    if (on) {
        if (!c.awoken_) {
            if (buildDepth_ > 0) {
                // Held back until the scene builder has set the fields; EndBuild enables it.
                if (c.awakeIndex_ < 0) {
                    c.awakeIndex_ = std::int32_t(awakeQueue_.size());
                    awakeQueue_.push_back(&c);
                }
                // activeAndEnabled_ is still false here, so the later call from EndBuild gets past
                // the check at the top.
                return;
            }
            Awaken(c);
            // Awake may have deactivated the object or disabled the component.
            if (!c.object_->activeInHierarchy_ || !c.enabled_ || c.activeAndEnabled_) return;
        }
        // Flag and run bytes change before OnEnable, so a repeated request from inside it returns
        // at once.
        c.activeAndEnabled_ = true;
        RefreshHookRuns(c);
        c.OnEnable();
        // startIndex_ allows one entry per component: switching off and on again before the next
        // RunStarts does not queue it twice.
        if (!c.started_ && c.startIndex_ < 0) {
            c.startIndex_ = std::int32_t(startQueue_.size());
            startQueue_.push_back(&c);
        }
    } else {
        c.activeAndEnabled_ = false;
        RefreshHookRuns(c);
        c.OnDisable();
    }
}

void World::RefreshActive(GameObject& o, bool parentActive) {
    const bool now = o.activeSelf_ && parentActive && !o.template_;
    // An unchanged object ends the walk, as its children depend on nothing else from above. If a
    // parent goes off while this child is already off by itself, the child's subtree is left
    // alone.
    if (now == o.activeInHierarchy_) return;
    o.activeInHierarchy_ = now;
    o.MarkRestructured();
    // Walked by index because the hooks may attach components and so move the vector's storage.
    // One attached meanwhile is already in the right state, and SetComponentState returns early
    // for it.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (!now) RoutineScheduler::Current().StopAll(&c);
        SetComponentState(c, now && c.enabled_);
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i)
        if (GameObject* child = o.children_[i].Get()) RefreshActive(*child, now);
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    // An inner scope only lowers the count; the outermost one wakes the components.
    if (--buildDepth_ > 0) return;
    std::vector<Component*> queue;
    // The depth is 0 now, so objects made by these Awakes wake at once instead of joining this
    // queue.
    queue.swap(awakeQueue_);
    // Cleared before the first Awake: the places refer to the swapped-out queue, and Unregister
    // would use them on the new one.
    for (Component* c : queue)
        if (c) c->awakeIndex_ = -1;
    for (Component* c : queue) {
        // An earlier Awake in this loop may have switched this component off and on, and so woken
        // it already.
        if (!c || c->awoken_) continue;
        Awaken(*c);
        if (c->object_->activeInHierarchy_ && c->enabled_) SetComponentState(*c, true);
    }
}

GameObject& World::Instantiate(const GameObject& original) {
    return Instantiate(original, nullptr);
}

GameObject& World::Instantiate(const GameObject& original, Vec3 position, Quat rotation) {
    GameObject& copy = Instantiate(original, nullptr);
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    return copy;
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
    GameObject& copy = copier_.Copy(*this, original, parent);
    if (!parent && original.parent()) {
        // A copy of a child keeps its world placement.
        copy.localPosition_ = original.position();
        copy.localRotation_ = original.rotation();
        copy.localScale_ = original.lossyScale();
        copy.MarkMoved();
    }
    // Outside a build scope, Awake and OnEnable run from here, so wiring and the placement above
    // must be finished first.
    RefreshActive(copy, parent ? parent->activeInHierarchy_ : true);
    return copy;
}

void World::Destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds > 0) {
        // At game time 10, a delay of 2.5 falls due at 12.5. Held as a reference, so an object
        // freed sooner is simply not found.
        delayed_.push_back({object.ref(), gameTime_ + delaySeconds});
        return;
    }
    MarkDestroy(object);
}

void World::MarkDestroy(GameObject& o) {
    if (o.destroyPending_) return;
    o.destroyPending_ = true;
    // Only the top object is queued, since FreeObject gathers the tree below it.
    destroyQueue_.push_back(o.ref());
    for (const ObjectRef& r : o.children_)
        if (GameObject* child = r.Get()) child->destroyPending_ = true;
}

// The root carries the mark because UnloadSceneObjects tests roots alone and frees or keeps their
// trees whole.
void World::DontDestroyOnLoad(GameObject& object) { object.root().persistent_ = true; }

void World::SetGameTime(double gameTime) { gameTime_ = gameTime; }

void World::RunDelayedDestroys() {
    if (delayed_.empty()) return;
    // Entries not yet due are moved to the front in place. With due times 3, 5 and 4 at game time
    // 4, just the 5 stays and the list shrinks to one.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < delayed_.size(); ++i) {
        DelayedDestroy d = delayed_[i];
        GameObject* o = d.object.Get();
        if (!o) continue;
        if (d.when <= gameTime_)
            MarkDestroy(*o);
        else
            delayed_[kept++] = d;
    }
    delayed_.resize(kept);
}

namespace {
// Changes no state: it lists the tree's objects, each parent before its children.
void DisableTree(GameObject& o, std::vector<GameObject*>& order) {
    order.push_back(&o);
    for (const ObjectRef& r : o.children())
        if (GameObject* child = r.Get()) DisableTree(*child, order);
}
}  // namespace

// Works in whole-tree phases: OnDisable everywhere, then OnDestroy everywhere, then release, so
// the hooks can still reach the other objects of the tree. The scratch list is shared, so this
// must not be entered again from a hook; Destroy only queues.
void World::FreeObject(GameObject& root) {
    std::vector<GameObject*>& tree = freeScratch_;
    tree.clear();
    DisableTree(root, tree);
    for (GameObject* o : tree) {
        // Keeps a Destroy call from a hook from queueing an object that is already being freed.
        o->destroyPending_ = true;
        if (o->activeInHierarchy_) {
            o->activeInHierarchy_ = false;
            for (auto& c : o->components_) SetComponentState(*c, false);
        }
    }
    RoutineScheduler& routines = RoutineScheduler::Current();
    for (GameObject* o : tree) {
        for (auto& c : o->components_) {
            routines.StopAll(c.get());
            // A component that never woke, such as one on a template, gets no OnDestroy.
            if (c->awoken_) c->OnDestroy();
            routines.StopAll(c.get());  // OnDestroy may have started one
        }
    }
    if (GameObject* parent = root.parent()) {
        parent->MarkRestructured();
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), root.ref()), siblings.end());
    }
    // Backwards through the list, so children go before their parents.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* o = *it;
        for (auto& c : o->components_) Unregister(*c);
        UnindexTag(*o);
        const std::uint32_t index = o->index_;
        // Released before the reset, so references are stale by the time destructors run. Release
        // leaves the value in the slot, hence the explicit reset.
        objects_.Release(index);
        --live_;
        objects_[index].reset();
    }
    tree.clear();
}

void World::FlushDestroyed() {
    // OnDestroy may destroy more; those are freed in the next pass. Both lists keep their capacity.
    while (!destroyQueue_.empty()) {
        // Swapped out first, because the hooks run below may push onto destroyQueue_.
        destroyScratch_.swap(destroyQueue_);
        for (const ObjectRef& r : destroyScratch_)
            if (GameObject* o = r.Get()) FreeObject(*o);
        destroyScratch_.clear();
    }
}

void World::UnloadSceneObjects() {
    std::vector<GameObject*> roots;
    // Templates are not exempt: a root template goes too unless it is persistent.
    for (std::uint32_t i = 1; i < objects_.capacity(); ++i)
        if (GameObject* o = objects_[i].get(); o && !o->parent_.Get() && !o->persistent_) roots.push_back(o);
    std::vector<ObjectRef> refs;
    for (GameObject* o : roots) refs.push_back(o->ref());
    for (const ObjectRef& r : refs)
        if (GameObject* o = r.Get()) FreeObject(*o);
    delayed_.clear();
    // Entries nulled by Unregister are squeezed out and the rest renumbered: [A, null, B] becomes
    // [A, B], with B's place going from 2 to 1.
    startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), nullptr), startQueue_.end());
    for (std::size_t i = 0; i < startQueue_.size(); ++i) startQueue_[i]->startIndex_ = std::int32_t(i);
}

void World::Clear() {
    for (std::uint32_t i = 1; i < objects_.capacity(); ++i)
        if (GameObject* o = objects_[i].get()) o->persistent_ = false;
    UnloadSceneObjects();
    // Drains what was queued earlier or by the hooks during the unload.
    FlushDestroyed();
}

void World::UnindexTag(GameObject& o) {
    if (o.tagIndex_ < 0) return;
    // The list is chosen by the current tag, so an object must be unindexed before its tag
    // changes.
    auto& list = byTag_[o.tag_.id()];
    const ObjectRef last = list.back();
    list[std::size_t(o.tagIndex_)] = last;
    if (GameObject* moved = Lookup(last.index(), last.generation())) moved->tagIndex_ = o.tagIndex_;
    list.pop_back();
    o.tagIndex_ = -1;
}

void World::IndexTag(GameObject& o) {
    // A place of 0 or more means it is already listed; templates and untagged objects are kept
    // out.
    if (o.tagIndex_ >= 0 || o.template_ || o.tag_.empty()) return;
    auto& list = byTag_[o.tag_.id()];
    o.tagIndex_ = std::int32_t(list.size());
    list.push_back(o.ref());
}

GameObject* World::FindWithTag(Name tag) const {
    auto it = byTag_.find(tag.id());
    if (it == byTag_.end()) return nullptr;
    // With several matches the first in the list wins, which need not be the oldest, since
    // UnindexTag moves the last entry into gaps.
    for (const ObjectRef& r : it->second)
        if (GameObject* o = r.Get(); o && o->activeInHierarchy_) return o;
    return nullptr;
}

void World::FindGameObjectsWithTag(Name tag, std::vector<GameObject*>& out) const {
    out.clear();
    auto it = byTag_.find(tag.id());
    if (it == byTag_.end()) return;
    for (const ObjectRef& r : it->second)
        if (GameObject* o = r.Get(); o && o->activeInHierarchy_) out.push_back(o);
}

std::vector<GameObject*> World::FindGameObjectsWithTag(Name tag) const {
    std::vector<GameObject*> out;
    FindGameObjectsWithTag(tag, out);
    return out;
}

GameObject* World::Find(std::string_view name) const {
    // "Menu/Panel/Title" gives the head "Menu" and leaves "Panel/Title" to that object's own Find.
    // Without a slash the head is the whole name. The head may match an object at any depth, and
    // when the rest is not found below it the search goes on to the next match.
    const std::size_t slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    for (std::uint32_t i = 1; i < objects_.capacity(); ++i) {
        GameObject* o = objects_[i].get();
        if (!o || o->template_ || !o->activeInHierarchy_ || o->name_ != head) continue;
        if (slash == std::string_view::npos) return o;
        if (GameObject* child = o->Find(name.substr(slash + 1))) return child;
    }
    return nullptr;
}

Component* World::FindComponent(const ClassInfo& info, bool includeInactive) const {
    // An id past the end means that no component of this class has been registered in this world.
    if (info.id >= byClass_.size()) return nullptr;
    for (Component* c : byClass_[info.id])
        if (includeInactive || c->object_->activeInHierarchy_) return c;
    return nullptr;
}

void World::FindComponents(const ClassInfo& info, std::vector<Component*>& out, bool includeInactive) const {
    out.clear();
    if (info.id >= byClass_.size()) return;
    for (Component* c : byClass_[info.id])
        if (includeInactive || c->object_->activeInHierarchy_) out.push_back(c);
}

void World::Roots(std::vector<GameObject*>& out) const {
    out.clear();
    for (std::uint32_t i = 1; i < objects_.capacity(); ++i)
        if (GameObject* o = objects_[i].get(); o && !o->template_ && !o->parent_.Get()) out.push_back(o);
}

void World::RunStarts() {
    if (startQueue_.empty()) return;
    // Components queued during a Start land in the other list and wait for the next RunStarts.
    startScratch_.swap(startQueue_);
    for (Component* c : startScratch_)
        if (c) c->startIndex_ = -1;
    for (Component* c : startScratch_) {
        if (!c) continue;
        if (c->started_ || !c->activeAndEnabled_) continue;  // queued again when it is enabled
        // Set before the refresh, which needs it to turn the run bytes on; Start may then switch
        // the component off again.
        c->started_ = true;
        RefreshHookRuns(*c);
        c->Start();
    }
    startScratch_.clear();
}

// Must follow each change to activeAndEnabled_ or started_, because RunHook reads just the byte.
void World::RefreshHookRuns(const Component& c) {
    for (int h = 0; h < 3; ++h)
        if (c.hookIndex_[h] >= 0) hookRuns_[h][std::size_t(c.hookIndex_[h])] = c.activeAndEnabled_ && c.started_;
}

void World::RunHook(int hook) {
    const auto& list = hookLists_[hook];
    const auto& runs = hookRuns_[hook];
    // Components added during the walk are not started yet and are skipped; nothing is removed
    // before the end of the frame, so indices stay valid.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Read when its turn comes, so a component switched off by an earlier one is skipped in
        // this same walk.
        if (!runs[i]) continue;
        Component* c = list[i];
        switch (hook) {
            case 0: c->Update(); break;
            case 1: c->LateUpdate(); break;
            default: c->FixedUpdate(); break;
        }
    }
}

void World::RunUpdate() { RunHook(0); }
void World::RunLateUpdate() { RunHook(1); }
void World::RunFixedUpdate() { RunHook(2); }

}  // namespace Platform
