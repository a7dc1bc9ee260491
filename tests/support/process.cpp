/*
 * Starts child programs and collects their outcome. RunProcess sends the child's output to a file
 * in a temporary folder, waits for the end and then reads the file, so no pipe can fill up and
 * stall the child. StartProcess does not wait, which leaves its caller to reap the process id.
 */
#include "support/process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "engine/platform/files.hpp"
#include "engine/platform/temporary_folder.hpp"

namespace game {

pid_t StartProcess(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The pointers borrow the strings' own buffers, so `arguments` must stay unchanged until the
    // spawn returns. It needs at least the program's name.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // File actions run in the order they were added, so standard output must already point to the
    // file when it is copied here.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error code instead of setting errno.
    if (error != 0) throw std::system_error(error, std::generic_category(), arguments.front());
    return child;
}

ProcessResult RunProcess(const std::vector<std::string>& arguments) {
    const engine::TemporaryFolder folder;
    const auto output = folder.Path() / "output";
    const pid_t child = StartProcess(arguments, output);
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by signal 9 gives 128 + 9 = 137. The file is read before `folder` is
    // destroyed.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), engine::Files::Read(output)};
}

std::string BuiltProgram(const std::string& name) {
    return engine::Files::ProgramFolder() / name;
}

}  // namespace game
