#pragma once

#include <string>
#include <utility>

// What the analytics are told about a battle. CheckAndFix names the choices that were left open.
namespace game {

struct StartOnePlayerParameter {
    std::string mapId, colorIdP1, skinIdP1, weaponIdP1;

    void CheckAndFix();
};

struct EndOnePlayerParameter {
    std::string mapId, weaponIdP1, weaponIdCpu;
    int levelCpu = 0;
    std::string winnerId;
    int winnerRemainingHp = 0;  ///< Percent.
    int coinCollected = 0;
    int coinCollectCount = 0;
    int battleTime = 0;

    void CheckAndFix();
};

struct StartTwoPlayerParameter {
    std::string mapId, colorIdP1, skinIdP1, weaponIdP1, colorIdP2, skinIdP2, weaponIdP2;

    void CheckAndFix();
};

struct EndTwoPlayerParameter {
    std::string mapId, weaponIdP1, weaponIdP2, winnerId;
    int winnerRemainingHp = 0;  ///< Percent.

    void CheckAndFix();
};

/// A text that takes a substitute when it is set to nothing.
class StringHandleEmpty {
public:
    explicit StringHandleEmpty(std::string valueWhenEmpty) : m_valueWhenEmpty(std::move(valueWhenEmpty)) {}

    const std::string& Value() const { return m_value; }
    void SetValue(const std::string& value) { m_value = value.empty() ? m_valueWhenEmpty : value; }

private:
    std::string m_valueWhenEmpty;
    std::string m_value;
};

}  // namespace game
