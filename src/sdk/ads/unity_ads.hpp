#pragma once

#include <string>

#include "engine/base/ref.hpp"

namespace game::sdk::unity {

enum class ShowResult { Failed, Skipped, Finished };

/// Hears of all placements.
class Listener {
public:
    virtual void OnAdsReady(const std::string& placement) = 0;
    virtual void OnAdsError(const std::string& message) = 0;
    virtual void OnAdsStarted(const std::string& placement) = 0;
    virtual void OnAdsFinished(const std::string& placement, ShowResult result) = 0;

protected:
    ~Listener() = default;
};

/// A network that loads by itself. Only the placement says whether an ad is rewarded: for the stand-in, one with
/// "reward" in its name is.
class Advertisement {
public:
    static std::unique_ptr<Advertisement> MakeStandIn();
    virtual ~Advertisement() = default;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual void AddListener(engine::Ref<Listener> listener) = 0;
    virtual void RemoveListener(const engine::Ref<Listener>& listener) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement) = 0;
};

}  // namespace game::sdk::unity
