#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/errors.hpp"

namespace engine {

/// One of the game's own files is missing or bad.
class AssetError : public FatalError {
public:
    AssetError(std::string_view path, std::string_view reason);
};

/// The files shipped with the game, by their path below assets/ or below the folder of built assets. For any thread.
namespace Assets {

bool Exists(std::string_view path);

/// These throw AssetError.
std::filesystem::path Locate(std::string_view path);
std::string Read(std::string_view path);
/// Whatever `read` throws is reported as a fault of the file too.
void ReadJson(std::string_view path, const std::function<void(const nlohmann::json&)>& read);

}  // namespace Assets
}  // namespace engine
