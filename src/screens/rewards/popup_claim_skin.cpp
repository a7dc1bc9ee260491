/*
 * Keeps the skin given to Open and trades it for a rewarded ad. Once the ad is finished, the skin
 * is unlocked, put on and announced.
 */
#include "screens/rewards/popup_claim_skin.hpp"

#include "data/inventory/unlocks.hpp"
#include "data/setup/character_setup_di.hpp"
#include "screens/rewarded_ad.hpp"
#include "ui/popups/popup_notify_small.hpp"

namespace game {

void PopupClaimSkin::Open(std::string skinId, float delay) {
    m_skinId = std::move(skinId);
    skinIcon->sprite = RagdollSkinTable::GetIconSprite(m_skinId, 0);
    viewAnim->OpenDelay(delay);
}

void PopupClaimSkin::ButtonClaim_OnClick() {
    static constexpr const char* kWhere = "popup claim skin";
    // The skin id is a copy, so the reward doesn't depend on the popup; only closing the view
    // does, hence the test below.
    OfferForRewardedAd(kWhere, "button claim skin by ads", [view = viewAnim, skinId = m_skinId] {
        RagdollSkinDI::UnlockSkin(skinId, kWhere, "complete skin mission");
        CharacterSetupDI::SetSkinId(0, skinId);
        if (view) view->Close();
        PopupNotifySmall::Default().Show("You have successfully unlocked this skin");
    });
}

}  // namespace game
