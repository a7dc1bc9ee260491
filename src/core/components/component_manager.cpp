#include "core/components/component_manager.hpp"

#include <stdexcept>

namespace game {

void ComponentManager::MoveComponentToManaged(const Component& component) const {
    if (!childComponentsManagedParent) {
        throw std::logic_error("Cannot move component to managed because childComponentsManagedParent is null");
    }
    component.GetObject().SetParent(childComponentsManagedParent.Get());
}

void ComponentManagedExtension::MoveComponentToManaged(const SceneObject& obj, const Component& component) {
    const Ref<ComponentManager> manager = obj.Get<ComponentManager>();
    if (!manager)
        throw std::logic_error("Cannot move component to managed because gameObject not has ComponentManager");
    manager->MoveComponentToManaged(component);
}

}  // namespace game
