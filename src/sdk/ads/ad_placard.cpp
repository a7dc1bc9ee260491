/*
 * Plays the ad network within the game. PlacardSource answers loads according to whether the
 * internet is reachable, makes a placard for a full-screen ad, and shares one strip among all
 * banners. AdPlacard stops time and mutes the keys until a click or the end of the count-down
 * calls End, which undoes both and reports the outcome.
 */
#include "sdk/ads/ad_placard.hpp"

#include "engine/async/waits.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "engine/scene/template.hpp"
#include "sdk/service.hpp"

namespace game::sdk {
namespace {

using namespace engine;

template <class T>
Routine AnswerLater(Callback<T> listener, T answer) {
    // The wait keeps the promise that no answer comes from within the call. It is in real time,
    // since a placard stops game time.
    co_await RealSeconds(0.1);
    listener(answer);
}

class PlacardSource final : public AdSource {
    void Load(Callback<bool> onLoaded) override {
        StartAsync(Owner::None(), AnswerLater(onLoaded, State<Device>().internetReachable));
    }

    void Present(AdFormat format, Callback<AdEnd> onEnd) override {
        // Only one placard may be up: a second would save the first one's time scale of 0 as the
        // scale to restore.
        if (m_placard && !m_placard->IsDoomed()) {
            StartAsync(Owner::None(), AnswerLater(onEnd, AdEnd::Failed));
            return;
        }
        m_placard = Make(AdPlacard::kTemplate);
        m_placard->Get<AdPlacard>()->Present(format, onEnd);
    }

    void AddBanner() override {
        // Only the step from 0 banners to 1 makes the strip, and only the step from 1 to 0
        // destroys it, so each add needs its own remove.
        if (m_banners++ == 0) m_strip = Make(AdPlacard::kBannerTemplate);
    }
    void RemoveBanner() override {
        if (--m_banners == 0 && m_strip) m_strip->Destroy();
    }

    static SceneObject& Make(const char* path) {
        SceneObject& object = Template(path).Instantiate();
        object.KeepAcrossScenes();
        return object;
    }

    Ref<SceneObject> m_placard, m_strip;
    int m_banners = 0;
};

}  // namespace

std::unique_ptr<AdSource> AdSource::MakeStandIn() {
    return std::make_unique<PlacardSource>();
}

void AdPlacard::Present(AdFormat format, Callback<AdEnd> onEnd) {
    m_onEnd = std::move(onEnd);
    // Saved before time is stopped, because End restores it.
    m_timeScale = Time::Scale();
    Time::SetScale(0);
    State<Input>().ReleaseAll();
    State<Input>().keysMuted = true;
    buttonSkip->GetObject().SetActive(format == AdFormat::Rewarded);
    buttonSkip->onClick.Add(this, [this] { End(AdEnd::ClosedEarly); });
    if (format == AdFormat::Rewarded) {
        StartRoutine(CountDown());
    } else {
        buttonAnywhere->onClick.Add(this, [this] { End(AdEnd::Completed); });
    }
}

Routine AdPlacard::CountDown() {
    // Game time stands still here, so real time is counted. Rounding up shows 2.4 seconds left as
    // 3, and 0 is never announced because the loop ends first.
    for (float left = secondsToReward; left > 0; left -= Time::RealDelta()) {
        onSecondsLeft.Invoke(static_cast<int>(std::ceil(left)));
        co_await NextFrame();
    }
    End(AdEnd::Completed);
}

void AdPlacard::End(AdEnd end) {
    State<Input>().keysMuted = false;
    if (Time::Scale() == 0) Time::SetScale(m_timeScale);  // Unless the game has set another meanwhile.
    GetObject().Destroy();
    // Called last, so that the listener finds keys and time restored and the placard already
    // destroyed.
    m_onEnd(end);
}

}  // namespace game::sdk
