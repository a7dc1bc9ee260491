/*
 * Applies the game settings to a stored price: with enableCoin off a Coin row counts as Ads, and
 * with enableEpicShop off a price of 5 ads reads as 1.
 */
#include "data/tables/item_table.hpp"

#include "data/config/game_config_library.hpp"

namespace game {

PriceType PricedRow::PriceType() const {
    return priceType == game::PriceType::Coin && !GameConfigLibrary::Get().enableCoin ? game::PriceType::Ads
                                                                                      : priceType;
}

int PricedRow::PriceAds() const {
    return GameConfigLibrary::Get().enableEpicShop ? priceAds : 1;
}

}  // namespace game
