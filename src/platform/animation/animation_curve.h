// One animated number over time: keys (time, value) joined linearly or smoothly. Before the first
// key the curve holds the first value, after the last key the last value.
#pragma once

#include <vector>

namespace Platform {

enum class Interpolation {
    Linear,  // straight lines between keys
    Smooth,  // a curve through the keys, level at the first and last key (eases in and out)
};

class AnimationCurve {
public:
    struct Key {
        float time;
        float value;
    };

    Interpolation interpolation = Interpolation::Linear;

    // Adds a key, keeping keys in time order; a key at a time already keyed replaces its value.
    void AddKey(float time, float value);
    // The value at `time`.
    float Evaluate(float time) const;

    bool empty() const { return keys_.empty(); }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }
    const std::vector<Key>& keys() const { return keys_; }

private:
    float Slope(std::size_t i) const;
    std::vector<Key> keys_;
};

}  // namespace Platform
