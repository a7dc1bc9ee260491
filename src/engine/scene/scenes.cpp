/*
 * Queues scene loads and carries them out in BetweenFrames. Load marks its entry ready, so the
 * next call activates it; a background load is marked ready by one call and activated by a later
 * one, once allowActivation permits.
 */
#include "engine/scene/scenes.hpp"

#include <stdexcept>

#include "engine/base/storage.hpp"
#include "engine/scene/scene_graph.hpp"

namespace engine {

void Scenes::Register(std::string name, Builder builder) {
    m_builders.insert_or_assign(std::move(name), std::move(builder));
}

void Scenes::Load(const std::string& name) {
    LoadInBackground(name)->progress = SceneLoad::kReady;
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const std::string& name) {
    if (!Exists(name)) throw std::invalid_argument("There is no scene \"" + name + '"');
    return m_loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{name}));
}

void Scenes::BetweenFrames() {
    // Loads requested while a scene is activated land in the emptied m_loads and wait for the next
    // call.
    for (const auto& load : std::exchange(m_loads, {})) {
        if (load->progress >= SceneLoad::kReady && load->allowActivation) {
            Guard([&] { Activate(load->name); });
            load->progress = 1;
        } else {
            load->progress = SceneLoad::kReady;
            m_loads.push_back(load);
        }
    }
}

void Scenes::Activate(const std::string& name) {
    State<SceneGraph>().Clear(false);
    m_active = name;
    SceneObject::Create(name, nullptr, m_builders.at(name));
    onLoaded.Invoke(name);
}

}  // namespace engine
