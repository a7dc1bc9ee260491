#pragma once

#include <vector>

#include "core/prelude.hpp"

namespace game {

/// Tells the stores when the application pauses or quits, so that they write what is pending.
class RiraDaduvService final : public Component {
public:
    static RiraDaduvService& Instance();

    /// An action is added once. These return it.
    Callback<> RegisterOnApplicationPause(Callback<> action) {
        return Register(m_listOnApplicationPause, std::move(action));
    }
    Callback<> RegisterOnApplicationQuit(Callback<> action) {
        return Register(m_listOnApplicationQuit, std::move(action));
    }
    void UnregisterOnApplicationPause(const Callback<>& action) { std::erase(m_listOnApplicationPause, action); }
    void UnregisterOnApplicationQuit(const Callback<>& action) { std::erase(m_listOnApplicationQuit, action); }

private:
    using Actions = std::vector<Callback<>>;

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Run(m_listOnApplicationQuit); }

    static Callback<> Register(Actions& actions, Callback<> action);
    /// Takes a copy, since an action may unregister itself.
    static void Run(Actions actions);  // NOLINT(performance-unnecessary-value-param)

    Actions m_listOnApplicationPause;
    Actions m_listOnApplicationQuit;
};

}  // namespace game
