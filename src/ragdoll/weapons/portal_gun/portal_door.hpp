#pragma once

#include <unordered_map>

#include "core/prelude.hpp"
#include "engine/sound/sound_entry.hpp"

namespace game {

/// When each object of the scene last went through a door. All doors share it, so that none sends an arrival back.
class TeleportHistory final : public Component {
public:
    static TeleportHistory& Instance();

    /// 0 for an object that never did.
    double GetLastTimeTeleport(SceneObject& object) { return m_dictLastTimeTeleport[object]; }
    void SetLastTimeTeleport(SceneObject& object, double time) { m_dictLastTimeTeleport[object] = time; }

private:
    std::unordered_map<Ref<SceneObject>, double> m_dictLastTimeTeleport;
};

/// Sends the fighters and loose objects that enter its trigger to the door that it is linked to, at their speed.
class PortalDoor final : public Component {
public:
    float restTime = 0.5f;  ///< Seconds between two teleports of one object.
    engine::LayerMask layerMask;
    Event<Ref<PortalDoor>> onConnectedDoorChanged;
    Event<Ref<SceneObject>> onTeleport;
    engine::SoundEntry teleportSfx;

    /// Empty while it is closed.
    const Ref<PortalDoor>& GetConnectedDoor() const { return m_connectedDoor; }
    void SetConnectedDoor(Ref<PortalDoor> door);

    void HandleTeleportBodyPart(SceneObject& bodyPart);
    void HandleTeleportNormal(SceneObject& object);

private:
    void OnTriggerBegin(engine::Collider& other) override;
    void OnDestroy() override;

    /// Starts the traveller's rest, unless it is still resting.
    bool Admit(SceneObject& traveller) const;

    Ref<PortalDoor> m_connectedDoor;
};

/// Shows a door as closed while it leads nowhere.
class PortalDoorVisualization final : public Component {
public:
    Ref<PortalDoor> portalDoor;
    Ref<SceneObject> doorClosingVisual;

    void OnConnectedDoorChanged(const Ref<PortalDoor>& door) { doorClosingVisual->SetActive(!door); }

private:
    void OnCreate() override {
        portalDoor->onConnectedDoorChanged.Add(this, &PortalDoorVisualization::OnConnectedDoorChanged);
    }
    void OnStart() override { OnConnectedDoorChanged(portalDoor->GetConnectedDoor()); }
};

}  // namespace game
