#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

/// The volumes of the groups of sounds, as exposed parameters in decibels. Use State<AudioMixer>().
class AudioMixer {
public:
    /// False if the mixer has no such parameter.
    bool SetFloat(const std::string& name, float decibels) {
        const auto found = m_decibels.find(name);
        if (found == m_decibels.end()) return false;
        found->second = decibels;
        return true;
    }

    std::optional<float> GetFloat(const std::string& name) const {
        const auto found = m_decibels.find(name);
        return found == m_decibels.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<std::string, float> m_decibels{{"Music", 0}, {"SFX", 0}, {"UI", 0}};
};

}  // namespace engine
