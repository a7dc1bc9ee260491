#pragma once

#include <array>
#include <string>

#include "core/async/token_wait.hpp"

namespace engine {
class CameraRig;
}

namespace game {

class Joystick;
class MapInfo;
class MapSpawner;
class MultipleTargetCameraFollower;
class RagdollBuilder;

/// What every battle has: a map and two fighters, who may act from the end of the countdown until the first death.
class BattleController : public Component {
public:
    Ref<RagdollBuilder> ragdollBuilder;
    Ref<MapSpawner> mapSpawner;
    Ref<MultipleTargetCameraFollower> cameraFollower;  ///< Not used: the rig frames the fighters.
    Ref<engine::CameraRig> cameraRig;
    Ref<Joystick> joystickP1;
    Ref<Joystick> joystickP2;  ///< None against the computer.
    int sortingOffsetP2 = 0;   ///< Keeps the second fighter's outline from melting into the first.

protected:
    static constexpr int kP1 = 0;
    static constexpr int kP2 = 1;
    static constexpr std::array<Color, 2> kHpFillColors{{{0, 1, 0, 1}, {1, 0, 0, 1}}};

    struct Fighter {
        Ref<SceneObject> ragdoll;
        std::string weaponId;  ///< The one it was given, where the setup left that to chance.
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    virtual void LoadMap();
    /// From a player's stored setup.
    void BuildPlayer(int playerIndex, Joystick& joystick);
    /// Puts a fighter at its spawn point, and listens for its death.
    void Enter(int playerIndex, SceneObject& ragdoll);

    void DeactiveControllers() const;
    bool IsPlayer1(const SceneObject& ragdoll) const { return m_fighters[kP1].ragdoll.Get() == &ragdoll; }
    /// In whole percent.
    int WinnerRemainingHp(const SceneObject& playerDead) const;

    void AnalyticStartTwoPlayer() const;
    void AnalyticEndTwoPlayer(const SceneObject& playerDead) const;

    Ref<MapInfo> m_map;
    std::array<Fighter, 2> m_fighters;

private:
    /// A second player, unless a mode has another opponent.
    virtual void BuildOpponent() { BuildPlayer(kP2, *joystickP2); }
    virtual Routine CountDown() = 0;
    /// For the first death only.
    virtual void EndBattle(SceneObject& playerDead) = 0;

    Routine OnSceneTransitionEnd();
    void OnPlayerDead(const Ref<SceneObject>& playerDead);
    void SetSteeringEnabled(bool enabled) const;

    bool m_battleEnded = false;
};

}  // namespace game
