#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>

#include "services/analytics/analytics_manager.hpp"

namespace game {

/// A user property that is sent only when it changes. Its first value counts as sent, and so does a refused one.
template <class T>
class UserProperty {
public:
    UserProperty(std::string name, T firstValue) : m_name(std::move(name)), m_lastValue(std::move(firstValue)) {}

    void SetIfChanged(const T& currentValue) {
        if (currentValue == m_lastValue) return;
        AnalyticsManager::SetUserProperty(m_name, fmt::to_string(currentValue));
        m_lastValue = currentValue;
    }

private:
    std::string m_name;
    T m_lastValue;
};

}  // namespace game
