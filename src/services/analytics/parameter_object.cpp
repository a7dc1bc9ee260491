/*
 * Turns boxed values into the parameters that the analytics services take. Floats are widened as
 * the object is built, so ForService need not know them.
 */
#include "services/analytics/parameter_object.hpp"

#include "core/prelude.hpp"

namespace game {

ParameterObject::ParameterObject(std::string parameterName, BoxedValue parameterValue)
    : name(std::move(parameterName)), value(std::move(parameterValue)) {
    // Only the constructor does this; a float assigned to value later would be refused by
    // ForService.
    if (const auto* narrow = std::get_if<float>(&value)) value = static_cast<double>(*narrow);
}

std::optional<sdk::Parameter> ParameterObject::ForService() const {
    if (const auto* number = std::get_if<int>(&value)) return sdk::Parameter{name, *number};
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sdk::Parameter{name, *number};
    if (const auto* number = std::get_if<double>(&value)) return sdk::Parameter{name, *number};
    if (const auto* text = std::get_if<std::string>(&value)) return sdk::Parameter{name, *text};
    // Reached by a bool, an absent value or a float that was not widened.
    Log::Info("Chưa code loại parameter này: " + TypeName(value));
    return std::nullopt;
}

sdk::Parameters ForService(const ParameterList& listParameter) {
    sdk::Parameters parameters;
    for (const ParameterObject& parameter : listParameter) {
        // Unsupported entries are skipped, so the result can be shorter than the list, or empty.
        if (auto taken = parameter.ForService()) parameters.push_back(*std::move(taken));
    }
    return parameters;
}

}  // namespace game
