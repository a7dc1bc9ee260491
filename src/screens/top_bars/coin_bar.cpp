/*
 * Shows the wallet's coins. The bar hides itself if the configuration switches coins off; the
 * label is filled on start, then rewritten and bounced at each transaction.
 */
#include "screens/top_bars/coin_bar.hpp"

#include "data/config/game_config_library.hpp"
#include "data/wallet/money_di.hpp"

namespace game {

void PopupCoinTopUIManager::OnStart() {
    if (!GameConfigLibrary::Get().enableCoin) GetObject().SetActive(false);
}

void TextCoinUpdater::OnCreate() {
    MoneyDI::RegisterOnTransaction({this, &TextCoinUpdater::OnTransaction});
}

void TextCoinUpdater::OnTransaction() {
    UpdateText();
    animator->Play(kBounceState);
}

void TextCoinUpdater::UpdateText() {
    textCoin->SetText(fmt::format("{}", MoneyDI::Coin()));
}

}  // namespace game
