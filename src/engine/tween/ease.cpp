#include "engine/tween/ease.hpp"

#include "engine/base/math.hpp"

namespace engine {

float Eased(Ease ease, float time) {
    if (time <= 0 || time >= 1) return Clamp01(time);
    const auto back = [](float t) {
        constexpr float kTenPercentOvershoot = 1.70158f;
        return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
    };
    const float left = 1 - time;
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::InQuad:
            return time * time;
        case Ease::OutQuad:
            return 1 - left * left;
        case Ease::InOutQuad:
            return time < 0.5f ? 2 * time * time : 1 - 2 * left * left;
        case Ease::OutCubic:
            return 1 - left * left * left;
        case Ease::InOutSine:
            return (1 - std::cos(time * kPi)) / 2;
        case Ease::InBack:
            return back(time);
        case Ease::OutBack:
            return 1 - back(left);
    }
    return time;
}

}  // namespace engine
