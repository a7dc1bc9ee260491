#pragma once

#include "core/prelude.hpp"

namespace game {

/// Pays coins for a rewarded ad. It goes on a button's object, which it hides while coins are switched off.
class ButtonWatchAdsForCoin final : public Component {
public:
    int coin = 100;

    void Button_OnClick() const;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace game
