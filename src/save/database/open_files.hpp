#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

namespace game {

/// Counts the open managers of every database file. Paths ignore letter case and the kind of slash. For any thread.
class OpenFiles {
public:
    void Register(const std::string& filePath);
    void Unregister(const std::string& filePath);
    int Count(const std::string& filePath);

private:
    std::mutex m_mutex;
    std::unordered_map<std::string, int> m_dictListConnecting;
};

}  // namespace game
