#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.hpp"

namespace engine {

/// Owns every scene object, and calls the components in the order of their first runs.
class SceneGraph {
public:
    std::vector<Ref<SceneObject>> Roots() const;
    int ObjectCount() const;

    /// Every T in the scene, for tools and tests: it walks the whole graph.
    template <class T>
    std::vector<Ref<T>> FindAll(bool includeInactive = false) const {
        std::vector<Ref<T>> all;
        for (const auto& root : m_roots) {
            if (!includeInactive && !root->IsActive()) continue;
            for (Ref<T>& found : root->GetAllInChildren<T>(includeInactive)) all.push_back(std::move(found));
        }
        return all;
    }

    /// Changes whenever an object gets another parent, or another place among its siblings.
    std::uint64_t ReparentingCount() const { return m_reparentingCount; }

    void RunFirstRuns();
    void Run(Phase phase);
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    void DestroyDoomed();
    /// Destroys all objects, or all that don't outlive a scene load.
    void Clear(bool includeKept);
    /// Gives back the memory of what was destroyed. Until then a method that destroyed its own object can return.
    void FreeDestroyed();

private:
    friend class Component;
    friend class SceneObject;

    static constexpr std::size_t kFramePhases = static_cast<std::size_t>(Phase::AfterFrame) + 1;

    void StartLater(Component& component) { m_starting.emplace_back(component); }
    void DestroyLater(Component& component) { m_doomedComponents.emplace_back(component); }
    void DestroyLater(SceneObject& object) { m_doomedObjects.emplace_back(object); }
    void NoteReparenting() { ++m_reparentingCount; }
    void DestroyTogether(const std::vector<Ref<SceneObject>>& objects);
    void DestroyComponent(Component& component);
    void NotifyAll(const std::function<void(Component&)>& notify);

    SceneObject::Objects m_roots;
    std::array<std::vector<Component*>, kFramePhases> m_listeners;
    std::vector<Ref<Component>> m_starting;
    std::vector<Ref<Component>> m_doomedComponents;
    std::vector<Ref<SceneObject>> m_doomedObjects;
    std::vector<std::unique_ptr<Component>> m_destroyedComponents;
    SceneObject::Objects m_destroyedObjects;
    std::uint64_t m_reparentingCount = 0;
};

}  // namespace engine
