/*
 * Runs the initialisation of Firebase as one routine and publishes its outcome. OnCreate starts it
 * through Init, which checks the dependencies, takes the default app and ends in OnInitFinished.
 * The app is kept in State and not in the component, so that the static App can reach it without
 * an instance.
 */
#include "services/firebase/firebase_manager.hpp"

#include "core/single_instance.hpp"

namespace game {
namespace {

struct TakenApp {
    std::optional<sdk::FirebaseApp> firebaseApp;
};

}  // namespace

FirebaseManager& FirebaseManager::Instance() {
    return SingleInstance<FirebaseManager>::GetOrCreate("Firebase Manager", Lifetime::Application);
}

const std::optional<sdk::FirebaseApp>& FirebaseManager::App() {
    return State<TakenApp>().firebaseApp;
}

void FirebaseManager::OnCreate() {
    const bool kept =
        SingleInstance<FirebaseManager>::Claim(*this, Lifetime::Application, "Chỉ nên có 1 FirebaseManager -> xóa");
    // An instance that was not kept must not start a second initialisation.
    if (kept && m_initStatus == InitStatus::NotInit) Init();
}

void FirebaseManager::Init() {
    if (m_initStatus != InitStatus::NotInit) return Log::Info("FirebaseManager đã/đang init rồi!");
    Log::Info("Init Firebase...");
    // Set before the routine starts, so that another call to Init meanwhile turns back at the
    // check above.
    m_initStatus = InitStatus::Initing;
    engine::StartAsync(this, Initialise());
}

Routine FirebaseManager::Initialise() {
    try {
        if (co_await CheckAndFixDependenciesAsync() != sdk::DependencyStatus::Available) {
            OnInitFinished(InitStatus::InitFailed);
            Log::Info("<color=red>FirebaseManager init failed!</color>");
            co_return;
        }
        // Stored before the result is announced, so that whoever waits for success finds App
        // filled.
        State<TakenApp>().firebaseApp = sdk::Service<sdk::Firebase>().DefaultApp();
        OnInitFinished(InitStatus::InitSuccess);
        Log::Info("<color=green>FirebaseManager init success!</color>");
    } catch (...) {
        engine::Report(std::current_exception());
        // Waiters are told of the failure here too; otherwise an exception would leave them
        // waiting.
        OnInitFinished(InitStatus::InitFailed);
        Log::Error("FirebaseManager init failed!");
    }
}

Task<sdk::DependencyStatus> FirebaseManager::CheckAndFixDependenciesAsync() {
    const auto status = co_await sdk::Service<sdk::Firebase>().CheckAndFixDependenciesAsync();
    if (status == sdk::DependencyStatus::Available) {
        Log::Info("<color=green>CheckAndFixDependenciesAsync success!</color>");
    } else {
        Log::Info("<color=red>CheckAndFixDependenciesAsync failed: " + ToString(status) + "</color>");
    }
    co_return status;
}

void FirebaseManager::OnInitFinished(InitStatus status) {
    // The status comes first, so that code woken by the result reads the final one from
    // initStatus.
    m_initStatus = status;
    m_twInitFinished.SetResult(status);
}

}  // namespace game
