/*
 * Shows one map at a time; both arrows go through LoadMap, which keeps index, picture and
 * listeners in step. With three maps, stepping back from the random map gives index 2.
 */
#include "screens/setup/options/map_previewer.hpp"

#include "screens/setup/options/map_choice.hpp"

namespace game {

void MapPreviewer::LoadMap(int index) {
    currentMapIndex = index;
    mapIcon->sprite = MapChoice::Icon(index, mapRandomSprite);
    onMapChanged.Invoke(index);
}

void MapPreviewer::PrevMap() {
    LoadMap(MapChoice::Before(currentMapIndex));
}

void MapPreviewer::NextMap() {
    LoadMap(MapChoice::After(currentMapIndex));
}

void MapPreviewer::OnStart() {
    buttonPrevMap->onClick.Add(this, &MapPreviewer::PrevMap);
    buttonNextMap->onClick.Add(this, &MapPreviewer::NextMap);
    // This raises onMapChanged, so a listener must be attached earlier to hear of the first map.
    if (autoLoadOnStart) LoadMap(currentMapIndex);
}

}  // namespace game
