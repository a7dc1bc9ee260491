#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "core/async/token_wait.hpp"
#include "engine/draw/sprite.hpp"
#include "ui/language/language_group.hpp"
#include "ui/language/text_parameter.hpp"

namespace game {

class DBManager;

enum class LanguageManagerEvent {
    OnLanguageChanged,  ///< The new language's code.
};

/// The texts and pictures of the current language, all held in memory. The first use installs the database.
namespace LanguageManager {

const std::string& CurrentLanguage();

void Install();
TokenWait<std::shared_ptr<DBManager>> InstallAsync();

/// These throw std::invalid_argument, and change nothing, for a code that the tables have no column for.
void LoadLanguage(const std::string& language);
void ChangeLanguage(const std::string& language);

/// None for an absent key; a missing translation is the empty text.
std::optional<std::string> GetText(LanguageGroup languageGroup, const std::string& key);
std::string GetTextOrEmpty(LanguageGroup languageGroup, const std::string& key);
std::optional<std::string> GetTextUI(const std::string& key);
/// With {0}, {1}, ... filled in. The key itself, with an error logged, if that can't be done.
std::string GetTextUI(const std::string& key, const TextParameters& args);

/// The sprite registered at <folder>/<language>/<link>, or an empty one. Textures are sprites too.
engine::Sprite GetImage(LanguageGroupImage languageGroupImage, const std::string& key,
                        const std::string& imageFolderPath);
engine::Sprite GetSpriteUI(const std::string& key);
engine::Sprite GetTextureUI(const std::string& key);

/// A callback may leave out the code.
using Listener = Callback<const std::string&>;
/// What removal takes.
using Handle = Callback<const std::any&>;

Handle RegisterOnLanguageChanged(Listener callBack);
Handle RegisterPersistentOnLanguageChanged(Listener callBack);
void RemoveOnLanguageChanged(const Handle& callBack);
void RemovePersistentOnLanguageChanged(const Handle& callBack);
void PostOnLanguageChanged(const std::string& language);

}  // namespace LanguageManager
}  // namespace game
