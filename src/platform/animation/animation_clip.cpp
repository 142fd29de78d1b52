/*
 * Stores keyframes as tracks, one per pair of object path and property, each with a curve per
 * component. PositionKeys and its siblings find or create a track and return a TrackKeys, whose
 * chained calls fill the curves.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace Platform {

float AnimationClip::length() const {
    // A negative length_ means none was set, so the length is the latest end among the curves, or
    // 0 without any.
    if (length_ >= 0) return length_;
    float end = 0;
    for (const Track& t : tracks_)
        for (const AnimationCurve& c : t.curves) end = std::max(end, c.endTime());
    return end;
}

// Infinity and NaN bring back the derived length, while a negative value fixes the length at 0.
void AnimationClip::SetLength(float seconds) { length_ = std::isfinite(seconds) ? std::max(seconds, 0.0f) : -1.0f; }

// Returns an index rather than a pointer, as TrackKeys keeps it while further tracks may be
// appended.
std::size_t AnimationClip::TrackFor(const std::string& path, AnimatedProperty property) {
    for (std::size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i].property == property && tracks_[i].path == path) return i;
    tracks_.push_back(Track{path, property, {}});
    return tracks_.size() - 1;
}

AnimationClip::TrackKeys AnimationClip::PositionKeys(const std::string& path) {
    return TrackKeys(*this, TrackFor(path, AnimatedProperty::Position));
}
AnimationClip::TrackKeys AnimationClip::RotationKeys(const std::string& path) {
    return TrackKeys(*this, TrackFor(path, AnimatedProperty::Rotation));
}
AnimationClip::TrackKeys AnimationClip::ScaleKeys(const std::string& path) {
    return TrackKeys(*this, TrackFor(path, AnimatedProperty::Scale));
}
AnimationClip::TrackKeys AnimationClip::ColorKeys(const std::string& path) {
    return TrackKeys(*this, TrackFor(path, AnimatedProperty::Color));
}

AnimationCurve& AnimationClip::Curve(const std::string& path, AnimatedProperty property, int component) {
    // Out-of-range components are clamped: 7 gives curve 2 for a position and curve 3, alpha, for
    // a colour.
    const int last = property == AnimatedProperty::Color ? 3 : 2;
    return tracks_[TrackFor(path, property)].curves[std::size_t(std::clamp(component, 0, last))];
}

AnimationClip::TrackKeys& AnimationClip::TrackKeys::Key(float time, Vec3 value) {
    auto& curves = clip_.tracks_[track_].curves;
    for (int i = 0; i < 3; ++i) curves[std::size_t(i)].AddKey(time, value[i]);
    return *this;
}

AnimationClip::TrackKeys& AnimationClip::TrackKeys::Key(float time, Color value) {
    auto& curves = clip_.tracks_[track_].curves;
    const float v[4] = {value.r, value.g, value.b, value.a};
    for (int i = 0; i < 4; ++i) curves[std::size_t(i)].AddKey(time, v[i]);
    return *this;
}

// Applies to the track's curves as a whole, not just the latest key, so the last of Smooth and
// Linear wins.
AnimationClip::TrackKeys& AnimationClip::TrackKeys::Smooth() {
    for (AnimationCurve& c : clip_.tracks_[track_].curves) c.interpolation = Interpolation::Smooth;
    return *this;
}

AnimationClip::TrackKeys& AnimationClip::TrackKeys::Linear() {
    for (AnimationCurve& c : clip_.tracks_[track_].curves) c.interpolation = Interpolation::Linear;
    return *this;
}

}  // namespace Platform
