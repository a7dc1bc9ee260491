#pragma once

#include "content/content.hpp"
#include "content/kit/kit.hpp"
#include "content/kit/views.hpp"
#include "support/engine_test.hpp"
#include "support/fingers.hpp"

namespace game {

/// An engine with the game's content, worked by finger.
class UiTest : public EngineTest {
protected:
    void BeforeStart() override { RegisterContent(); }

    /// A canvas with whatever `build` puts on it, before its first frame.
    static SceneObject& Screen(const std::function<void(SceneObject&)>& build) {
        return SceneObject::Create("Screen", nullptr, [&](SceneObject& root) {
            kit::Canvas(root);
            build(root);
        });
    }

    template <class Target>
    void Tap(const Target& target) {
        Fingers(GetEngine()).Tap(target);
    }

    Texts TakeHeard() { return std::exchange(heard, {}); }

    Texts heard;
};

}  // namespace game
