#pragma once

#include "data/tables/map_table.hpp"

// The choices for the next battle that last only for the run.
namespace game {

enum class GameMode { OnePlayer, TwoPlayer };

/// How well the computer fights.
class CpuLevelDI {
public:
    static int& minLevel() { return State<CpuLevelDI>().m_minLevel; }
    static int& maxLevel() { return State<CpuLevelDI>().m_maxLevel; }
    static int& currentLevel() { return State<CpuLevelDI>().m_currentLevel; }

    /// After the highest comes the lowest.
    static void IncreaseCpuLevel() {
        if (++currentLevel() > maxLevel()) currentLevel() = minLevel();
    }

private:
    int m_minLevel = 1;
    int m_maxLevel = 9;
    int m_currentLevel = 1;
};

/// Whether one plays or two.
class GameModeDI {
public:
    static void SetGameMode(GameMode mode) { State<GameModeDI>().m_mode = mode; }
    static GameMode GetGameModeSelected() { return State<GameModeDI>().m_mode; }

private:
    GameMode m_mode = GameMode::OnePlayer;
};

/// Where they fight.
class MapSetupDI {
public:
    static constexpr int kRandom = -1;

    /// Into MapTable::RowsFiltered, or kRandom.
    static int& mapIndex() { return State<MapSetupDI>().m_mapIndex; }
    /// Empty for a random map.
    static std::string GetMapIdSelected() {
        return mapIndex() == kRandom ? "" : MapTable::RowsFiltered().at(static_cast<std::size_t>(mapIndex()))->id;
    }

private:
    int m_mapIndex = kRandom;
};

}  // namespace game
