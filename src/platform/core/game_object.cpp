/*
 * Holds the object side of the scene tree: placement relative to a parent, links between parents
 * and children, and delivery of messages and events to components. Links between objects are
 * references looked up in the world at each use, so a freed object reads as null instead of
 * dangling. World-space placement is worked out by recursion up the parent chain, which therefore
 * must never form a loop. Tag, activity and component changes are passed on to the world, which
 * keeps its own records of them. Messages go through the class descriptions, while trigger and
 * pointer events call the virtual hooks directly.
 */
#include "platform/core/game_object.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/log.h"

namespace Platform {

ObjectRef::ObjectRef(const GameObject* object) {
    if (object) *this = object->ref();
}

GameObject* ObjectRef::Get() const {
    // Generation 0 refers to nothing and is answered before World::Current(), so an empty
    // reference can be read with no engine running.
    if (generation_ == 0) return nullptr;
    GameObject* o = World::Current().Lookup(index_, generation_);
    return o;
}

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(Name tag) {
    if (tag == tag_) return;
    // The world is given only the object, so it has to be called while tag_ still holds the old
    // tag, and again once the new one is set.
    world_->UnindexTag(*this);
    tag_ = tag;
    world_->IndexTag(*this);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    GameObject* p = parent();
    // Being active in the hierarchy needs the parent's activity too; a root counts as having an
    // active parent.
    world_->RefreshActive(*this, p ? p->activeInHierarchy_ : true);
}

// The parent may have been freed (its reference then finds nothing): the object is then placed
// as a root.
Vec3 GameObject::PositionUnderParent() const {
    GameObject* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void GameObject::SetPositionUnderParent(Vec3 pos) {
    GameObject* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(pos) : pos;
}

Quat GameObject::RotationUnderParent() const {
    GameObject* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void GameObject::SetRotationUnderParent(Quat q) {
    GameObject* p = parent();
    // Solves parent * local = q for local. Normalizing keeps rounding errors from building up over
    // repeated sets.
    localRotation_ = p ? glm::normalize(glm::inverse(p->rotation()) * q) : q;
}

// Multiplies scales axis by axis and ignores rotation: a parent at (2,1,1) and a local scale of
// (3,1,1) give (6,1,1).
Vec3 GameObject::LossyScaleUnderParent() const {
    GameObject* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

Mat4 GameObject::localToWorld() const {
    Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1), localScale_);
    GameObject* p = parent();
    return p ? p->localToWorld() * local : local;
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
    GameObject* p = parent();
    // Scale, then rotation, then offset, the same order as the matrix in localToWorld. Unrotated
    // at x = 1 with scale 2, local x = 3 becomes 2 * 3 + 1 = 7.
    const Vec3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
    return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint from the outermost parent inwards: with offset 1 and scale 2, 7 becomes (7
// - 1) / 2 = 3. An axis scaled to 0 gives 0 instead of infinity or NaN.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    GameObject* p = parent();
    const Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    const Vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    auto safeDiv = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

void GameObject::Translate(Vec3 delta, bool worldSpace) {
    // A local delta is turned by the object's world rotation but not scaled, so its length stays
    // in world units.
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void GameObject::Rotate(Vec3 eulerDeg) { SetLocalRotation(glm::normalize(localRotation_ * Euler(eulerDeg))); }

void GameObject::LookAt(Vec3 worldPoint, Vec3 upHint) {
    const Vec3 d = worldPoint - position();
    // A point at the object's own position gives no direction to face, so the rotation is kept.
    if (glm::length(d) < 1e-6f) return;
    SetRotation(LookRotation(d, upHint));
}

void GameObject::SetParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent()) return;
    // Starts at newParent itself, so parenting an object to itself is refused as well.
    for (GameObject* p = newParent; p; p = p->parent())
        if (p == this) return;  // would make a cycle
    // Read under the old parent; once parent_ changes, these would give the pose under the new
    // one.
    const Vec3 pos = position();
    const Quat rot = rotation();
    const Vec3 scale = lossyScale();
    if (GameObject* old = parent()) {
        old->MarkRestructured();
        auto& siblings = old->children_;
        for (auto it = siblings.begin(); it != siblings.end(); ++it)
            if (*it == ref()) {
                siblings.erase(it);
                break;
            }
    }
    parent_ = newParent ? newParent->ref() : ObjectRef();
    MarkMoved();
    if (newParent) {
        newParent->children_.push_back(ref());
        newParent->MarkRestructured();
    }
    if (keepWorld) {
        SetPosition(pos);
        SetRotation(rot);
        const Vec3 ps = newParent ? newParent->lossyScale() : Vec3(1);
        // World scale 6 under a parent of scale 2 becomes local 3. Where the parent's axis is 0 no
        // local value can restore it, so the world scale is stored as it is.
        SetLocalScale({ps.x ? scale.x / ps.x : scale.x, ps.y ? scale.y / ps.y : scale.y, ps.z ? scale.z / ps.z : scale.z});
    }
    world_->RefreshActive(*this, newParent ? newParent->activeInHierarchy_ : true);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return children_[std::size_t(index)].Get();
}

// Descends one name per level, taking the first child that matches and never going back to try a
// sibling of the same name. An empty path gives this object, and inactive children are found too.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const ObjectRef& r : at->children_) {
            const GameObject* c = r.Get();
            if (c && c->name_ == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (GameObject* p = o->parent()) o = p;
    return *o;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// Compares the described name only, so a base class's name does not find a derived component that
// describes itself.
Component* GameObject::GetComponent(Name className) const {
    for (const auto& c : components_)
        if (c->Class().name == className) return c.get();
    return nullptr;
}

void GameObject::AttachComponent(Component* c) {
    c->object_ = this;
    // Taken before the append, so the slot equals the component's index. The world is told last,
    // when owner and slot are already set.
    c->slot_ = std::uint32_t(components_.size());
    components_.emplace_back(c);
    MarkRestructured();
    world_->OnComponentAttached(*c);
}

// The game's components take a message first; the engine's answer it only where none of the
// game's does (see ClassBuilder::EngineComponent).
int GameObject::Deliver(Name op, const Arg& arg) {
    if (!activeInHierarchy_) return 0;
    const int received = DeliverTo(op, arg, false);
    return received > 0 ? received : DeliverTo(op, arg, true);
}

// Counts the components that have the operation. Disabled components receive messages too, unlike
// the trigger and pointer events below.
int GameObject::DeliverTo(Name op, const Arg& arg, bool engineComponents) {
    int received = 0;
    // Index loop: an operation may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        const ClassInfo& info = c->Class();
        if (info.engineComponent != engineComponents) continue;
        if (const OpInfo* found = info.FindOp(op)) {
            ++received;
            found->invoke(*c, *found, arg);
        }
    }
    return received;
}

static void ReportNoReceiver(const GameObject& target, Name op, const Arg& arg) {
    std::string line = "SendMessage " + op.str() + " has no receiver on \"" + target.Path() + "\"";
    if (!arg.empty()) line += " (argument " + arg.ToString() + ")";
    Log::Error(line);
}

void GameObject::SendMessage(Name op, const Arg& arg, SendMode mode) {
    const int received = Deliver(op, arg);
    if (received == 0 && mode == SendMode::RequireReceiver) ReportNoReceiver(*this, op, arg);
}

void GameObject::SendMessageUpwards(Name op, const Arg& arg, SendMode mode) {
    int received = 0;
    const ObjectRef self = ref();
    for (ObjectRef at = self; GameObject* o = at.Get();) {
        received += o->Deliver(op, arg);
        // Read after delivery, so an operation that reparents the object redirects the rest of the
        // walk. An inactive object adds 0 but does not end it.
        at = o->parent_;
    }
    if (received == 0 && mode == SendMode::RequireReceiver)
        if (GameObject* o = self.Get()) ReportNoReceiver(*o, op, arg);
}

void GameObject::CollectDownwards(Name op, const Arg& arg, int& received) {
    const ObjectRef self = ref();
    received += Deliver(op, arg);
    // Looked up again because the operation just run may have changed what exists.
    GameObject* o = self.Get();
    if (!o) return;
    for (std::size_t i = 0; i < o->children_.size(); ++i)
        if (GameObject* child = o->children_[i].Get()) child->CollectDownwards(op, arg, received);
}

void GameObject::BroadcastMessage(Name op, const Arg& arg, SendMode mode) {
    int received = 0;
    CollectDownwards(op, arg, received);
    // Reported once, for the object the broadcast started at, and only if nothing in its whole
    // subtree took the message.
    if (received == 0 && mode == SendMode::RequireReceiver) ReportNoReceiver(*this, op, arg);
}

void GameObject::NotifyTriggerEnter(GameObject& other) {
    if (!activeInHierarchy_) return;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // Tested right before each call, so a component disabled by an earlier one's handler is
        // skipped.
        if (c->isActiveAndEnabled()) c->OnTriggerEnter(other);
    }
}

void GameObject::NotifyPointerDown() {
    if (!activeInHierarchy_) return;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->isActiveAndEnabled()) c->OnPointerDown();
    }
}

// Names run from the root down, as in "Level/Door/Handle", with no leading slash.
std::string GameObject::Path() const {
    GameObject* p = parent();
    return p ? p->Path() + "/" + name_ : name_;
}

}  // namespace Platform
