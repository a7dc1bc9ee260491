#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "engine/platform/screen.hpp"

namespace game {

/// Keeps those of a map's boundaries that suit the screen as it is at the first run.
class MapFixLimitWithScreenOrientation final : public Component {
public:
    std::vector<Ref<SceneObject>> listLimitPortrait;
    std::vector<Ref<SceneObject>> listLimitLandscape;

    static void SetActiveListSceneObject(const std::vector<Ref<SceneObject>>& list, bool value) {
        for (const auto& object : list) object->SetActive(value);
    }

private:
    void OnStart() override {
        const bool portrait = engine::Screen::GetOrientation() == engine::Orientation::Portrait;
        SetActiveListSceneObject(listLimitPortrait, portrait);
        SetActiveListSceneObject(listLimitLandscape, !portrait);
    }
};

}  // namespace game
