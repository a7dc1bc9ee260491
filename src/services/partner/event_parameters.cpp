/*
 * Turns a boxed table into the parameter list the analytics SDKs take, one parameter per entry and
 * in table order. Both public functions share one conversion and differ only in whether a number
 * is kept or written as text.
 */
#include "services/partner/event_parameters.hpp"

#include <cstdint>

#include "core/prelude.hpp"
#include "core/util/bool_text.hpp"

namespace game {
namespace {

enum class Numbers : std::uint8_t { Kept, AsText };

template <class T>
sdk::Parameter ToParameter(const std::string& name, const T& value, Numbers numbers) {
    if constexpr (std::is_same_v<T, std::monostate>) {
        // Thrown from inside the visit, so a single absent value discards the whole list, not just
        // its own entry.
        throw engine::NullReference("There is no value for " + name);
    } else if constexpr (std::is_same_v<T, bool>) {
        return {name, BoolText(value)};
    } else {
        // With AsText an int 3 goes out as the text "3"; with Kept it stays a number.
        if (numbers == Numbers::AsText) return {name, fmt::to_string(value)};
        return {name, value};
    }
}

sdk::Parameters Convert(const BoxedTable& data, Numbers numbers) {
    sdk::Parameters parameters;
    for (const auto& [name, boxed] : data)
        parameters.push_back(std::visit([&](const auto& value) { return ToParameter(name, value, numbers); }, boxed));
    return parameters;
}

}  // namespace

sdk::Parameters ToParameters(const BoxedTable& data) {
    return Convert(data, Numbers::Kept);
}

sdk::Parameters ToTextParameters(const BoxedTable& data) {
    return Convert(data, Numbers::AsText);
}

}  // namespace game
