#pragma once

#include <string>

#include "data/battle_status.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/sound/sound_manager.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "ui/views/view_anim.hpp"

namespace game {

/// What the two end-of-battle popups share: after the result the coins count up, an ad may double them, and then the
/// ways out appear.
class PopupEndManager : public Component {
public:
    Ref<ViewAnim> viewAnim;
    Ref<engine::Button> buttonPlayAgain;
    Ref<engine::Button> buttonHome;
    Ref<engine::Label> textCoin;
    Ref<engine::Button> buttonDouble;  ///< The animator on it is switched on once it has grown in.
    Ref<SceneObject> textTitleCoin;
    Ref<engine::ParticleSystem> winVfx;
    engine::SoundEntry sfxWin;
    engine::SoundEntry sfxCoins;

    Event<> playAgain;
    Event<> returnToMainMenu;

    void Open(const BattleStatus& battleStatus);

protected:
    /// `where` names the popup to the ads and the analytics.
    explicit PopupEndManager(std::string where) : m_where(std::move(where)) {}

    static void Shrink(SceneObject& object);
    static engine::Tween Grow(SceneObject& object);

    bool HasPlayer1Won() const { return m_battleStatus.winLoseStatus == WinLoseStatus::P1Win; }
    /// Grows the winner's logo and then plays the effect.
    Routine Celebrate(Ref<SceneObject> logo);

    BattleStatus m_battleStatus;

private:
    void OnCreate() override;

    virtual void PrepareResult() = 0;
    virtual Routine ShowResult() = 0;
    virtual bool ShowsCoins() const = 0;

    void InitPreOpen();
    Routine Timeline();
    Routine CountCoins();
    void ButtonPlayAgain_OnClick() const;
    void ButtonHome_OnClick() const;
    void ButtonDouble_OnClick();
    void ShowDoubled(int totalCoin) const;

    std::string m_where;
    RoutineHandle m_timeline;
};

}  // namespace game
