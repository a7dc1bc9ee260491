#pragma once

#include <array>
#include <memory>
#include <string>

namespace game {

/// The keys of the outside services, set for each build.
struct BuildConfigs {
    static constexpr const char* kPath = "BuildConfig/BuildConfigs";

    std::string IronSrcKey;
    std::string AppLovinKey;
    std::string UnityIOSId;
    std::string UnityAndroidId;
    std::string OneSignalKey;
    std::string AdjustKey;
    std::array<int, 5> AdjustSecrets{};

    /// Null if the asset is missing.
    static std::shared_ptr<const BuildConfigs> NullableInstance();
    /// Throws AssetError instead.
    static const BuildConfigs& Required();

    /// Makes the JSON file among the assets the asset at kPath.
    static void Register(std::string file);
};

}  // namespace game
