#pragma once

#include <string>

#include "save/database/db_manager_singleton.hpp"

namespace game {

/// Where the language database and the localised pictures are.
struct LanguageManagerSetting : IDBSetting<LanguageManagerSetting> {
    static constexpr const char* kName = "LanguageManagerSetting";

    std::string defaultLanguage = "en";
    std::string spriteUiPath = "Tovan/Language Image/SpriteUI";
    std::string textureUiPath = "Tovan/Language Image/TextureUI";
};

/// The database of texts: a table for each group, with a column "key" and one for each language.
class LanguageDB final : public IDBManagerSingleton<LanguageDB, LanguageManagerSetting> {
private:
    std::string keyPassword() const override { return "language"; }
};

}  // namespace game
