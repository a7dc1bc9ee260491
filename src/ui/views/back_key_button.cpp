#include "ui/views/back_key_button.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/scene/scene_graph.hpp"
#include "engine/ui/inspection.hpp"

namespace game {
namespace {

/// The frame whose back key press has worked a button.
struct BackKeyPress {
    std::int64_t frame = -1;
};

bool BackKeyWentDown() {
    return State<engine::Input>().WentDown(engine::Key::Escape);
}

bool TakenThisFrame() {
    return State<BackKeyPress>().frame == Time::FrameCount();
}

}  // namespace

bool BackKeyButton::TakesThePress() {
    if (!BackKeyWentDown()) return false;
    return TakenThisFrame() || std::ranges::any_of(State<engine::SceneGraph>().FindAll<BackKeyButton>(),
                                                   [](const Ref<BackKeyButton>& button) { return button->CanPress(); });
}

void BackKeyButton::OnFrame() {
    // One press works one button, even if the first one's click uncovers another.
    if (!BackKeyWentDown() || TakenThisFrame() || !CanPress()) return;
    State<BackKeyPress>().frame = Time::FrameCount();
    m_button->OnPointerClick({});
}

bool BackKeyButton::CanPress() const {
    return IsActiveAndEnabled() && m_button && engine::Inspection::CanPress(*m_button);
}

}  // namespace game
