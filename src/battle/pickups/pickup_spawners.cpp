/*
 * Places pickups at random points of a map, or logs a message and places none when the matching
 * setting is off.
 */
#include "battle/pickups/pickup_spawners.hpp"

#include "data/config/game_config_library.hpp"

namespace game {

void CoinSpawner::SpawnRandomInMap(const MapInfo& mapInfo) const {
    if (!GameConfigLibrary::Get().enableCoin) {
        Log::Info("Không dùng coin nên ko spawn đâu :)))");
        return;
    }
    // The + 1 makes max reachable, as the range leaves out its upper end: 3 and 6 give 3 to 6
    // coins.
    for (int left = Random::Range(min, max + 1); left > 0; --left) {
        coinTemplate.InstantiateAt(mapInfo.GetPositionRandomInMap());
    }
}

void KeyPrizeSpawner::SpawnRandomInMap(const MapInfo& mapInfo) const {
    if (!GameConfigLibrary::Get().enableKeyPrize) {
        Log::Info("Không dùng key nên ko spawn đâu :)))");
        return;
    }
    keyPrizeTemplate.InstantiateAt(mapInfo.GetPositionRandomInMap());
}

}  // namespace game
