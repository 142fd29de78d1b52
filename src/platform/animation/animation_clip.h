// A clip of the legacy clip animation: a name, a length, a wrap mode and keyed tracks that move an
// object (or a child found by path, such as "Model/Head") in local position, rotation and scale,
// and tint its colour. Rotation is keyed as Euler angles in degrees, so a track may turn past 360.
//
// Authoring in code, one track per property and object:
//
//   AnimationClip& hop = Resources::Make<AnimationClip>("lanes/Hop", [](AnimationClip& c) {
//       c.PositionKeys("Model").Key(0, {0, 0, 0}).Key(0.15f, {0, 0.5f, 0}).Key(0.3f, {0, 0, 0}).Smooth();
//       c.ScaleKeys("Model").Key(0, Vec3(1)).Key(0.3f, Vec3(1));
//   });
//   spin.wrapMode = WrapMode::Loop;
//   spin.RotationKeys().Key(0, {0, 0, 0}).Key(1, {0, 360, 0});
//   flash.ColorKeys().Key(0, Color{1, 1, 1, 1}).Key(0.5f, Color{1, 0, 0, 1});
//   bob.Curve("", AnimatedProperty::Position, 1).AddKey(0.5f, 0.25f);   // y alone
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/animation/animation_curve.h"
#include "platform/core/math.h"
#include "platform/resources/asset.h"

namespace Platform {

enum class WrapMode {
    Default,       // on a clip: the Animation component's mode; on the component: Once
    Once,          // stops at the end (or at the start when playing backwards)
    Loop,          // starts over at the end
    PingPong,      // runs forwards, then backwards, and so on
    ClampForever,  // holds the last pose and keeps playing
};

// What a track animates. Components: x, y, z (Euler degrees for rotation); r, g, b, a for colour.
enum class AnimatedProperty { Position, Rotation, Scale, Color };

class AnimationClip : public Asset {
public:
    struct Track {
        std::string path;  // child path from the animated object; empty: the object itself
        AnimatedProperty property;
        std::array<AnimationCurve, 4> curves;  // an empty curve leaves that component alone
    };

    // Keys of one track, chained.
    class TrackKeys {
    public:
        TrackKeys& Key(float time, Vec3 value);   // x, y, z
        TrackKeys& Key(float time, Color value);  // r, g, b, a
        TrackKeys& Smooth();                      // every component eases through its keys
        TrackKeys& Linear();

    private:
        friend class AnimationClip;
        TrackKeys(AnimationClip& clip, std::size_t track) : clip_(clip), track_(track) {}
        AnimationClip& clip_;
        std::size_t track_;
    };

    WrapMode wrapMode = WrapMode::Default;

    // The length set by SetLength, else the time of the last key.
    float length() const;
    void SetLength(float seconds);

    TrackKeys PositionKeys(const std::string& path = "");
    TrackKeys RotationKeys(const std::string& path = "");
    TrackKeys ScaleKeys(const std::string& path = "");
    TrackKeys ColorKeys(const std::string& path = "");
    // The curve of one component of a property (0..2, or 0..3 for colour), to key it alone.
    AnimationCurve& Curve(const std::string& path, AnimatedProperty property, int component);

    const std::vector<Track>& tracks() const { return tracks_; }

private:
    std::size_t TrackFor(const std::string& path, AnimatedProperty property);
    std::vector<Track> tracks_;
    float length_ = -1;  // negative: from the keys
};

}  // namespace Platform
