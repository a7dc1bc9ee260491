#include "sdk/ads/ad_source.hpp"

#include "sdk/service.hpp"

namespace game::sdk {

void AdSlot::Load(const engine::Callback<bool>& onLoaded) {
    if (m_loaded || std::exchange(m_loading, true)) return;
    Service<AdSource>().Load({this, [this, onLoaded = std::move(onLoaded)](bool loaded) {
                                  // If Discard has cleared m_loading meanwhile, the answer is
                                  // dropped and onLoaded is not called.
                                  if (!std::exchange(m_loading, false)) return;
                                  m_loaded = loaded;
                                  RefreshBanner();
                                  onLoaded(loaded);
                              }});
}

void AdSlot::Present(AdFormat format, const engine::Callback<AdEnd>& onEnd) {
    // Emptied before the ad is shown, so that the next one can load while this one is up.
    if (!std::exchange(m_loaded, false)) return onEnd(AdEnd::Failed);
    Service<AdSource>().Present(format, {this, [onEnd = std::move(onEnd)](AdEnd end) { onEnd(end); }});
}

void AdSlot::SetVisible(bool visible) {
    m_visible = visible;
    RefreshBanner();
}

void AdSlot::Discard() {
    m_loaded = m_loading = false;
    SetVisible(false);
}

void AdSlot::RefreshBanner() {
    // Keeps adds and removes paired: a repeated SetVisible(true) adds no second banner.
    if (m_bannerUp == (m_visible && m_loaded)) return;
    m_bannerUp = !m_bannerUp;
    m_bannerUp ? Service<AdSource>().AddBanner() : Service<AdSource>().RemoveBanner();
}

}  // namespace game::sdk
