/*
 * Steps down from 3 to 0, where 0 stands for the closing word with its own sound, taking two
 * seconds in all.
 */
#include "screens/hud/countdown.hpp"

#include "engine/sound/sound_manager.hpp"
#include "engine/tween/tween.hpp"

namespace game {

Routine CountDownToFight(Ref<engine::Label> label) {
    for (int counter = 3; counter >= 0; --counter) {
        label->SetText(counter > 0 ? std::to_string(counter) : "Fight!");
        engine::SoundManager::Play({.clip = counter > 0 ? "battle/countdown" : "battle/fight"});
        // Restarts the pop for each step; it lasts half as long as the step.
        label->GetTransform().SetLocalScale(0.4f);
        engine::Tween::Scale(label->GetObject(), 1, 0.25f).SetEase(engine::Ease::OutBack);
        co_await engine::Seconds(0.5f);
    }
}

}  // namespace game
