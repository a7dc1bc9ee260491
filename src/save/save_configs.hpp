#pragma once

#include <string>

namespace game {

/// The save system's keys and passwords, from settings/save_configs.json. What earlier runs stored can only be read
/// with the values that they used.
struct SaveConfigs {
    /// Reads the file, or throws AssetError.
    SaveConfigs();

    /// For any thread.
    static const SaveConfigs& Get();

    std::string defaultIV;
    std::string keyEncryptPassword;   ///< Of the password holder's entries.
    std::string keyEncryptPrefs;      ///< Of PlayerPrefsCrypt's values.
    std::string passwordToSetup;      ///< Of the template databases.
    std::string developmentPassword;  ///< Of the quick login, and of databases in development mode.
};

}  // namespace game
