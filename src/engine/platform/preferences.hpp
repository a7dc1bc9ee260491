#pragma once

#include <cstdint>
#include <string>

/// Strings and integers by key, kept in prefs.json and in a copy of its last good content beside it. For any thread.
/// An entry of the other type reads as missing.
namespace engine::Preferences {

/// Reads the file, setting a damaged one aside, and falls back on the copy if the file is damaged or missing. Throws
/// FatalError if either is there but can't be read.
void Open();

bool HasKey(const std::string& key);
std::int64_t GetInt(const std::string& key, std::int64_t defaultValue = 0);
std::string GetString(const std::string& key, const std::string& defaultValue = {});

void SetInt(const std::string& key, std::int64_t value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);

/// Writes the changes, as pausing and quitting do too. A failure is logged, and they stay for the next try.
bool Save();

}  // namespace engine::Preferences
