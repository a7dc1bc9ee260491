#pragma once

#include <optional>

#include "core/async/token_wait.hpp"
#include "sdk/firebase/firebase.hpp"

namespace game {

enum class InitStatus { NotInit, Initing, InitSuccess, InitFailed };

/// Brings Firebase up, once a run, and tells how that went.
class FirebaseManager final : public Component {
public:
    static FirebaseManager& Instance();
    /// None unless the initialisation has succeeded.
    static const std::optional<sdk::FirebaseApp>& App();

    InitStatus initStatus() const { return m_initStatus; }
    /// Always finishes once the check has ended, with InitSuccess or InitFailed.
    TokenWait<InitStatus> GetTokenWaitInitFinished() const { return m_twInitFinished; }

    void Init();

private:
    void OnCreate() override;

    Routine Initialise();
    static Task<sdk::DependencyStatus> CheckAndFixDependenciesAsync();
    void OnInitFinished(InitStatus status);

    InitStatus m_initStatus = InitStatus::NotInit;
    TokenWait<InitStatus> m_twInitFinished;
};

}  // namespace game
