#pragma once

#include "core/prelude.hpp"

namespace game {

/// What weapons, skins and tools need to know of the fighter's build. Its root lies between its feet.
namespace fighter {

inline constexpr float kHeight = 8;
/// Where the hand is, in a forearm's own space.
inline constexpr Vec2 kHandOnForearm{0.75f, 0};
inline constexpr const char* kHeadPart = "head";
/// Wears the suits, in battle and in previews.
inline constexpr const char* kSkeleton = "skeletons/fighter.json";

// Sorting orders. All outlines lie behind all fills, so that the limbs melt into one figure.
inline constexpr int kTrailOrder = 9;
inline constexpr int kOutlineOrder = 10;
inline constexpr int kFillOrder = 11;
inline constexpr int kFaceOrder = 12;
inline constexpr int kSkinOrder = 13;
inline constexpr int kWeaponOrder = 14;  ///< The next one is for what lies on a weapon.
inline constexpr int kHandOrder = 16;    ///< The outline; the fill is the next one.
inline constexpr int kEffectOrder = 40;
/// For the sortingOffset of the second fighter's root, which puts all of it in front of the first.
inline constexpr int kSecondFighterOffset = 10;

}  // namespace fighter

}  // namespace game
