/*
 * Keeps the texts and picture links of one language in memory, in tables indexed by group and then
 * by key. Install and InstallAsync set up the database and load the current language, and lookups
 * go through Find, which installs on first use. ChangeLanguage reloads the tables, records the
 * code and then tells the listeners on both dispatchers. All of this works on the one
 * State<Languages>.
 */
#include "ui/language/language_manager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

#include "core/events/event_dispatcher.hpp"
#include "engine/base/errors.hpp"
#include "ui/language/language_db.hpp"

namespace game::LanguageManager {
namespace {

struct Group {
    const char* name;
    const char* table;
};

// In the order of their enums.
constexpr std::array kTextGroups{Group{"UI", "ui"}, Group{"Name", "name"}, Group{"Description", "description"},
                                 Group{"Conversation", "conversation"}, Group{"Language", "language"}};
constexpr std::array kImageGroups{Group{"SpriteUI", "sprite_ui"}, Group{"TextureUI", "texture_ui"}};

// The link comes from the database, the picture only with the first GetImage. Once loaded is true
// a null image means that the load failed, and it isn't tried again until the tables are read
// anew.
struct LanguageImageData {
    std::string linkImage;
    bool loaded = false;
    std::shared_ptr<engine::Sprite> image;
};

/// By group and key.
template <class Entry>
using Tables = std::vector<std::unordered_map<std::string, Entry>>;

struct Languages {
    std::string currentLanguage;
    Tables<std::string> texts;
    Tables<LanguageImageData> images;
    bool installed = false;
    bool installingAsync = false;
};

const LanguageManagerSetting& Setting() {
    const auto setting = LanguageManagerSetting::Instance();
    if (!setting) throw engine::NullReference("The language database has no setting");
    return *setting;
}

/// The code becomes part of a query, so it must be nothing but a column's name.
void CheckCode(const std::string& language, const Group& group) {
    // SQLite can take a double-quoted name that matches no column for a string literal. Without
    // this check an unknown code could then fill each entry with the code itself instead of
    // failing.
    const DataTable columns = LanguageDB::DBManager().GetData(fmt::format("PRAGMA table_info({})", group.table));
    const auto isColumn = [&](const DataRow& column) { return column.Text("name") == language; };
    // "key" is a column too, but as a language it would show each key as its own text.
    if (language == "key" || std::ranges::none_of(columns.rows, isColumn)) {
        throw std::invalid_argument("There is no language \"" + language + '"');
    }
}

template <class Entry>
Tables<Entry> ReadTables(const std::string& language, const auto& groups, std::string_view kind) {
    Tables<Entry> tables;
    for (const Group& group : groups) {
        CheckCode(language, group);
        const auto query = fmt::format(R"(SELECT key, "{0}" FROM {1})", language, group.table);
        const std::vector<DataRow> rows = LanguageDB::DBManager().GetData(query).rows;
        // A table is added even for a group without rows, because Find uses the enum's value as
        // the index: LanguageGroup::Description is 2 and must meet the third table.
        auto& table = tables.emplace_back();
        for (std::size_t index = 0; index < rows.size(); ++index) {
            if (rows[index].IsNull(0)) {
                Log::Error(fmt::format("Key {} Language null at group: {} - index: {}", kind, group.name, index));
            } else {
                // The braces fill the text itself or, in LanguageImageData, the first field,
                // linkImage. If a key occurs twice, emplace keeps the first row.
                table.emplace(rows[index].Text(0), Entry{rows[index].Text(1)});
            }
        }
    }
    return tables;
}

void FinishInstallation() {
    // Loading comes before the flag, so a load that throws leaves installed false and a later call
    // can try again.
    LoadLanguage(CurrentLanguage());
    State<Languages>().installed = true;
}

/// Null for an absent key.
template <class Entry>
Entry* Find(Tables<Entry> Languages::* tables, auto group, const std::string& key) {
    // During an asynchronous installation this only logs an error and returns. If the tables are
    // still empty, the check below then throws. The pointer returned at the end leads into the
    // table and is good only until LoadLanguage replaces it.
    Install();
    Tables<Entry>& loaded = State<Languages>().*tables;
    if (loaded.empty()) throw engine::NullReference("No language has been loaded yet");
    auto& table = loaded[static_cast<std::size_t>(group)];
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

Handle Listen(EventDispatcher& dispatcher, Listener callBack) {
    return dispatcher.RegisterListener<const std::string&>(LanguageManagerEvent::OnLanguageChanged,
                                                           std::move(callBack));
}

}  // namespace

const std::string& CurrentLanguage() {
    std::string& current = State<Languages>().currentLanguage;
    // The default is stored at the first call, so the reference returned is to the state's own
    // string and shows later changes of language.
    if (current.empty()) current = Setting().defaultLanguage;
    return current;
}

void Install() {
    const Languages& languages = State<Languages>();
    if (languages.installed) return;
    if (languages.installingAsync) return Log::Error("Đang install async rồi, cần đợi task này hoàn thành đã");
    try {
        LanguageDB::Install();
        FinishInstallation();
    } catch (const std::exception& error) {
        // Without its texts the game could not even say what went wrong.
        throw engine::FatalError(fmt::format("The texts can't be set up: {}", error.what()));
    }
}

TokenWait<DBHandle> InstallAsync() {
    Languages& languages = State<Languages>();
    if (languages.installed) {
        Log::Info("LanguageManager Đã install rồi");
        return LanguageDB::InstallAsync();
    }
    TokenWait<DBHandle> installation = LanguageDB::InstallAsync();
    // A further call during the installation gets the database's wait without the callback, so the
    // language isn't loaded twice.
    if (std::exchange(languages.installingAsync, true)) return installation;
    return installation.OnFinish([] {
        // Cleared before the load: if that throws, a later Install isn't turned away by this flag.
        State<Languages>().installingAsync = false;
        FinishInstallation();
    });
}

void LoadLanguage(const std::string& language) {
    Log::Info("Load Language From Database");
    // The texts wait in a local until the pictures have been read as well. An exception from
    // either read thus leaves both old sets in place, never texts of one language with pictures of
    // another. The current code isn't changed here; ChangeLanguage does that.
    auto texts = ReadTables<std::string>(language, kTextGroups, "Text");
    State<Languages>().images = ReadTables<LanguageImageData>(language, kImageGroups, "Image");
    State<Languages>().texts = std::move(texts);
}

void ChangeLanguage(const std::string& language) {
    // The database must be installed before it can be queried. The code is recorded only after a
    // successful load, and the listeners come last because they look up their new texts and
    // pictures here.
    Install();
    Log::Info("Change Language");
    LoadLanguage(language);
    State<Languages>().currentLanguage = language;
    PostOnLanguageChanged(language);
}

std::optional<std::string> GetText(LanguageGroup languageGroup, const std::string& key) {
    const std::string* text = Find(&Languages::texts, languageGroup, key);
    return text ? std::optional(*text) : std::nullopt;
}

std::string GetTextOrEmpty(LanguageGroup languageGroup, const std::string& key) {
    return GetText(languageGroup, key).value_or("");
}

std::optional<std::string> GetTextUI(const std::string& key) {
    return GetText(LanguageGroup::UI, key);
}

std::string GetTextUI(const std::string& key, const TextParameters& args) {
    const std::optional<std::string> text = GetTextUI(key);
    try {
        // Thrown so that an absent key takes the same way out as a placeholder without a
        // parameter.
        if (!text) throw fmt::format_error("there is no such text");
        return FormatText(*text, args);
    } catch (const fmt::format_error& error) {
        Log::Error(fmt::format("The text \"{}\" can't be formatted: {}", key, error.what()));
        return key;
    }
}

engine::Sprite GetImage(LanguageGroupImage languageGroupImage, const std::string& key,
                        const std::string& imageFolderPath) {
    LanguageImageData* entry = Find(&Languages::images, languageGroupImage, key);
    if (!entry) return {};
    // Marked before the load, so a missing picture costs one attempt but logs an error at each
    // request. With the folder "Pictures", the language "en" and the link "logo" the path is
    // "Pictures/en/logo".
    if (!std::exchange(entry->loaded, true)) {
        const auto path = fmt::format("{}/{}/{}", imageFolderPath, CurrentLanguage(), entry->linkImage);
        entry->image = engine::Resources::Load<engine::Sprite>(path);
    }
    if (entry->image) return *entry->image;
    Log::Error("Không tìm thấy image của key: " + key);
    return {};
}

engine::Sprite GetSpriteUI(const std::string& key) {
    return GetImage(LanguageGroupImage::SpriteUI, key, Setting().spriteUiPath);
}

engine::Sprite GetTextureUI(const std::string& key) {
    return GetImage(LanguageGroupImage::TextureUI, key, Setting().textureUiPath);
}

Handle RegisterOnLanguageChanged(Listener callBack) {
    return Listen(EventDispatcher::Instance(), std::move(callBack));
}

Handle RegisterPersistentOnLanguageChanged(Listener callBack) {
    return Listen(EventDispatcher::Persistent(), std::move(callBack));
}

// Takes a handle from RegisterOnLanguageChanged. Those of the persistent variant belong to the
// other dispatcher and need RemovePersistentOnLanguageChanged.
void RemoveOnLanguageChanged(const Handle& callBack) {
    EventDispatcher::Instance().RemoveListener(LanguageManagerEvent::OnLanguageChanged, callBack);
}

void RemovePersistentOnLanguageChanged(const Handle& callBack) {
    EventDispatcher::Persistent().RemoveListener(LanguageManagerEvent::OnLanguageChanged, callBack);
}

void PostOnLanguageChanged(const std::string& language) {
    EventDispatcher::PostOnBoth(LanguageManagerEvent::OnLanguageChanged, language);
}

}  // namespace game::LanguageManager
