/*
 * Turns asset paths into files below a share folder that lies beside the program's own folder.
 * Find does the search for Exists and Locate; Read builds on Locate, and ReadJson on Read.
 * Failures on the way come out as an AssetError that names the asset's path.
 */
#include "engine/assets/assets.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>

#include "engine/platform/files.hpp"

namespace engine {

AssetError::AssetError(std::string_view path, std::string_view reason)
    : FatalError(fmt::format("Can't load the asset \"{}\": {}", path, reason)) {}

namespace Assets {
namespace {

const std::filesystem::path& ShareFolder() {
    static const auto folder = Files::ProgramFolder().parent_path() / "share" / "tumbleduel";
    return folder;
}

std::optional<std::filesystem::path> Find(std::string_view path) {
    // The order matters: if both folders hold the path, the one in assets wins.
    for (const char* root : {"assets", "built"}) {
        std::filesystem::path candidate = ShareFolder() / root / path;
        // With an error code, exists doesn't throw; a path that can't be checked counts as absent.
        std::error_code unreadable;
        if (std::filesystem::exists(candidate, unreadable)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

bool Exists(std::string_view path) {
    return Find(path).has_value();
}

std::filesystem::path Locate(std::string_view path) {
    if (auto found = Find(path)) return *std::move(found);
    throw AssetError(path, "there is no such file in " + ShareFolder().string());
}

std::string Read(std::string_view path) {
    try {
        return Files::Read(Locate(path));
    } catch (const std::system_error& error) {
        throw AssetError(path, error.code().message());
    }
}

void ReadJson(std::string_view path, const std::function<void(const nlohmann::json&)>& read) {
    try {
        read(nlohmann::json::parse(Read(path)));
    } catch (const AssetError&) {
        // This one names the path already; the handler below would wrap its message a second time.
        throw;
    } catch (const std::exception& error) {
        throw AssetError(path, error.what());
    }
}

}  // namespace Assets
}  // namespace engine
