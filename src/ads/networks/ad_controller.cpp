/*
 * Maps the network number stored in an ad unit to a name for analytics and to the adapter that
 * serves it. The adapters are singletons, so callers get a borrowed pointer and must check it for
 * null.
 */
#include "ads/networks/ad_controller.hpp"

#include <array>

#include "ads/networks/ad_lovin_controller.hpp"
#include "ads/networks/admob_controller.hpp"
#include "ads/networks/audience_network_controller.hpp"
#include "ads/networks/iron_src_controller.hpp"
#include "ads/networks/unity_controller.hpp"

namespace game {

// The array order must follow the ADTYPE constants: 3 gives "ad_lovin", while -1 and 5 give the
// empty name. The range check comes before the cast, which would turn -1 into a huge index.
std::string_view MyAdType::GetNetWorkName() const {
    constexpr std::array kNames{"admob", "fan", "unity", "ad_lovin", "iron_src"};
    return adType >= 0 && adType < std::ssize(kNames) ? kNames[static_cast<std::size_t>(adType)] : "";
}

IAdController* AdNetworkMgr::GetAdController(int adType) {
    switch (adType) {
        case MyAdType::ADTYPE_ADMOB:
            return &AdmobController::getInstance();
        case MyAdType::ADTYPE_FAN:
            return &AudienceNetworkController::getInstance();
        case MyAdType::ADTYPE_UNITY:
            return &UnityController::getInstance();
        case MyAdType::ADTYPE_ADLOVIN:
            return &AdLovinController::getInstance();
        case MyAdType::ADTYPE_IRONSRC:
            return &IronSrcController::getInstance();
        default:
            return nullptr;
    }
}

// Networks 2 and 3 have an adapter above but none for banners, so they end in the default case.
IBannerController* AdNetworkMgr::GetBannerController(int adType) {
    switch (adType) {
        case MyAdType::ADTYPE_ADMOB:
            return &AdmobController::getInstance();
        case MyAdType::ADTYPE_FAN:
            return &AudienceNetworkController::getInstance();
        case MyAdType::ADTYPE_IRONSRC:
            return &IronSrcController::getInstance();
        default:
            return nullptr;
    }
}

}  // namespace game
