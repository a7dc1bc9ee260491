#pragma once

#include <map>
#include <string>

#include "ragdoll/looks/bones.hpp"
#include "screens/preview/preview_installers.hpp"

namespace game {

/// An animated character that wears a skin, a colour and a weapon. An empty id stands for the plain look, and one that
/// its table lacks throws.
class CharacterPreviewer_Skeletal final : public Component {
public:
    static constexpr const char* skinSkeletalDefault = "Char/char_default";

    int playerIndex = 0;
    Ref<SkeletalUIHelper> skeletalUIHelper;
    Ref<BoneManager> boneManager;
    std::string idleAnimName = "Idle/Idle";

    const std::string& currentSkinId() const { return m_currentSkinId; }
    const std::string& currentColorId() const { return m_currentColorId; }
    const std::string& currentWeaponId() const { return m_currentWeaponId; }

    void PreviewSkin(const std::string& skinId);
    /// A skeletal skin keeps its own colours; the choice shows once it is taken off.
    void PreviewColor(const std::string& colorId);
    void PreviewWeapon(const std::string& weaponId);

private:
    /// The installers of one kind of item, made as they are first needed. At most one is shown.
    struct Rack {
        std::map<std::string, Ref<PreviewInstaller>> list;
        Ref<PreviewInstaller> current;
    };

    void HideCurrent(Rack& rack);
    void Show(Rack& rack, const std::string& id, const Template& preview, const std::string& kind);
    void Idle() { skeletalUIHelper->SetAnimationClean(0, idleAnimName, true); }

    Rack m_skinInstallers;
    Rack m_weaponInstallers;
    std::string m_currentSkinId;
    std::string m_currentColorId;
    std::string m_currentWeaponId;
};

}  // namespace game
