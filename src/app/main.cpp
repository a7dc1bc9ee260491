/*
 * Runs the game and turns the outcome into the process's exit status.
 */
#include "app/run_game.hpp"
#include "engine/base/errors.hpp"

int main(int argc, char** argv) {
    return engine::ExitStatusOf([&] { return game::RunGame(argc, argv); });
}
