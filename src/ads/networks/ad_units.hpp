#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ads/networks/ad_controller.hpp"

// What the networks share whose ads are objects, one for each unit.
namespace game {

/// A network's units of one kind, by adID.
template <class Unit>
class UnitMap {
public:
    /// Replaces an earlier unit of that adID.
    Unit& Add(const MyAdType& entry, auto&... arguments) {
        return *(m_units[entry.adID] = std::make_unique<Unit>(entry, arguments...));
    }

    Unit* Find(const MyAdType& entry) const {
        const auto found = m_units.find(entry.adID);
        return found == m_units.end() ? nullptr : found->second.get();
    }

    /// The unit's answer, or false if there is no such unit.
    bool Ask(const MyAdType& entry, auto method, auto... arguments) const {
        Unit* unit = Find(entry);
        return unit && std::invoke(method, *unit, std::move(arguments)...);
    }

    void ForEach(auto method) const {
        for (const auto& [adID, unit] : m_units) std::invoke(method, *unit);
    }

    void Clear(auto release) {
        ForEach(release);
        m_units.clear();
    }

private:
    std::map<std::string, std::unique_ptr<Unit>> m_units;
};

/// One unit, and the network's latest ad for it.
template <class SdkAd>
class AdUnit : public engine::Tracked {
public:
    explicit AdUnit(MyAdType entry) : m_entry(std::move(entry)) {}

protected:
    std::string IdAndNetwork() const { return fmt::format("{} - {}", m_entry.adID, m_entry.adType); }

    void LogOn(Event<>& event, const char* line) {
        event.Add(this, [line] { Log::Info(line); });
    }

    MyAdType m_entry;
    std::shared_ptr<SdkAd> m_ad;
    AdListener m_onAdLoaded;
};

/// An interstitial or rewarded unit. The next ad may be loading while the last is still on the screen, so every event
/// says which ad it comes from.
template <class SdkAd>
class FullScreenUnit : public AdUnit<SdkAd> {
public:
    using AdUnit<SdkAd>::AdUnit;

    /// Before the unit is forgotten, for a show that would then never report.
    void AbandonShow() { m_report.Send(false); }

protected:
    /// Without an ad it reports false.
    bool Show(AdListener onFinish) {
        m_report.Expect(std::move(onFinish));
        m_adOnScreen = this->m_ad;
        if (!m_adOnScreen) {
            m_report.Send(false);
            return false;
        }
        m_adOnScreen->Show();
        return true;
    }

    void EndShow(const SdkAd* ad, bool outcome) {
        if (ad == m_adOnScreen.get()) m_report.Send(outcome);
    }

    /// A failure of the ad on the screen comes this way too.
    void EndLoad(const SdkAd* ad, bool loaded) {
        if (!loaded) EndShow(ad, false);
        if (ad != this->m_ad.get()) return;
        m_isLoadingAd = false;
        Tell(this->m_onAdLoaded, loaded);
    }

    bool m_isLoadingAd = false;

private:
    ShowReport m_report;
    std::shared_ptr<SdkAd> m_adOnScreen;
};

}  // namespace game
