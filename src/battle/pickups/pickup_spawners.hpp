#pragma once

#include "battle/maps/map_info.hpp"

namespace game {

/// Scatters a few coins over a map, if the game's settings allow coins.
class CoinSpawner final : public Component {
public:
    int min = 3;
    int max = 6;  ///< Included.
    Template coinTemplate;

    void SpawnRandomInMap(const MapInfo& mapInfo) const;
};

/// Puts one key on a map, if the game's settings allow keys.
class KeyPrizeSpawner final : public Component {
public:
    Template keyPrizeTemplate;
    float ratio = 20;  ///< Has no effect: the key always comes.

    void SpawnRandomInMap(const MapInfo& mapInfo) const;
};

}  // namespace game
