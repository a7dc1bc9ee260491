#pragma once

#include <map>
#include <string>

#include "core/prelude.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace game {

/// Shows a player's choices as icons. An empty id is the random choice, and one that its table lacks throws.
class CharacterPreviewerV2 final : public Component {
public:
    int playerIndex = 0;
    bool autoLoadOnStart = false;
    Ref<SceneObject> listSkinContainer;
    Ref<engine::Image> imageToChangeColor;
    Ref<SceneObject> listWeaponContainer;
    Ref<engine::Label> textWeaponName;

    // Each with the id. They are not called for an item that has no icon.
    Event<std::string> onSkinChanged;
    Event<std::string> onColorChanged;
    Event<std::string> onWeaponChanged;

    const std::string& currentSkinId() const { return m_currentSkinId; }
    const std::string& currentColorId() const { return m_currentColorId; }
    const std::string& currentWeaponId() const { return m_currentWeaponId; }

    void LoadSkin(const std::string& id);
    void LoadColor(const std::string& id);
    void LoadWeapon(const std::string& id);

private:
    using IconCache = std::map<std::string, Ref<SceneObject>>;

    void OnStart() override;

    /// Hides all the others. False if the item has no icon.
    template <class Table>
    bool ShowIcon(SceneObject& container, IconCache& cache, const std::string& id) const;

    IconCache m_dictCacheSkin;
    IconCache m_dictCacheWeapon;
    std::string m_currentSkinId;
    std::string m_currentColorId;
    std::string m_currentWeaponId;
};

}  // namespace game
