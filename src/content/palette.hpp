/*
 * Defines the game's shared colours once, as compile-time constants, so that the interface and
 * things in the world, such as the sparkle of a pickup, draw on the same values.
 */
#pragma once

#include "engine/base/color.hpp"

/// The colours that every screen is made of.
namespace game::palette {

inline constexpr auto Ink = engine::Color::Hex(0x1d1a3b);
inline constexpr auto Night = engine::Color::Hex(0x2c2760);
inline constexpr auto Cream = engine::Color::Hex(0xfff6e3);
inline constexpr auto Sun = engine::Color::Hex(0xffc533);
inline constexpr auto Leaf = engine::Color::Hex(0x4ed36b);
inline constexpr auto Sky = engine::Color::Hex(0x3fa9ff);
inline constexpr auto Coral = engine::Color::Hex(0xff5a5f);
inline constexpr auto Grape = engine::Color::Hex(0x7b5cff);
inline constexpr auto White = engine::Color::Hex(0xffffff);

}  // namespace game::palette
