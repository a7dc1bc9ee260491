/*
 * Wraps file access in system calls whose failures become exceptions. FileDescriptor owns each
 * open file, so a throw midway still closes it. ReplaceAtomically writes a draft, flushes it and
 * renames it over the target, in that order, so a reader never finds half a file. The functions
 * for damaged files keep bad content under a free name instead of deleting it.
 */
#include "engine/platform/files.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "engine/base/log.hpp"

namespace engine {
namespace {

/// Passes on the result of a system call, unless it failed.
template <class Result>
Result Checked(Result result, const std::filesystem::path& path) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), path.string());
    return result;
}

void WriteDurably(const std::filesystem::path& path, std::string_view content) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // write may take only part of the content; what is left goes into the next call.
    while (!content.empty()) {
        const auto written = Checked(write(file.Get(), content.data(), content.size()), path);
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    // On disk before the rename, or a power cut could leave the new name on an incomplete file.
    Checked(fsync(file.Get()), path);
}

}  // namespace

// Without O_CLOEXEC a program started from this one would inherit the descriptor, and with it any
// flock held through it. A failed open throws here, so the destructor never closes -1.
FileDescriptor::FileDescriptor(const std::filesystem::path& path, int flags)
    : m_descriptor(Checked(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR), path)) {}

FileDescriptor::~FileDescriptor() {
    close(m_descriptor);
}

namespace Files {

std::string Read(const std::filesystem::path& path) {
    const FileDescriptor file(path, O_RDONLY);
    std::string content;
    std::array<char, 16384> buffer;
    while (const auto count = Checked(read(file.Get(), buffer.data(), buffer.size()), path)) {
        content.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return content;
}

void ReplaceAtomically(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path draft = path.string() + ".new";
    try {
        WriteDurably(draft, content);
        std::filesystem::rename(draft, path);
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
    // The new name is only safe from a power cut once the folder is on disk too.
    const FileDescriptor folder(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    fsync(folder.Get());
}

std::filesystem::path FreeNameForDamaged(const std::filesystem::path& path) {
    const std::string stem = path.string() + ".damaged";
    std::filesystem::path name = stem;
    for (int number = 2; std::filesystem::exists(name); ++number) name = stem + '-' + std::to_string(number);
    return name;
}

std::filesystem::path SetAsideDamaged(const std::filesystem::path& path) {
    const std::filesystem::path aside = FreeNameForDamaged(path);
    // rename would replace a file of that name, hence the search for a free one.
    std::filesystem::rename(path, aside);
    Log::Error(fmt::format("\"{}\" is damaged and has been kept as \"{}\"", path.string(), aside.string()));
    return aside;
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace Files
}  // namespace engine
