#pragma once

#include "core/prelude.hpp"
#include "engine/ui/button.hpp"

namespace game {

/// Steps through the maps in a single picture.
class MapPreviewer final : public Component {
public:
    bool autoLoadOnStart = false;
    Ref<engine::Button> buttonPrevMap;
    Ref<engine::Button> buttonNextMap;
    Ref<engine::Image> mapIcon;
    engine::Sprite mapRandomSprite;
    Event<int> onMapChanged;
    int currentMapIndex = -1;

    void LoadMap(int index);
    void PrevMap();
    void NextMap();

private:
    void OnStart() override;
};

}  // namespace game
