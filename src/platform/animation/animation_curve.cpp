#include "platform/animation/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace Platform {

void AnimationCurve::AddKey(float time, float value) {
    if (!std::isfinite(time) || !std::isfinite(value)) return;
    auto it = std::lower_bound(keys_.begin(), keys_.end(), time, [](const Key& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == time)
        it->value = value;
    else
        keys_.insert(it, Key{time, value});
}

// Tangents of a Catmull-Rom spline over uneven key spacing; the ends are level.
float AnimationCurve::Slope(std::size_t i) const {
    if (i == 0 || i + 1 >= keys_.size()) return 0;
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i + 1];
    return (b.value - a.value) / (b.time - a.time);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (!(time > keys_.front().time)) return keys_.front().value;  // also for NaN
    if (time >= keys_.back().time) return keys_.back().value;
    // The last key at or before `time`; curves have a handful of keys, so a scan beats a search.
    std::size_t i = 0;
    if (keys_.size() <= 8) {
        while (keys_[i + 1].time <= time) ++i;
    } else {
        auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
        i = std::size_t(next - keys_.begin()) - 1;
    }
    const Key& a = keys_[i];
    const Key& b = keys_[i + 1];
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    if (interpolation == Interpolation::Linear) return a.value + (b.value - a.value) * s;
    // Cubic Hermite between the two keys.
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * span * Slope(i) + h01 * b.value + h11 * span * Slope(i + 1);
}

}  // namespace Platform
