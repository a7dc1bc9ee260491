#pragma once

#include "ads/demo/yf_popup.hpp"

namespace game {

/// Covers a demo scene while it waits.
class YFPopupLoading final : public YFPopup<YFPopupLoading> {
public:
    static constexpr const char* kObjectName = "YFPopupLoading";
};

}  // namespace game
