#pragma once

#include <optional>
#include <string>

namespace game {

/// The amount of one row in the logged-in player's resource store.
struct StoredAmount {
    std::string folderPath;
    std::string resourceID;

    /// None without the row.
    std::optional<float> Find() const;
    float Get() const { return Find().value_or(0); }

    /// Makes the row if there is none. False, with nothing changed, if the sum is not finite or the store refuses it.
    bool Add(float amount) const;
};

/// Towards zero, and held within what an int can be.
int Truncate(float amount);

}  // namespace game
