/*
 * Plays the opening of an end popup as one timeline, and pays out when an ad doubles the coins.
 * Open stores the battle's status first, because the preparation and the timeline both read it.
 * What is to appear is shrunk to nothing beforehand and grown back step by step. The derived popup
 * supplies the result and decides whether coins are counted.
 */
#include "screens/end/popup_end_manager.hpp"

#include "core/util/rich_text_extension.hpp"
#include "data/config/game_config_library.hpp"
#include "data/wallet/money_di.hpp"
#include "engine/animation/animator.hpp"
#include "screens/hud/battle_exit.hpp"
#include "screens/rewarded_ad.hpp"

namespace game {
namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kCountSeconds = 0.5f;

}  // namespace

void PopupEndManager::Open(const BattleStatus& battleStatus) {
    m_battleStatus = battleStatus;
    InitPreOpen();
    viewAnim->Open();
    // Opened again before the last timeline has ended, the popup would otherwise have two routines
    // growing and counting the same things.
    m_timeline.Stop();
    m_timeline = StartRoutine(Timeline());
}

void PopupEndManager::Shrink(SceneObject& object) {
    // A tween still running would go on writing the scale after it was set to zero.
    engine::Tween::KillAllOf(object);
    object.transform.SetLocalScale(0);
}

engine::Tween PopupEndManager::Grow(SceneObject& object) {
    return engine::Tween::Scale(object, 1, kGrowSeconds).SetEase(engine::Ease::OutBack);
}

Routine PopupEndManager::Celebrate(Ref<SceneObject> logo) {
    engine::SoundManager::Play(sfxWin);
    Grow(*logo);
    // Matches kGrowSeconds, so the effect starts when the logo has reached its full size.
    co_await engine::Seconds(0.5f);
    winVfx->Play();
}

void PopupEndManager::OnCreate() {
    buttonPlayAgain->onClick.Add(this, &PopupEndManager::ButtonPlayAgain_OnClick);
    buttonHome->onClick.Add(this, &PopupEndManager::ButtonHome_OnClick);
    buttonDouble->onClick.Add(this, &PopupEndManager::ButtonDouble_OnClick);
}

void PopupEndManager::InitPreOpen() {
    // Its pulse would grow it again, before it is offered.
    if (const auto animator = buttonDouble->GetObject().Get<engine::Animator>()) animator->SetEnabled(false);
    for (const auto& button : {buttonPlayAgain, buttonHome, buttonDouble}) Shrink(button->GetObject());
    // ShowDoubled switches the button off after a reward, so a later opening has to switch it back
    // on. Until it is offered, only its zero scale hides it.
    buttonDouble->GetObject().SetActive(true);
    textCoin->SetText("0");
    Shrink(textCoin->GetObject());
    textTitleCoin->SetActive(false);
    PrepareResult();
}

Routine PopupEndManager::Timeline() {
    co_await ShowResult();
    // Without coins the double button stays at scale zero, and the ways out grow right after the
    // result.
    if (ShowsCoins()) co_await CountCoins();
    Grow(buttonHome->GetObject());
    Grow(buttonPlayAgain->GetObject());
}

Routine PopupEndManager::CountCoins() {
    textTitleCoin->SetActive(true);
    Grow(textCoin->GetObject());
    RichTextExtension::DoTextNumber(*textCoin, 0, m_battleStatus.TotalCoin(), kCountSeconds);
    engine::SoundManager::Play(sfxCoins);

    // With a minimum of 20, a total of 19 returns here and the ways out follow at once, while 20
    // goes on to the offer.
    if (m_battleStatus.TotalCoin() < GameConfigLibrary::Get().minCointToDouble) co_return;
    const auto animator = buttonDouble->GetObject().Get<engine::Animator>();
    Grow(buttonDouble->GetObject()).OnComplete({animator, [animator] { animator->SetEnabled(true); }});
    // Holds back the ways out, so that the offer stands alone for a while.
    co_await engine::Seconds(GameConfigLibrary::Get().afterButtonDoubleDelay);
}

void PopupEndManager::ButtonPlayAgain_OnClick() const {
    if (playAgain.IsEmpty()) Log::Info(BattleExit::kNoPlayAgainAction);
    playAgain.Invoke();
}

void PopupEndManager::ButtonHome_OnClick() const {
    if (returnToMainMenu.IsEmpty()) Log::Info("Chưa đăng ký action returnToMainMenu");
    returnToMainMenu.Invoke();
}

void PopupEndManager::ButtonDouble_OnClick() {
    OfferForRewardedAd(m_where, "button double coin",
                       [popup = Ref(this), where = m_where, total = m_battleStatus.TotalCoin()] {
                           // The popup may be gone when the ad ends. The total and the place were
                           // therefore copied when the button was pressed, and the coins are paid
                           // either way; only the display needs the popup.
                           MoneyDI::PlusCoin(static_cast<float>(total), where, "double coin");
                           if (popup) popup->ShowDoubled(total);
                       });
}

void PopupEndManager::ShowDoubled(int totalCoin) const {
    buttonDouble->GetObject().SetActive(false);
    // For a total of 30 the text runs from 30 to 60, while the reward itself added 30.
    RichTextExtension::DoTextNumber(*textCoin, totalCoin, 2 * totalCoin, kCountSeconds);
    engine::SoundManager::Play(sfxCoins);
}

}  // namespace game
