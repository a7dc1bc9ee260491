#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/base/storage.hpp"

/// The outside services. Each is an interface with a static MakeStandIn(), which makes what serves it on the desktop.
namespace game::sdk {

namespace detail {

template <class Interface>
struct Slot {
    std::unique_ptr<Interface> service = Interface::MakeStandIn();
};

}  // namespace detail

/// The running engine's service of that kind. Any thread may ask; the interface says which may call it.
template <class Interface>
Interface& Service() {
    return *engine::State<detail::Slot<Interface>>().service;
}

/// Puts another in the stand-in's place, before anything has used that.
template <class Interface, std::derived_from<Interface> Replacement, class... Args>
Replacement& Install(Args&&... args) {
    auto& service = engine::State<detail::Slot<Interface>>().service;
    service = std::make_unique<Replacement>(std::forward<Args>(args)...);
    return static_cast<Replacement&>(*service);
}

}  // namespace game::sdk
