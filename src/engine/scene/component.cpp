/*
 * Drives a component's life from a few flags. Refresh compares them with the object's state and
 * calls the hooks that are due, while removal only marks the component and leaves its destruction
 * to the scene graph. Routines are listed in m_routines so that deactivation can stop them.
 */
#include "engine/scene/component.hpp"

#include "engine/base/errors.hpp"
#include "engine/base/log.hpp"
#include "engine/base/storage.hpp"
#include "engine/scene/scene_graph.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

Transform& Component::GetTransform() const {
    return m_object->transform;
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Before OnCreate only the flag is kept; the first Refresh on an active object acts on it.
    if (m_created) Refresh();
}

void Component::RemoveFromObject() {
    if (m_removed || IsGone()) return;
    m_removed = true;
    SetLife(Life::Doomed);
    State<SceneGraph>().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_object->IsActive()) {
        Log::Error("A routine can't start on the inactive object \"" + m_object->name + '"');
        return {};
    }
    // Finished handles are dropped here, or the list would grow with every start.
    std::erase_if(m_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    RoutineHandle handle = StartAsync(this, std::move(routine));
    m_routines.push_back(handle);
    if (!m_object->IsActive()) handle.Stop();  // Its first step has switched the object off.
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& handle : m_routines) handle.Stop();
    m_routines.clear();
}

void Component::Refresh() {
    if (!m_object->IsActive()) StopAllRoutines();
    if (!m_created && m_object->IsActive() && !IsDoomed()) {
        // Set before the hook, so a SetEnabled inside OnCreate refreshes at once and doesn't call
        // OnCreate again.
        m_created = true;
        Guard([this] { OnCreate(); });
    }

    const bool awake = m_created && m_enabled && m_object->IsActive() && !IsDoomed();
    if (awake == m_awake) return;
    m_awake = awake;
    if (awake && !m_started) State<SceneGraph>().StartLater(*this);
    Guard([&] { awake ? OnEnable() : OnDisable(); });
}

void Component::CallOnDestroy() {
    // Clearing the flag first keeps a second call from running the hook again.
    if (std::exchange(m_created, false)) Guard([this] { OnDestroy(); });
}

}  // namespace engine
