/*
 * Reads and changes the amount of one stored row, and turns such amounts into whole numbers.
 */
#include "data/store/stored_amount.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "save/rira_daduv.hpp"

namespace game {

std::optional<float> StoredAmount::Find() const {
    const auto row = RiraDaduv::UR()->Get(folderPath, resourceID);
    return row ? std::optional(row->amount) : std::nullopt;
}

bool StoredAmount::Add(float amount) const {
    auto row = RiraDaduv::UR()->Get(folderPath, resourceID);
    const float sum = (row ? row->amount : 0) + amount;
    // Catches NaN and a sum too large for a float before the row is touched.
    if (!std::isfinite(sum)) return false;
    if (!row) return RiraDaduv::UR()->Insert({folderPath, resourceID, sum});
    row->amount = sum;
    return row->Commit();
}

int Truncate(float amount) {
    using Limits = std::numeric_limits<int>;
    // NaN would pass through clamp, and casting it is undefined. The clamp is in double because
    // float can't hold the upper int limit exactly: 3e9 gives 2147483647.
    return std::isnan(amount) ? 0 : static_cast<int>(std::clamp<double>(amount, Limits::min(), Limits::max()));
}

}  // namespace game
