#pragma once

#include <bitset>
#include <vector>

#include "engine/async/routine.hpp"
#include "engine/base/ref.hpp"

namespace engine {

class Collider;
class Collider3D;
class SceneObject;
class Transform;
struct Contact;
struct Contact3D;

/// The calls that come round again and again.
enum class Phase { PhysicsStep, Frame, Animation, AfterFrame, ContactStay, TriggerStay, Count };

/// A piece of behaviour on a scene object. An exception that leaves a hook is logged, and the frame goes on.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not yet known in the constructor.
    SceneObject& GetObject() const { return *m_object; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable, and not doomed.
    bool IsActiveAndEnabled() const { return m_awake && !IsDoomed(); }

    /// Destroys this component alone, at the end of the frame.
    void RemoveFromObject();

    /// Runs the routine up to its first wait. It is stopped when the object is deactivated, and can't be started on an
    /// inactive one; a routine that must outlast that is started with StartAsync(this, ...).
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, when the object is first active, even if the component is disabled. A template is fully wired by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// The first run: once, before any of the repeated calls and before it is first drawn.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after an OnCreate. What is destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // After the physics step, for the enabled components on a collider's object and on its body's object.
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}

    virtual void OnContactBegin3D(const Contact3D&) {}
    virtual void OnContactStay3D(const Contact3D&) {}
    virtual void OnContactEnd3D(const Contact3D&) {}
    virtual void OnTriggerBegin3D(Collider3D& /*other*/) {}
    virtual void OnTriggerStay3D(Collider3D& /*other*/) {}
    virtual void OnTriggerEnd3D(Collider3D& /*other*/) {}

private:
    friend class ContactTracker;
    friend class SceneGraph;
    friend class SceneObject;
    friend class World3D;

    // Override these freely. They are private because the versions here take the component off the caller's list.
    virtual void OnPhysicsStep() { Ignore(Phase::PhysicsStep); }
    virtual void OnFrame() { Ignore(Phase::Frame); }
    virtual void OnAnimate() { Ignore(Phase::Animation); }
    virtual void OnAfterFrame() { Ignore(Phase::AfterFrame); }
    virtual void OnContactStay(const Contact&) { Ignore(Phase::ContactStay); }
    virtual void OnTriggerStay(Collider& /*other*/) { Ignore(Phase::TriggerStay); }

    void Ignore(Phase phase) { m_ignored[static_cast<std::size_t>(phase)] = true; }
    bool Ignores(Phase phase) const { return m_ignored[static_cast<std::size_t>(phase)]; }

    /// Calls the hooks that the object's and its own flags now ask for.
    void Refresh();
    void CallOnDestroy();

    SceneObject* m_object = nullptr;
    std::vector<RoutineHandle> m_routines;
    std::bitset<static_cast<std::size_t>(Phase::Count)> m_ignored;
    bool m_enabled = true;
    bool m_created = false;
    bool m_awake = false;
    bool m_started = false;
    bool m_removed = false;
};

}  // namespace engine
