#include "ui/language/localised_component.hpp"

#include "ui/language/language_manager.hpp"

namespace game {

bool LocalisedComponent::IsDestroyed(std::string_view kind) const {
    if (IsDoomed()) Log::Info(fmt::format("<color=red>{} Language này đã bị destroy ---> Remove Action</color>", kind));
    return IsDoomed();
}

void LocalisedComponent::OnStart() {
    // Not on the scene's dispatcher, which the loading view and the default popups outlive.
    LanguageManager::RegisterPersistentOnLanguageChanged({this, &LocalisedComponent::Redraw});
    if (m_updateOnAwake) Redraw();
}

}  // namespace game
