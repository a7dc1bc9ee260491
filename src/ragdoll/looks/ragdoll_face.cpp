/*
 * Each change of hit points first stops the running wince, which could otherwise reopen dead eyes
 * or cut a newer wince short.
 */
#include "ragdoll/looks/ragdoll_face.hpp"

namespace game {

void RagdollFace::React(float, float currentHp) {
    StopAllRoutines();
    if (currentHp > 0) {
        StartRoutine(Wince());
    } else {
        eyes->sprite = dead;
    }
}

Routine RagdollFace::Wince() {
    eyes->sprite = hurt;
    co_await engine::Seconds(winceSeconds);
    eyes->sprite = calm;
}

}  // namespace game
