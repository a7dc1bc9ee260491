#pragma once

#include <any>

#include "ads/facade/ads_types.hpp"
#include "core/prelude.hpp"

namespace game {

/// The three events of every request, on the scene's bus and then on the application's. Reached through AdsManager.
class AdsEvents {
public:
    /// What a Register returns, and its Remove takes.
    using Listener = Callback<const std::any&>;

    static Listener RegisterOnBeforeShow(Callback<const BeforeShowAdsInfo&> callback);
    static Listener RegisterPersistentOnBeforeShow(Callback<const BeforeShowAdsInfo&> callback);
    static void RemoveOnBeforeShow(const Listener& listener);
    static void RemovePersistentOnBeforeShow(const Listener& listener);

    static Listener RegisterOnAfterValidate(Callback<const AfterValidateAdsInfo&> callback);
    static Listener RegisterPersistentOnAfterValidate(Callback<const AfterValidateAdsInfo&> callback);
    static void RemoveOnAfterValidate(const Listener& listener);
    static void RemovePersistentOnAfterValidate(const Listener& listener);

    static Listener RegisterOnAfterShow(Callback<const AfterShowAdsInfo&> callback);
    static Listener RegisterPersistentOnAfterShow(Callback<const AfterShowAdsInfo&> callback);
    static void RemoveOnAfterShow(const Listener& listener);
    static void RemovePersistentOnAfterShow(const Listener& listener);

protected:
    static void PostOnBeforeShow(const BeforeShowAdsInfo& info);
    static void PostOnAfterValidate(const AfterValidateAdsInfo& info);
    static void PostOnAfterShow(const AfterShowAdsInfo& info);
};

}  // namespace game
