/*
 * Encrypts strings on their way into the preferences and decrypts them on the way out, under
 * lower-case keys.
 */
#include "save/crypto/player_prefs_crypt.hpp"

#include "engine/base/strings.hpp"
#include "engine/platform/preferences.hpp"
#include "save/crypto/aes_encrypt.hpp"

namespace game {

namespace Preferences = engine::Preferences;

void PlayerPrefsCrypt::SaveString(const std::string& key, const std::string& stringData) const {
    // Encryption runs before the write, so an empty string, which it refuses, leaves the old value
    // in place.
    Preferences::SetString(engine::ToLower(key), AESEncrypt::EncryptText(stringData, m_keyEncrypt));
    Preferences::Save();
}

std::optional<std::string> PlayerPrefsCrypt::LoadString(const std::string& key) const {
    const std::string lower = engine::ToLower(key);
    // A missing key must stop here, because decrypting an empty text throws.
    if (!Preferences::HasKey(lower)) return std::nullopt;
    return AESEncrypt::DecryptText(Preferences::GetString(lower), m_keyEncrypt);
}

bool PlayerPrefsCrypt::Delete(const std::string& key) const {
    const std::string lower = engine::ToLower(key);
    if (!Preferences::HasKey(lower)) return false;
    Preferences::DeleteKey(lower);
    Preferences::Save();
    return true;
}

}  // namespace game
