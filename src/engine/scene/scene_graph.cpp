/*
 * Runs the components phase by phase and takes doomed objects apart. A component waits in
 * m_starting until RunFirstRuns starts it once and adds it to the listeners of every phase, which
 * Run then walks. Destruction has two steps: DestroyDoomed or Clear calls the hooks and moves
 * ownership to the destroyed lists, and FreeDestroyed later gives back the memory. In between,
 * plain pointers to destroyed components stay valid, which the loops here rely on.
 */
#include "engine/scene/scene_graph.hpp"

#include <algorithm>
#include <unordered_set>

#include "engine/base/errors.hpp"

namespace engine {
namespace {

int CountTree(const SceneObject& object) {
    int count = 1;
    for (int index = 0; index < object.ChildCount(); ++index) count += CountTree(object.Child(index));
    return count;
}

}  // namespace

std::vector<Ref<SceneObject>> SceneGraph::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    roots.reserve(m_roots.size());
    for (const auto& root : m_roots) roots.emplace_back(*root);
    return roots;
}

int SceneGraph::ObjectCount() const {
    int count = 0;
    for (const auto& root : m_roots) count += CountTree(*root);
    return count;
}

void SceneGraph::RunFirstRuns() {
    while (!m_starting.empty()) {
        // The queue is emptied before it is walked, so a component queued by an OnStart goes into
        // the next round instead of changing the vector under the loop. Entries that can't start
        // now are dropped, not kept.
        for (const Ref<Component>& component : std::exchange(m_starting, {})) {
            if (!component || component->m_started || !component->IsActiveAndEnabled()) continue;
            component->m_started = true;
            // It joins all phases at first; Run takes it out of those it ignores.
            for (auto& listeners : m_listeners) listeners.push_back(component.Get());
            Guard([&] { component->OnStart(); });
        }
    }
}

void SceneGraph::Run(Phase phase) {
    static constexpr std::array<void (Component::*)(), kFramePhases> kHooks{
        &Component::OnPhysicsStep, &Component::OnFrame, &Component::OnAnimate, &Component::OnAfterFrame};
    const auto hook = kHooks.at(static_cast<std::size_t>(phase));
    auto& listeners = m_listeners.at(static_cast<std::size_t>(phase));

    bool anyIgnores = false;
    // RunFirstRuns and FreeDestroyed change these vectors, so neither may be called from a hook in
    // this loop.
    for (Component* component : listeners) {
        if (!component->IsActiveAndEnabled()) continue;
        Guard([&] { (component->*hook)(); });
        // Asked after the hook has run; the list itself is only changed once the loop is over.
        anyIgnores |= component->Ignores(phase);
    }
    if (anyIgnores) std::erase_if(listeners, [phase](const Component* component) { return component->Ignores(phase); });
}

void SceneGraph::NotifyPause(bool paused) {
    NotifyAll([paused](Component& component) { component.OnApplicationPause(paused); });
}

void SceneGraph::NotifyFocus(bool focused) {
    NotifyAll([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void SceneGraph::NotifyQuit() {
    NotifyAll([](Component& component) { component.OnApplicationQuit(); });
}

void SceneGraph::NotifyAll(const std::function<void(Component&)>& notify) {
    for (const Ref<Component>& component : FindAll<Component>()) {
        // FindAll made its list beforehand, and an earlier listener may have destroyed or doomed a
        // later one.
        if (component && component->m_created && !component->IsDoomed()) Guard([&] { notify(*component); });
    }
}

void SceneGraph::DestroyDoomed() {
    while (!m_doomedComponents.empty() || !m_doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(m_doomedComponents, {})) {
            if (component) DestroyComponent(*component);
        }
        DestroyTogether(std::exchange(m_doomedObjects, {}));
    }
}

void SceneGraph::Clear(bool includeKept) {
    // Destruction may create objects, which belong to the old scene too.
    while (true) {
        auto roots = Roots();
        // Only the roots are asked: a kept object that was moved below another root goes with that
        // root.
        if (!includeKept) std::erase_if(roots, [](const Ref<SceneObject>& root) { return root->m_keptAcrossScenes; });
        if (roots.empty()) return;
        DestroyTogether(roots);
    }
}

void SceneGraph::FreeDestroyed() {
    if (m_destroyedObjects.empty() && m_destroyedComponents.empty()) return;
    for (auto& listeners : m_listeners) {
        // Must come before the memory goes, since the listeners are plain pointers.
        std::erase_if(listeners, [](const Component* component) { return component->IsGone(); });
    }
    std::exchange(m_destroyedComponents, {});
    std::exchange(m_destroyedObjects, {});
}

void SceneGraph::DestroyTogether(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) {
        if (!object) continue;
        object->m_destroyAsked = true;
        object->PropagateDoom();
    }
    // The hooks may move objects out of the doomed trees, to safety, or into them, to go with the rest.
    std::unordered_set<const Component*> seen;
    while (true) {
        std::vector<Component*> components;
        for (const Ref<SceneObject>& object : objects) {
            if (object) object->CollectComponents(components, true);
        }
        // Keeps only components not met in earlier rounds. If the hooks of A and B add C to the
        // tree, the second round handles C alone, and the third finds nothing and ends.
        std::erase_if(components, [&seen](const Component* component) { return !seen.insert(component).second; });
        if (components.empty()) break;
        for (Component* component : components) component->Refresh();
        for (Component* component : components) {
            // A hook earlier in this round may have moved it to a living parent.
            if (component->IsDoomed()) component->CallOnDestroy();
        }
    }
    for (const Ref<SceneObject>& ref : objects) {
        SceneObject* object = ref.Get();
        if (!object) continue;
        m_destroyedObjects.push_back(object->Detach());
        object->Expire();
    }
}

void SceneGraph::DestroyComponent(Component& component) {
    component.Refresh();
    component.CallOnDestroy();
    component.SetLife(Life::Gone);
    // Searched only after the destroy hook, which may have changed the siblings.
    auto& siblings = component.GetObject().m_components;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [&](auto& other) { return other.get() == &component; });
    m_destroyedComponents.push_back(std::move(*place));
    siblings.erase(place);
}

}  // namespace engine
