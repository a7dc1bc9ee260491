#pragma once

#include "engine/base/math.hpp"
#include "engine/base/random.hpp"

namespace game {

/// Two bounds, and room for one value drawn between them.
class FloatRange {
public:
    FloatRange(float minimum = 0, float maximum = 0) : min(minimum), max(maximum) {}

    float min;
    float max;

    float Random() const { return engine::Random::Range(min, max); }
    float RandomAndStore() { return m_storedValue = Random(); }
    void StoreValue(float value) { m_storedValue = value; }
    float storedValue() const { return m_storedValue; }

    /// Clamped.
    float Lerp(float delta) const { return engine::Lerp(min, max, delta); }
    /// Not clamped.
    float GetDelta(float currentValue) const { return (currentValue - min) / (max - min); }

private:
    float m_storedValue = 0;
};

}  // namespace game
