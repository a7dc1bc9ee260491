#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

/// A scene on its way.
struct SceneLoad {
    /// The progress at which the scene waits for allowActivation.
    static constexpr float kReady = 0.9f;

    std::string name;
    float progress = 0;
    bool allowActivation = true;

    bool IsDone() const { return progress >= 1; }
};

/// The scenes, by name. A new scene replaces the old one between two frames. Use State<Scenes>().
class Scenes {
public:
    using Builder = std::function<void(SceneObject& root)>;

    /// After the new scene's objects have been created, and before their first runs.
    Event<const std::string&> onLoaded;

    void Register(std::string name, Builder builder);
    bool Exists(const std::string& name) const { return m_builders.contains(name); }
    const std::string& ActiveName() const { return m_active; }

    /// Before the next frame. Both forms throw std::invalid_argument for an unknown name.
    void Load(const std::string& name);
    std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);

    void BetweenFrames();

private:
    void Activate(const std::string& name);

    std::map<std::string, Builder> m_builders;
    std::vector<std::shared_ptr<SceneLoad>> m_loads;
    std::string m_active;
};

}  // namespace engine
