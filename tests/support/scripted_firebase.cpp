/*
 * Sets the remote config and reads back what the game logged, both through files in the data
 * folder. TakeJournal removes what it returns, so a second call sees only the lines written since.
 */
#include "support/scripted_firebase.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/platform/data_folder.hpp"
#include "sdk/analytics/journal.hpp"

namespace game {

void WriteRemoteConfig(const std::string& json) {
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(engine::DataFolder::Path() / sdk::RemoteConfigFile::kFile) << json;
}

std::vector<std::string> TakeJournal(const std::string& service) {
    const std::filesystem::path path = engine::DataFolder::Path() / sdk::Journal::kFile;
    std::vector<std::string> taken;
    std::string others;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // The ordered variant keeps the parameters in the order they were logged, which matters to
        // callers that compare whole lines.
        const auto entry = nlohmann::ordered_json::parse(line);
        const auto text = [&](const char* key) { return entry.at(key).get<std::string>(); };
        if (text("service") != service) {
            // Lines of other services are kept word for word for a later call.
            others += line + '\n';
        } else if (entry.contains("event")) {
            taken.push_back(text("event") + ' ' + entry.at("params").dump());
        } else {
            taken.push_back(text("property") + '=' + text("value"));
        }
    }
    std::ofstream(path) << others;
    return taken;
}

}  // namespace game
