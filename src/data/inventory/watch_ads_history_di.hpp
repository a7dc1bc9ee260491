#pragma once

#include "data/store/stored_amount.hpp"

namespace game {

/// How many ads have been watched towards each item. No category's name should begin with another's: the store would
/// take them for one.
class WatchAdsHistoryDI {
public:
    /// Returns the new count.
    static int IncreaseWatchAds(const std::string& category, const std::string& id) {
        Row(category, id).Add(1);
        return CountWatchAds(category, id);
    }

    static int CountWatchAds(const std::string& category, const std::string& id) {
        return Truncate(Row(category, id).Get());
    }

private:
    static StoredAmount Row(const std::string& category, const std::string& id) {
        return {"Watch Ads History/" + category, id};
    }
};

}  // namespace game
