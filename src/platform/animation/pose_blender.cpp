/*
 * Mixes clips into one pose and writes it to the objects. Bind merges the tracks of several clips
 * into channels, one per path and property, and tells each clip which channels its tracks use. A
 * pose then takes Begin, which clears the channels, an Accumulate per clip, and Apply, which
 * writes the result. Weight short of 1 is filled up from the base, the value the object had before
 * Apply.
 */
#include "platform/animation/pose_blender.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/animation/animated_color.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace Platform {
namespace {

Vec4 ToVec4(Color c) { return Vec4(c.r, c.g, c.b, c.a); }
Color ToColor(Vec4 v) { return Color{v.x, v.y, v.z, v.w}; }

}  // namespace

std::vector<std::uint16_t> PoseBlender::Bind(const AnimationClip& clip) {
    std::vector<std::uint16_t> out;
    out.reserve(clip.tracks().size());
    for (const AnimationClip::Track& t : clip.tracks()) {
        std::size_t i = 0;
        while (i < channels_.size() && !(channels_[i].property == t.property && channels_[i].path == t.path)) ++i;
        if (i == channels_.size()) {
            Channel c;
            c.path = t.path;
            c.property = t.property;
            channels_.push_back(c);
        }
        // One clip with an unkeyed angle marks the channel for good; ReadBase then also fetches
        // the Euler angles that fill the gap.
        if (t.property == AnimatedProperty::Rotation)
            for (int k = 0; k < 3; ++k) channels_[i].partialRotation |= t.curves[std::size_t(k)].empty();
        // Pushed in track order, which Accumulate relies on to pair tracks with channels.
        out.push_back(std::uint16_t(i));
    }
    return out;
}

// Channel numbers stay as they are, so clips need no new Bind; only the objects are looked up
// again at the next Begin.
void PoseBlender::Unbind() {
    for (Channel& c : channels_) {
        c.target = nullptr;
        c.color = nullptr;
        c.resolved = false;
    }
}

void PoseBlender::Resolve(Channel& c, GameObject& root) {
    // Set before the search, so a path that fails is logged once and not tried again until Unbind.
    c.resolved = true;
    GameObject* target = c.path.empty() ? &root : root.Find(c.path);
    if (!target) {
        Log::Warning("Animation of " + root.Path() + " finds no child \"" + c.path + "\"");
        return;
    }
    if (c.property == AnimatedProperty::Color) {
        for (const auto& component : target->components())
            if (auto* colored = dynamic_cast<AnimatedColor*>(component.get())) {
                c.color = colored;
                break;
            }
        if (!c.color) {
            Log::Warning("Animation of " + root.Path() + " has a colour track but " + target->Path() +
                         " has nothing coloured");
            return;
        }
    }
    // Comes last, so a colour channel with nothing to tint keeps no target and is skipped from
    // then on.
    c.target = target;
}

void PoseBlender::Begin(GameObject& root) {
    for (Channel& c : channels_) {
        if (!c.resolved) Resolve(c, root);
        c.weight = 0;
        c.sum = Vec4(0);
        c.baseRead = false;
        // Fetched anew for each pose; Accumulate and Apply pass over a channel whose object is
        // null.
        c.object = c.target.Get();
    }
}

void PoseBlender::ReadBase(Channel& c) {
    c.baseRead = true;
    const GameObject& o = *c.object;
    switch (c.property) {
        case AnimatedProperty::Position: c.base = Vec4(o.localPosition(), 0); break;
        case AnimatedProperty::Rotation:
            c.baseRotation = o.localRotation();
            if (c.partialRotation) c.base = Vec4(o.localEulerAngles(), 0);
            break;
        case AnimatedProperty::Scale: c.base = Vec4(o.localScale(), 0); break;
        case AnimatedProperty::Color: c.base = ToVec4(c.color->animatedColor()); break;
    }
}

void PoseBlender::Accumulate(const AnimationClip& clip, const std::vector<std::uint16_t>& channels, float time,
                             float weight) {
    if (weight <= 0) return;
    const auto& tracks = clip.tracks();
    for (std::size_t t = 0; t < tracks.size() && t < channels.size(); ++t) {
        Channel& c = channels_[channels[t]];
        if (!c.object) continue;
        if (!c.baseRead) ReadBase(c);
        // Starting from the base keeps unkeyed components: with a base of (1, 2, 3) and only y
        // keyed, at 0.25, v is (1, 0.25, 3).
        Vec4 v = c.base;
        for (int k = 0; k < 4; ++k)
            if (!tracks[t].curves[std::size_t(k)].empty()) v[k] = tracks[t].curves[std::size_t(k)].Evaluate(time);
        if (c.property == AnimatedProperty::Rotation) {
            const Quat q = Euler(Vec3(v));
            if (c.weight == 0) {
                c.rotation = q;
            } else {
                // Running weighted mean: slerp towards each new pose by its share of the weight so far.
                const Quat aligned = glm::dot(c.rotation, q) < 0 ? -q : q;
                // After a pose of weight 0.75, one of 0.25 pulls the mean by 0.25 / 1 = 0.25.
                // c.weight must not yet include the new weight, so it is raised further down.
                c.rotation = glm::slerp(c.rotation, aligned, weight / (c.weight + weight));
            }
        } else {
            c.sum += v * weight;
        }
        c.weight += weight;
    }
}

void PoseBlender::Apply() {
    for (Channel& c : channels_) {
        GameObject* o = c.object;
        if (!o || c.weight <= 0) continue;
        const float w = c.weight;
        if (c.property == AnimatedProperty::Rotation) {
            Quat q = c.rotation;
            // q and -q are the same rotation; flipping the sign when the dot product is negative
            // makes the slerp take the shorter way.
            if (w < 1) q = glm::slerp(c.baseRotation, glm::dot(c.baseRotation, q) < 0 ? -q : q, w);
            o->SetLocalRotation(glm::normalize(q));
            continue;
        }
        // A value of 8 at weight 0.25 over a base of 4 gives 2 + 4 * 0.75 = 5. From a total of 1
        // upwards the base drops out and the sum is averaged.
        const Vec4 v = w < 1 ? c.sum + c.base * (1 - w) : c.sum / w;
        switch (c.property) {
            case AnimatedProperty::Position: o->SetLocalPosition(Vec3(v)); break;
            case AnimatedProperty::Scale: o->SetLocalScale(Vec3(v)); break;
            case AnimatedProperty::Color: c.color->SetAnimatedColor(ToColor(v)); break;
            case AnimatedProperty::Rotation: break;
        }
    }
}

}  // namespace Platform
