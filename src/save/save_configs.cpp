#include "save/save_configs.hpp"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.hpp"
#include "engine/base/storage.hpp"

namespace game {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SaveConfigs, defaultIV, keyEncryptPassword, keyEncryptPrefs, passwordToSetup,
                                   developmentPassword)

SaveConfigs::SaveConfigs() {
    engine::Assets::ReadJson("settings/save_configs.json", [this](const nlohmann::json& json) { json.get_to(*this); });
}

const SaveConfigs& SaveConfigs::Get() {
    return engine::State<SaveConfigs>();
}

}  // namespace game
