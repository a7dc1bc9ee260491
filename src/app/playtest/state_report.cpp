#include "app/playtest/state_report.hpp"

#include <nlohmann/json.hpp>

#include "core/prelude.hpp"
#include "data/inventory/key_prize_di.hpp"
#include "data/wallet/money_di.hpp"
#include "engine/scene/scene_graph.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/inspection.hpp"
#include "ragdoll/body/ragdoll_part_manager.hpp"
#include "ragdoll/damage/character_hp.hpp"
#include "save/rira_daduv.hpp"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

/// Each by its first text, or by its object's name if it has none.
Json PressableButtons() {
    Json buttons = Json::array();
    for (const auto& control : engine::Inspection::Controls()) {
        if (!engine::Inspection::CanPress(*control)) continue;
        const std::vector<std::string> names = engine::Inspection::NamesOf(*control);
        buttons.push_back(names.size() > 1 ? names[1] : names[0]);
    }
    return buttons;
}

Json Fighters() {
    Json fighters = Json::array();
    for (const auto& hp : State<engine::SceneGraph>().FindAll<CharacterHp>()) {
        const Vec2 place = hp->GetObject().Get<RagdollPartManager>()->BodyPoint();
        fighters.push_back({{"x", place.x}, {"y", place.y}, {"hp", hp->currentHp}});
    }
    return fighters;
}

}  // namespace

std::string StateReport() {
    Json state;
    state["scene"] = State<engine::Scenes>().ActiveName();
    state["texts"] = engine::Inspection::Texts();
    state["buttons"] = PressableButtons();
    state["coins"] = RiraDaduv::IsLoggedIn() ? Truncate(MoneyDI::Coin()) : 0;
    state["keys"] = RiraDaduv::IsLoggedIn() ? KeyPrizeDI::GetAmount() : 0;
    state["objects"] = State<engine::SceneGraph>().ObjectCount();
    state["fighters"] = Fighters();
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace game
