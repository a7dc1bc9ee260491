#pragma once

#include <compare>
#include <cstdint>
#include <type_traits>
#include <typeindex>

namespace game {

/// A value of any enumeration. Two are equal only if both the type and the number are.
class EnumKey {
public:
    template <class Enum>
        requires std::is_enum_v<Enum>
    EnumKey(Enum value) : m_number(static_cast<std::int64_t>(value)), m_type(typeid(Enum)) {}

    auto operator<=>(const EnumKey&) const = default;

private:
    std::int64_t m_number;
    std::type_index m_type;
};

}  // namespace game
