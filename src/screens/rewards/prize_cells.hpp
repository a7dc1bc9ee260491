#pragma once

#include <string>

#include "core/prelude.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace game {

/// A closed chest.
class ChestItemUI final : public Component {
public:
    Ref<engine::Button> button;
};

/// A chest that held coins.
class CoinItemUI final : public Component {
public:
    Ref<engine::Label> textAmount;

    void SetAmount(int coin) { textAmount->SetText(std::to_string(coin)); }
};

/// The chest that held the skin.
class SkinItemUI final : public Component {
public:
    Ref<engine::Image> imageIcon;

    void SetIcon(engine::Sprite sprite) { imageIcon->sprite = std::move(sprite); }
};

}  // namespace game
