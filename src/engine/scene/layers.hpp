#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// One of 32 groups of objects that physics can tell apart.
enum class Layer : std::uint8_t { Default };

/// The layer of that name, which is given a number when it is first asked for.
Layer LayerNamed(std::string_view name);

/// A set of layers.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : m_bits(1u << static_cast<unsigned>(layer)) {}

    static constexpr LayerMask All() { return LayerMask(~0u); }

    constexpr bool Contains(Layer layer) const { return (m_bits & LayerMask(layer).m_bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(m_bits | other.m_bits); }
    constexpr LayerMask Without(LayerMask other) const { return LayerMask(m_bits & ~other.m_bits); }

private:
    constexpr explicit LayerMask(std::uint32_t bits) : m_bits(bits) {}

    std::uint32_t m_bits = 0;
};

}  // namespace engine
