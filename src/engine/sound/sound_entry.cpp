/*
 * Picks a value from a range, at random unless its bounds meet.
 */
#include "engine/sound/sound_entry.hpp"

#include "engine/base/random.hpp"

namespace engine {

float SoundRange::Draw() const {
    return min == max ? min : Random::Range(min, max);
}

}  // namespace engine
