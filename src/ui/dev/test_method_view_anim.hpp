#pragma once

#include <string_view>

#include "ui/views/view_anim.hpp"

namespace game {

/// For developers: listeners for buttons that try a view out, and log what it does.
class TestMethodViewAnim final : public Component {
public:
    Ref<ViewAnim> viewAnim1;
    Ref<ViewAnim> viewAnim2;

    Routine OpenView1();
    Routine CloseView1();
    void OpenForce(std::string_view viewName) const;
    void OpenNotifySmall() const;

private:
    void OnCreate() override;
};

}  // namespace game
