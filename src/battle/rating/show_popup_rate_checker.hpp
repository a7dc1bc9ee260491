#pragma once

#include "core/prelude.hpp"

namespace game {

/// Asks for a rating, once for each installation, when the player arrives in its scene after a run of wins.
class ShowPopupRateChecker final : public Component {
    void OnCreate() override;
    void OnTransitionEnd() const;
};

}  // namespace game
