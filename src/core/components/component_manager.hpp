#pragma once

#include "core/prelude.hpp"

namespace game {

/// Lets an object keep components on children of one parent, and still have them found as its own.
class ComponentManager final : public Component {
public:
    Ref<SceneObject> childComponentsManagedParent;

    /// Moves the component's whole object.
    void MoveComponentToManaged(const Component& component) const;

    template <class T>
    T& AddComponentToManaged() const {
        if (!childComponentsManagedParent) return GetObject().Add<T>();
        return childComponentsManagedParent->AddChild("Managed Component").Add<T>();
    }

    template <class T>
    Ref<T> GetComponentManaged() const {
        const Ref<T> own = GetObject().Get<T>();
        return own ? own : GetComponentManagedOnChildComponentsManagedParent<T>();
    }

    /// Looks at the direct children only.
    template <class T>
    Ref<T> GetComponentManagedOnChildComponentsManagedParent() const {
        const SceneObject* parent = childComponentsManagedParent.Get();
        for (int index = 0; parent && index < parent->ChildCount(); ++index) {
            if (Ref<T> found = parent->Child(index).Get<T>()) return found;
        }
        return {};
    }
};

/// The same for any object, whether it has a manager or not.
namespace ComponentManagedExtension {

template <class T>
Ref<T> GetComponentManaged(const SceneObject& obj) {
    const Ref<ComponentManager> manager = obj.Get<ComponentManager>();
    return manager ? manager->GetComponentManaged<T>() : obj.Get<T>();
}

template <class T>
Ref<T> GetComponentManaged(const Component& obj) {
    return GetComponentManaged<T>(obj.GetObject());
}

template <class T>
T& AddComponentToManaged(SceneObject& obj) {
    const Ref<ComponentManager> manager = obj.Get<ComponentManager>();
    return manager ? manager->AddComponentToManaged<T>() : obj.Add<T>();
}

void MoveComponentToManaged(const SceneObject& obj, const Component& component);

}  // namespace ComponentManagedExtension

using ComponentManagedExtension::GetComponentManaged;

}  // namespace game
