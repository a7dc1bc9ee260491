/*
 * Holds colours that are looked up by id or drawn at random.
 */
#pragma once

#include "data/tables/game_table.hpp"

namespace game {

struct RagdollColorRow {
    std::string id;
    game::PriceType priceType = game::PriceType::Free;
    engine::Color color;

    const std::string& Id() const { return id; }
    // The stored type as it is: unlike in PricedRow, Coin stays Coin while coins are off.
    game::PriceType PriceType() const { return priceType; }
    engine::Color Color() const { return color; }
};

/// The colours that a fighter can have.
class RagdollColorTable final : public GameTable<RagdollColorTable, RagdollColorRow> {
public:
    static constexpr const char* kPath = "Database/Ragdoll Color";

    static Color GetColorById(const std::string& id) { return RequireRow(id, "color").color; }
    // Draws from all rows, whatever their price type.
    static std::string GetColorIdRandom() { return PickRandom(Rows())->id; }
};

}  // namespace game
