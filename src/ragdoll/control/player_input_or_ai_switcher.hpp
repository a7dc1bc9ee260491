#pragma once

#include "ragdoll/control/player_input.hpp"
#include "ragdoll/control/ragdoll_ai.hpp"

namespace game {

/// Chooses who steers a fighter. Only a player's fighter picks things up.
class PlayerInputOrAISwitcher final : public Component {
public:
    // Each is on an object of its own.
    Ref<PlayerInput> playerInput;
    Ref<RagdollAI> ragdollAI;
    Ref<SceneObject> itemCollector;

    void SwitchToPlayerInput() const { Switch(true); }
    void SwitchToAI() const { Switch(false); }
    bool IsPlayer() const { return playerInput->IsActiveAndEnabled(); }

private:
    void Switch(bool toPlayer) const {
        playerInput->GetObject().SetActive(toPlayer);
        ragdollAI->GetObject().SetActive(!toPlayer);
        itemCollector->SetActive(toPlayer);
    }
};

}  // namespace game
