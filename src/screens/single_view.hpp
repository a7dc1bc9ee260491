#pragma once

#include <string_view>

#include "core/single_instance.hpp"
#include "ui/views/view_resources.hpp"

namespace game {

/// The one T, which sits on the root of the named view and claims its SingleInstance when it is created. The view is
/// made on first use.
template <class T>
T& SingleView(std::string_view viewName) {
    if (const Ref<T> instance = SingleInstance<T>::Get()) return *instance;
    return *ViewResources::Instance().GetViewForce(viewName)->GetObject().Get<T>();
}

}  // namespace game
