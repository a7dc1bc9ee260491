#include "save/database/open_files.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/base/strings.hpp"

namespace game {
namespace {

std::string AdjustFilePath(const std::string& filePath) {
    std::string key = engine::ToLower(filePath);
    std::ranges::replace(key, '\\', '/');
    return key;
}

}  // namespace

void OpenFiles::Register(const std::string& filePath) {
    const std::lock_guard lock(m_mutex);
    ++m_dictListConnecting[AdjustFilePath(filePath)];
}

void OpenFiles::Unregister(const std::string& filePath) {
    const std::lock_guard lock(m_mutex);
    const auto entry = m_dictListConnecting.find(AdjustFilePath(filePath));
    if (entry == m_dictListConnecting.end()) {
        engine::Log::Info("<color=red>Hiện tại không có DBManager nào sử dụng filePath này: " + filePath +
                          "</color=red>");
    } else if (entry->second <= 0) {
        engine::Log::Error("Hiện tại đã không có DBManager nào sử dụng filePath này rồi mà nhỉ: " + filePath);
    } else {
        --entry->second;
    }
}

int OpenFiles::Count(const std::string& filePath) {
    const std::lock_guard lock(m_mutex);
    const auto entry = m_dictListConnecting.find(AdjustFilePath(filePath));
    return entry == m_dictListConnecting.end() ? 0 : entry->second;
}

}  // namespace game
