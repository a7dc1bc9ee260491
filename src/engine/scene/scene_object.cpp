/*
 * Builds, moves and dooms the trees of the scene. An object is owned by its parent's m_children,
 * or by the graph's m_roots at the top, and Siblings picks between them by m_parent. Activity and
 * doom are each derived from the object's own flags and its parent and pushed down the tree, so a
 * change of parent must derive both again. Destroy only marks and queues; the SceneGraph runs the
 * hooks and takes over ownership.
 */
#include "engine/scene/scene_object.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/async/waits.hpp"
#include "engine/base/storage.hpp"
#include "engine/scene/scene_graph.hpp"

namespace engine {
namespace {

// The ref is taken by value, so the coroutine keeps its own copy during the wait.
Routine DestroyWhenDue(Ref<SceneObject> object, float seconds) {
    co_await Seconds(seconds);
    object->Destroy();
}

}  // namespace

SceneObject& SceneObject::Create(std::string name) {
    return Spawn(std::move(name), nullptr, false);
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent,
                                 const std::function<void(SceneObject&)>& build) {
    SceneObject& object = Spawn(std::move(name), parent, true);
    try {
        build(object);
    } catch (...) {
        object.DestroyNow();
        throw;
    }
    // Until here the flag made PropagateActive give false for the root, and so for all below it;
    // the refresh needs it cleared.
    object.m_underConstruction = false;
    object.RefreshActive();
    return object;
}

SceneObject& SceneObject::Spawn(std::string name, SceneObject* parent, bool underConstruction) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject& object = *owned;
    object.m_parent = parent;
    object.m_underConstruction = underConstruction;
    object.Siblings().push_back(std::move(owned));
    object.PropagateDoom();
    object.RefreshActive();
    return object;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec2 localPosition) {
    SceneObject& child = Spawn(std::move(childName), this, false);
    child.layer = layer;
    child.transform.SetLocalPosition(localPosition);
    return child;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_components.emplace_back(std::move(component));
    attached.m_object = this;
    // Refresh may run OnCreate at once, so the object and its doom must be set before.
    if (IsDoomed()) attached.SetLife(Life::Doomed);
    attached.Refresh();
    return attached;
}

void SceneObject::CollectComponents(std::vector<Component*>& components, bool includeInactive) const {
    // Only children are filtered; the object's own components are collected even if it is switched
    // off.
    for (const auto& component : m_components) components.push_back(component.get());
    for (const auto& child : m_children) {
        if (includeInactive || child->m_activeSelf) child->CollectComponents(components, includeInactive);
    }
}

void SceneObject::SetActive(bool active) {
    m_activeSelf = active;
    RefreshActive();
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    if (parent == m_parent || IsGone()) return;
    if (parent && parent->IsWithin(*this)) throw std::logic_error('"' + name + "\" can't be put below itself");

    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    const Vec3 scale = transform.Scale();

    // Detach finds the old list through m_parent, so it must run before the next line.
    std::unique_ptr<SceneObject> self = Detach();
    m_parent = parent;
    Siblings().push_back(std::move(self));
    transform.Invalidate();

    if (keepWorldPlacement) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        const Vec3 above = parent ? parent->transform.Scale() : Vec3(1);
        // A world scale of 2 below a parent scaled by 4 gives a local 0.5. If the parent is flat
        // on an axis, the division is impossible and the local scale stays.
        if (above.x * above.y * above.z != 0) transform.SetLocalScale(scale / above);
    }
    State<SceneGraph>().NoteReparenting();
    const bool wasDoomed = IsDoomed();
    PropagateDoom();
    RefreshActive();
    if (!wasDoomed || IsDoomed()) return;

    // Moved to safety: while doomed, its components may have been put to sleep or have missed their first run.
    std::vector<Component*> rescued;
    CollectComponents(rescued, true);
    for (Component* component : rescued) {
        component->Refresh();
        // RunFirstRuns drops entries it can't start, so these need queuing again. A double entry
        // still starts only once, as m_started is checked there.
        if (!component->m_started) State<SceneGraph>().StartLater(*component);
    }
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) children.emplace_back(*child);
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view descendantName) const {
    for (const auto& child : m_children) {
        if (child->name == descendantName) return *child;
        // A child's whole subtree is searched before the next child, so a deep match below the
        // first child beats the second child itself.
        if (Ref<SceneObject> found = child->Find(descendantName)) return found;
    }
    return {};
}

int SceneObject::SiblingIndex() const {
    const Objects& siblings = Siblings();
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& other) { return other.get() == this; });
    return static_cast<int>(place - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (IsGone()) return;
    std::unique_ptr<SceneObject> self = Detach();
    Objects& siblings = Siblings();
    // The index counts places among the others, as the object is already out. Of four siblings,
    // index 9 is clamped to 3, the last place, and -1 to 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
    State<SceneGraph>().NoteReparenting();
}

SceneObject::Objects& SceneObject::Siblings() const {
    return m_parent ? m_parent->m_children : State<SceneGraph>().m_roots;
}

// The object must still be in its list, or there is no element at its SiblingIndex. m_parent stays
// as it was, so SetSiblingIndex can put the object back into the same list.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    Objects& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::KeepAcrossScenes() {
    m_keptAcrossScenes = true;
    SetParent(nullptr);
}

void SceneObject::Destroy() {
    if (m_destroyAsked || IsGone()) return;
    m_destroyAsked = true;
    PropagateDoom();
    State<SceneGraph>().DestroyLater(*this);
}

void SceneObject::DestroyAfter(float seconds) {
    StartAsync(this, DestroyWhenDue(this, seconds));
}

void SceneObject::DestroyNow() {
    State<SceneGraph>().DestroyTogether({this});
}

void SceneObject::RefreshActive() {
    // All flags first, so that every hook sees the whole tree as it will be.
    std::vector<Component*> affected;
    PropagateActive(affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::PropagateActive(std::vector<Component*>& affected) {
    const bool active = m_activeSelf && !m_underConstruction && (!m_parent || m_parent->m_active);
    // Activity below this object depends on it only through m_active, so an unchanged value ends
    // the walk: switching off an object under an inactive parent affects nothing.
    if (active == m_active) return;
    m_active = active;
    for (const auto& component : m_components) affected.push_back(component.get());
    for (const auto& child : m_children) child->PropagateActive(affected);
}

// An object that was itself asked to be destroyed stays doomed wherever it is moved; one doomed
// only through its parent comes back to life under a living one.
void SceneObject::PropagateDoom() {
    const bool doomed = m_destroyAsked || (m_parent && m_parent->IsDoomed());
    if (doomed == IsDoomed()) return;
    SetLife(doomed ? Life::Doomed : Life::Alive);
    for (const auto& component : m_components) {
        // A component with m_removed set stays doomed even when its object is rescued.
        component->SetLife(doomed || component->m_removed ? Life::Doomed : Life::Alive);
    }
    for (const auto& child : m_children) child->PropagateDoom();
}

void SceneObject::Expire() {
    SetLife(Life::Gone);
    for (const auto& component : m_components) component->SetLife(Life::Gone);
    for (const auto& child : m_children) child->Expire();
}

}  // namespace engine
