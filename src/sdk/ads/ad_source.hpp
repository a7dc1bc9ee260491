#pragma once

#include "engine/base/callback.hpp"

namespace game::sdk {

enum class AdFormat { Interstitial, Rewarded };
enum class AdEnd { Completed, ClosedEarly, Failed };

/// Where the stand-ins of all ad networks get their ads. They only put its answers into their own network's words.
class AdSource {
public:
    static std::unique_ptr<AdSource> MakeStandIn();
    virtual ~AdSource() = default;

    /// Both answer once, and never from within the call.
    virtual void Load(engine::Callback<bool> onLoaded) = 0;
    virtual void Present(AdFormat format, engine::Callback<AdEnd> onEnd) = 0;

    /// There is one strip, which is up while any network's banner is.
    virtual void AddBanner() = 0;
    virtual void RemoveBanner() = 0;
};

/// The reasons that the stand-ins give for a failure.
inline constexpr const char* kNoAdToLoad = "no ad to load";
inline constexpr const char* kAdNotShown = "the ad could not be shown";

/// Room for one ad in a stand-in.
class AdSlot final : public engine::Tracked {
public:
    bool IsLoaded() const { return m_loaded; }

    /// Does nothing while an ad is here or on its way.
    void Load(const engine::Callback<bool>& onLoaded);
    /// Uses the ad up. Without one it fails at once.
    void Present(AdFormat format, const engine::Callback<AdEnd>& onEnd);
    /// For a banner, which stays loaded. It appears once it has loaded.
    void SetVisible(bool visible);
    /// Drops the ad and any load in progress. An ad on the screen still reports its end.
    void Discard();

private:
    void RefreshBanner();

    bool m_loaded = false;
    bool m_loading = false;
    bool m_visible = false;
    bool m_bannerUp = false;
};

}  // namespace game::sdk
