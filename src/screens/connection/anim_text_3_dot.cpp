/*
 * Each pass rebuilds the text from content, so a changed content shows at the next step, while the
 * pace stays as passed in.
 */
#include "screens/connection/anim_text_3_dot.hpp"

#include "engine/ui/label.hpp"

namespace game {

Routine AnimText3Dot::Animate(float seconds) {
    const Ref<engine::Label> label = GetObject().Get<engine::Label>();
    for (std::size_t dots = 0;; dots = (dots + 1) % 4) {
        label->SetText(content + std::string(dots, '.'));
        co_await engine::RealSeconds(seconds);
    }
}

}  // namespace game
