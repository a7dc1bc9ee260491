/*
 * Gives each of three ad events a set of named operations by aliasing the functions of a
 * ModuleEvent, which fixes the event id and its payload type together. Registering and removing
 * are public, while posting is protected, so outside code can listen but only this class and its
 * descendants can announce an event.
 */
#pragma once

#include "ads/facade/ads_types.hpp"
#include "core/events/module_event.hpp"

namespace game {

/// The three events of every request, on the scene's bus and then on the application's. Reached through AdsManager.
class AdsEvents {
    using BeforeShow = ModuleEvent<AdsEventId::OnBeforeShow, BeforeShowAdsInfo>;
    using AfterValidate = ModuleEvent<AdsEventId::OnAfterValidate, AfterValidateAdsInfo>;
    using AfterShow = ModuleEvent<AdsEventId::OnAfterShow, AfterShowAdsInfo>;

public:
    /// What a Register returns, and its Remove takes.
    using Listener = BeforeShow::Handle;

    // These are constants initialised from the functions, not wrappers, so a call goes straight to
    // ModuleEvent. Plain and Persistent names come in pairs, and a handle belongs with the Remove
    // of its own pair.
    static constexpr auto RegisterOnBeforeShow = BeforeShow::Register;
    static constexpr auto RegisterPersistentOnBeforeShow = BeforeShow::RegisterPersistent;
    static constexpr auto RemoveOnBeforeShow = BeforeShow::Remove;
    static constexpr auto RemovePersistentOnBeforeShow = BeforeShow::RemovePersistent;

    static constexpr auto RegisterOnAfterValidate = AfterValidate::Register;
    static constexpr auto RegisterPersistentOnAfterValidate = AfterValidate::RegisterPersistent;
    static constexpr auto RemoveOnAfterValidate = AfterValidate::Remove;
    static constexpr auto RemovePersistentOnAfterValidate = AfterValidate::RemovePersistent;

    static constexpr auto RegisterOnAfterShow = AfterShow::Register;
    static constexpr auto RegisterPersistentOnAfterShow = AfterShow::RegisterPersistent;
    static constexpr auto RemoveOnAfterShow = AfterShow::Remove;
    static constexpr auto RemovePersistentOnAfterShow = AfterShow::RemovePersistent;

protected:
    // Each posts to both buses, so listeners need to register on just one of them.
    static constexpr auto PostOnBeforeShow = BeforeShow::PostOnBoth;
    static constexpr auto PostOnAfterValidate = AfterValidate::PostOnBoth;
    static constexpr auto PostOnAfterShow = AfterShow::PostOnBoth;
};

}  // namespace game
