/*
 * Keeps a maker for each type and lower-cased path, and the asset once it is made. Register stores
 * makers without running them; Load and LoadAll run them on demand through Entry::Get.
 */
#include "engine/assets/resources.hpp"

#include <map>
#include <string>

#include "engine/base/storage.hpp"
#include "engine/base/strings.hpp"

namespace engine::Resources::detail {
namespace {

struct Entry {
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> asset;

    const std::shared_ptr<void>& Get() {
        if (!asset) asset = make();
        return asset;
    }
};

struct Registry {
    std::map<std::type_index, std::map<std::string, Entry>> byType;
};

}  // namespace

void Register(std::string_view path, std::type_index type, std::function<std::shared_ptr<void>()> make) {
    // Replaces the whole entry, along with an asset already made; whoever holds the old one keeps
    // it alive.
    State<Registry>().byType[type][ToLower(path)] = {std::move(make)};
}

std::shared_ptr<void> Load(std::string_view path, std::type_index type) {
    auto& entries = State<Registry>().byType[type];
    const auto found = entries.find(ToLower(path));
    return found == entries.end() ? nullptr : found->second.Get();
}

std::vector<std::shared_ptr<void>> LoadAll(std::string_view folder, std::type_index type) {
    const std::string prefix = ToLower(folder) + '/';
    std::vector<std::shared_ptr<void>> all;
    for (auto& [path, entry] : State<Registry>().byType[type]) {
        // The slash added on both sides lets "ui" match "ui" and "ui/menu" but not "uikit".
        if (folder.empty() || (path + '/').starts_with(prefix)) all.push_back(entry.Get());
    }
    return all;
}

}  // namespace engine::Resources::detail
