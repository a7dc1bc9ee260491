#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "engine/ui/button.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// Asks for a rating. Only five stars lead on to the store's page.
class PopupRateManager final : public Component {
public:
    static constexpr const char* kViewName = "popup rate";

    Ref<ViewAnim> viewAnim;
    Ref<engine::Button> buttonRate;
    engine::Sprite starNormal;
    engine::Sprite starEmpty;
    std::vector<Ref<engine::Button>> listButtonStar;

    static void Open();

private:
    void OnCreate() override;
    void SetNumberStar(int number);
    void ButtonRate_OnClick();

    int m_numberStar = 1;
};

}  // namespace game
