#pragma once

#include "screens/end/popup_end_manager.hpp"

namespace game {

/// Names the winner of two players, in the winner's colour.
class PopupTwoPlayerEndManager final : public PopupEndManager {
public:
    PopupTwoPlayerEndManager() : PopupEndManager("popup two player end") {}

    Ref<engine::Label> logoPlayer1Win;
    Ref<engine::Label> logoPlayer2Win;

private:
    void PrepareResult() override;
    Routine ShowResult() override;
    bool ShowsCoins() const override;

    void SetColorForLogoWin() const;
};

}  // namespace game
