#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The log, for any thread. It goes to standard error unless the engine was given a sink.
namespace Log {

void Write(LogLevel level, std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception_ptr& error);

/// Writes to standard error, whatever the sink is.
void Print(LogLevel level, std::string_view text);

/// Turns <color=...> tags into terminal colours, or drops them.
std::string ReplaceColorTags(std::string_view text, bool terminal);

}  // namespace Log
}  // namespace engine
