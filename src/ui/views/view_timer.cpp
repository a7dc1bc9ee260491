/*
 * Starts timers on the one `ViewTimer` component instead of on the object that asks, so that an
 * inactive owner does not hold them up.
 */
#include "ui/views/view_timer.hpp"

#include <algorithm>

#include "core/single_instance.hpp"
#include "core/util/behaviour_extension.hpp"

namespace game {

ViewTimer& ViewTimer::Instance() {
    return SingleInstance<ViewTimer>::GetOrCreate("View Timer", Lifetime::Application);
}

RoutineHandle ViewTimer::ExecuteAfter(const Ref<SceneObject>& owner, float delay, bool realTime,
                                      const Callback<>& action) {
    // Bound to the owner, so that nothing is called once it is gone. The action is copied, since
    // the reference may not outlast this call.
    const Callback<> whileOwnerLives{owner, [action] { action(); }};
    return BehaviourExtension::StartTimer(Instance(), std::max(delay, 0.0f), whileOwnerLives, realTime);
}

void ViewTimer::OnCreate() {
    SingleInstance<ViewTimer>::Claim(*this, Lifetime::Application, "Chỉ nên có 1 view timer -> xóa");
}

}  // namespace game
