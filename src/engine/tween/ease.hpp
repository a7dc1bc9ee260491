#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack };

/// Maps 0..1 onto the curve. The Back curves overshoot.
float Eased(Ease ease, float time);

}  // namespace engine
