#include "save/rira_daduv_service.hpp"

#include <algorithm>

#include "core/single_instance.hpp"

namespace game {

RiraDaduvService& RiraDaduvService::Instance() {
    return SingleInstance<RiraDaduvService>::GetOrCreate("RiraDaduv Service", Lifetime::Application);
}

void RiraDaduvService::OnCreate() {
    SingleInstance<RiraDaduvService>::Claim(*this, Lifetime::Application,
                                            "Chỉ được có 1 RiraDaduv Service tồn tại, đối tượng này được save ultra "
                                            "khởi tạo, không nên được kéo ra bằng tay. Xóa");
}

void RiraDaduvService::OnApplicationPause(bool paused) {
    if (paused) Run(m_listOnApplicationPause);
}

Callback<> RiraDaduvService::Register(Actions& actions, Callback<> action) {
    if (std::ranges::count(actions, action) > 0) {
        Log::Info("Đã register action này rồi!");
    } else {
        actions.push_back(action);
    }
    return action;
}

void RiraDaduvService::Run(Actions actions) {  // NOLINT(performance-unnecessary-value-param)
    for (const Callback<>& action : actions) {
        try {
            if (action) action();
        } catch (...) {
            Log::Error(engine::Describe(std::current_exception()));
        }
    }
}

}  // namespace game
