#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

/// A node of the scene: a transform, components and children, all of which it owns.
class SceneObject final : public Tracked {
public:
    std::string name;
    std::string tag;
    Layer layer = Layer::Default;
    /// Added to the sorting order of everything drawn on it and below it.
    int sortingOffset = 0;
    Transform transform{*this};

    /// An active, empty object at the top of the scene.
    static SceneObject& Create(std::string name);
    /// An object whose components come to life together, once `build` has wired them all.
    static SceneObject& Create(std::string name, SceneObject* parent, const std::function<void(SceneObject&)>& build);

    /// The child starts on its parent's layer.
    SceneObject& AddChild(std::string childName, Vec2 localPosition = {});

    /// On an active object the component's OnCreate runs at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a T, which may be an interface.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : m_components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return {*found, *component};
        }
        return {};
    }

    /// On this object or the nearest one above it.
    template <class T>
    Ref<T> GetInParent() const {
        Ref<T> found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParent<T>();
    }

    /// On this object and below it, depth first, leaving out children that are switched off unless asked.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Component*> components;
        CollectComponents(components, includeInactive);
        std::vector<Ref<T>> all;
        for (Component* component : components) {
            if (auto* found = dynamic_cast<T*>(component)) all.emplace_back(*found, *component);
        }
        return all;
    }

    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        const auto all = GetAllInChildren<T>(includeInactive);
        return all.empty() ? Ref<T>() : all.front();
    }

    std::size_t ComponentCount() const { return m_components.size(); }
    Component& ComponentAt(std::size_t index) const { return *m_components.at(index); }

    /// Its own flag.
    bool IsActiveSelf() const { return m_activeSelf; }
    /// Its own flag and those of all its parents.
    bool IsActive() const { return m_active; }
    void SetActive(bool active);

    /// Null at the top of the scene.
    SceneObject* Parent() const { return m_parent; }
    /// Makes it the last child.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject& Child(int index) const { return *m_children.at(static_cast<std::size_t>(index)); }
    /// A copy, so the children may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    /// The first descendant of that name, depth first, active or not.
    Ref<SceneObject> Find(std::string_view descendantName) const;
    int SiblingIndex() const;
    /// Clamped to the last place.
    void SetSiblingIndex(int index);

    /// Moves it to the top of the scene, where it outlives scene loads.
    void KeepAcrossScenes();

    /// Dooms it and all below it: none of it is called again, and it is destroyed at the end of the frame.
    void Destroy();
    /// After that much game time.
    void DestroyAfter(float seconds);
    void DestroyNow();

private:
    friend class SceneGraph;
    friend class Transform;

    using Objects = std::vector<std::unique_ptr<SceneObject>>;

    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

    static SceneObject& Spawn(std::string name, SceneObject* parent, bool underConstruction);
    Component& Attach(std::unique_ptr<Component> component);
    void CollectComponents(std::vector<Component*>& components, bool includeInactive) const;
    Objects& Siblings() const;
    std::unique_ptr<SceneObject> Detach();

    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void PropagateDoom();
    void Expire();

    SceneObject* m_parent = nullptr;
    Objects m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_underConstruction = false;
    bool m_destroyAsked = false;
    bool m_keptAcrossScenes = false;
};

}  // namespace engine
