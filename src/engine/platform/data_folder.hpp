#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/platform/files.hpp"

namespace engine {

/// The folder of everything that outlasts a run. The running engine has it to itself.
class DataFolder {
public:
    /// Creates and locks the configured folder, or throws FatalError.
    DataFolder();

    static const std::filesystem::path& Path();

    /// The place that the desktop's conventions give a program of that name.
    static std::filesystem::path DefaultFor(std::string_view programName);

private:
    std::filesystem::path m_path;
    std::optional<FileDescriptor> m_lock;
};

}  // namespace engine
