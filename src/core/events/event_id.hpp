#pragma once

/// The event keys that several modules share, with what each post carries.
namespace game::EventID {

enum class Inventory {
    OnSkinUnlocked,    ///< The skin's id.
    OnWeaponUnlocked,  ///< The weapon's id.
    OnKeyPrizeChanged,
};

enum class CharacterSetup {
    OnSetSkin,    ///< The player's index and the skin's id.
    OnSetWeapon,  ///< The player's index and the weapon's id.
};

enum class Screen {
    OnScreenOrientationChanged,  ///< The new orientation.
};

enum class UserData {
    OnResetDay,
    OnUserActionHistoryChanged,
};

enum class Battle {
    OnCollectKeyPrize,
    OnCollectCoin,  ///< The coin's value, an int.
};

}  // namespace game::EventID
