#pragma once

#include "support/engine_test.hpp"

namespace game {

/// An empty scene in a game that has its content, its service managers and a guest logged in. The game settings keep
/// their built-in values, which a test changes through State<GameConfigLibrary>().
class PlayerTest : public EngineTest {
protected:
    void SetUp() override;
    void BeforeStart() override;

    /// Quits, and comes back as the same player.
    void RestartAndLogIn();

private:
    void LogIn();
};

}  // namespace game
