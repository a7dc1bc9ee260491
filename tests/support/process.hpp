#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct ProcessResult {
    int status;          ///< 128 plus the signal, if one ended it.
    std::string output;  ///< Standard output and standard error together.
};

/// Runs a program to its end, without a shell.
ProcessResult RunProcess(const std::vector<std::string>& arguments);

/// Starts a program without a shell, with its standard output and standard error going to `output`, and returns its
/// process id.
pid_t StartProcess(const std::vector<std::string>& arguments, const std::filesystem::path& output);

/// The path of one of the programs that the build makes.
std::string BuiltProgram(const std::string& name);

}  // namespace game
