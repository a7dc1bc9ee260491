#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// An open file, closed with this object.
class FileDescriptor {
public:
    /// Takes the flags of open(2), and creates files private to the user. Throws std::system_error.
    FileDescriptor(const std::filesystem::path& path, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_descriptor; }

private:
    int m_descriptor;
};

/// All of these throw std::system_error, with the path in its text.
namespace Files {

std::string Read(const std::filesystem::path& path);

/// Whenever the process is killed, the path holds either all of the old content or all of the new.
void ReplaceAtomically(const std::filesystem::path& path, std::string_view content);

/// A name beside the path that nothing has yet: "<name>.damaged", "<name>.damaged-2" and so on.
std::filesystem::path FreeNameForDamaged(const std::filesystem::path& path);
/// Moves a damaged file to the first such name, says so in the log, and returns where it went.
std::filesystem::path SetAsideDamaged(const std::filesystem::path& path);

std::filesystem::path ProgramFolder();

}  // namespace Files
}  // namespace engine
