#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/prelude.hpp"
#include "engine/assets/resources.hpp"
#include "save/save_configs.hpp"

namespace game {

/// Where a module's database lives, and how it is opened.
struct DBSetting {
    static constexpr const char* folderSettingPath = "Tovan/Database";

    bool setupDbEveryTimeOpenGame = true;  ///< Each run starts again from the template.
    std::string fileDbPath = "Database/...dbName.db";
    std::string fileDbSetupPath = "Tovan/Database/...dbName.db";
    std::string passwordToSetup = SaveConfigs::Get().passwordToSetup;
    bool devMode = false;  ///< Uses devModePassword instead of the password holder.
    std::string devModePassword = SaveConfigs::Get().developmentPassword;

    std::string folderDbSetupPath() const { return std::filesystem::path(fileDbSetupPath).parent_path(); }
};

/// The base of a settings asset, registered below folderSettingPath. TSetting names itself in `kName`.
template <class TSetting>
struct IDBSetting : DBSetting {
    /// Null, with an error logged, if there is none.
    static std::shared_ptr<TSetting> Instance() {
        std::shared_ptr<TSetting>& instance = State<Found>().instance;
        if (instance) return instance;
        const auto all = engine::Resources::LoadAll<TSetting>(folderSettingPath);
        if (all.empty()) {
            Log::Error(std::string("Cannot find this DBSetting: ") + TSetting::kName);
            return nullptr;
        }
        if (all.size() > 1) Log::Info("Có nhiều hơn 1 setting, vui lòng xóa 1 cái để tránh sử dụng nhầm setting");
        return instance = all.front();
    }

private:
    friend TSetting;
    IDBSetting() = default;

    struct Found {
        std::shared_ptr<TSetting> instance;
    };
};

}  // namespace game
