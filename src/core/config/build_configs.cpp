#include "core/config/build_configs.hpp"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.hpp"
#include "engine/assets/resources.hpp"

namespace game {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BuildConfigs, IronSrcKey, AppLovinKey, UnityIOSId, UnityAndroidId,
                                                OneSignalKey, AdjustKey, AdjustSecrets)

std::shared_ptr<const BuildConfigs> BuildConfigs::NullableInstance() {
    return engine::Resources::Load<BuildConfigs>(kPath);
}

const BuildConfigs& BuildConfigs::Required() {
    const auto configs = NullableInstance();
    if (!configs) throw engine::AssetError(kPath, "nothing is registered there");
    return *configs;
}

void BuildConfigs::Register(std::string file) {
    engine::Resources::RegisterLazy<BuildConfigs>(kPath, [file = std::move(file)] {
        BuildConfigs configs;
        engine::Assets::ReadJson(file, [&](const nlohmann::json& json) { json.get_to(configs); });
        return configs;
    });
}

}  // namespace game
