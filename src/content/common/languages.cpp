/*
 * Registers what the language system looks up by path: its setting, the template of its database,
 * and a flag and a pennants sprite for each of two languages.
 */
#include "content/common/languages.hpp"

#include <fmt/format.h>

#include "engine/draw/sprite.hpp"
#include "ui/language/language_db.hpp"

namespace game {
namespace {

void RegisterPicture(const std::string& folder, const char* link) {
    // For "flag" in English the key is the folder plus "/en/flag", and the sprite is
    // art/language/en/flag.svg.
    for (const char* language : {"en", "vi"}) {
        engine::Resources::Register(fmt::format("{}/{}/{}", folder, language, link),
                                    engine::Sprite(fmt::format("art/language/{}/{}.svg", language, link)));
    }
}

}  // namespace

void RegisterLanguages() {
    LanguageManagerSetting setting;
    setting.fileDbPath = "Database/language.db";
    setting.fileDbSetupPath = "Tovan/Database/language.db";
    DBManager::RegisterTemplate(setting.fileDbSetupPath, "databases/language.db");
    RegisterPicture(setting.spriteUiPath, "flag");
    RegisterPicture(setting.textureUiPath, "pennants");
    // This moves the setting away, so it must stay after the lines that read its paths.
    engine::Resources::Register("Tovan/Database/Language Manager Setting", std::move(setting));
}

}  // namespace game
