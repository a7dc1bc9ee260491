#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/parameter.hpp"
#include "services/boxed_value.hpp"

namespace game {

/// One parameter of an event: an integer, a double or a text.
struct ParameterObject {
    /// A float is widened.
    ParameterObject(std::string parameterName, BoxedValue parameterValue);

    std::string name;
    BoxedValue value;

    /// As the services take it. None, with a line in the log, if the value is of another type.
    std::optional<sdk::Parameter> ForService() const;
};

using ParameterList = std::vector<ParameterObject>;

/// Those that the services take.
sdk::Parameters ForService(const ParameterList& listParameter);

}  // namespace game
