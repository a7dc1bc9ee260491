#pragma once

#include "ui/views/view_anim.hpp"

namespace game {

/// A view that only appears and disappears with its object.
class ViewAnimInstant : public ViewAnim {
private:
    void ExecuteOpen(float /*duration*/, Callback<> onFinished) override { onFinished(); }
    void ExecuteOpenInstant() override {}
    void ExecuteClose(float /*duration*/, Callback<> onFinished) override { onFinished(); }
    void ExecuteCloseInstant() override {}
};

}  // namespace game
