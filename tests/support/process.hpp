#pragma once

#include <string>
#include <vector>

namespace game {

struct ProcessResult {
    int status;          ///< 128 plus the signal, if one ended it.
    std::string output;  ///< Standard output and standard error together.
};

/// Runs a program to its end, without a shell.
ProcessResult RunProcess(const std::vector<std::string>& arguments);

/// The path of one of the programs that the build makes.
std::string BuiltProgram(const std::string& name);

}  // namespace game
