#include "app/run_game.hpp"

int main(int argc, char** argv) {
    return game::RunGame(argc, argv);
}
