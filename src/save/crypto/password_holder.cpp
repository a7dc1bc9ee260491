/*
 * Finds the password stored for a key, or invents one and stores it before handing it out. Nothing
 * is cached: each operation loads the whole record, and changes are made to that copy and written
 * back. The record itself is plain JSON, and only the passwords in it are encrypted. If it can't
 * be read, its text is set aside before an empty record takes its place.
 */
#include "save/crypto/password_holder.hpp"

#include <nlohmann/json.hpp>
#include <openssl/rand.h>

#include <algorithm>
#include <random>

#include "engine/base/log.hpp"
#include "save/crypto/aes_encrypt.hpp"
#include "save/crypto/save_load_data.hpp"

namespace game {

// The field names are also the names in the JSON, so renaming one breaks the match with stored
// records.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PasswordData, key, pass)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PasswordHolderData, listPass)

namespace {

namespace Preferences = engine::Preferences;

constexpr int kMinLength = 16;
constexpr int kMaxLength = 32;

/// OpenSSL's generator, for the standard distributions. The game's own is seeded, and so can be guessed.
struct SecureBits {
    using result_type = unsigned char;

    // The distributions scale by these bounds, so they must match the range of operator().
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 255; }

    result_type operator()() const {
        result_type bits = 0;
        if (RAND_bytes(&bits, 1) != 1) throw std::runtime_error("There is no randomness for a password");
        return bits;
    }
};

std::string RandomPassword() {
    SecureBits bits;
    std::string password(static_cast<std::size_t>(std::uniform_int_distribution(kMinLength, kMaxLength)(bits)), ' ');
    // These are the printable ASCII characters without the space, one byte each.
    for (char& character : password) character = static_cast<char>(std::uniform_int_distribution<int>('!', '~')(bits));
    return password;
}

std::string Normalise(const std::string& key) {
    return engine::ToLower(engine::Trim(key));
}

/// An unreadable record may still hold the only way into a save, so it is kept under a key of its own.
PasswordHolderData CreateDefault() {
    // Read under the constant as it stands, while SaveLoadData lowers its keys, so the constant
    // must stay in lower case.
    const std::string unreadable = Preferences::GetString(PasswordHolder::keyPasswordHolderData);
    if (unreadable.empty()) return {};
    const std::string stem = std::string(PasswordHolder::keyPasswordHolderData) + ".damaged";
    std::string key = stem;
    // Earlier copies are never overwritten: the names tried end in ".damaged", ".damaged-2",
    // ".damaged-3" and so on.
    for (int number = 2; Preferences::HasKey(key); ++number) key = stem + '-' + std::to_string(number);
    Preferences::SetString(key, unreadable);
    engine::Log::Error("The password record can't be read. It is kept in the preferences as " + key);
    return {};
}

PasswordHolderData Load() {
    return SaveLoadData::LoadObject<PasswordHolderData>(PasswordHolder::keyPasswordHolderData, CreateDefault);
}

bool Save(const PasswordHolderData& data) {
    return SaveLoadData::SaveObject(PasswordHolder::keyPasswordHolderData, data);
}

}  // namespace

// The pointer leads into listPass, so adding or removing entries can invalidate it. The comparison
// is exact, so callers normalise the key first.
const PasswordData* PasswordHolderData::GetPasswordData(const std::string& key) const {
    const auto found = std::ranges::find(listPass, key, &PasswordData::key);
    return found == listPass.end() ? nullptr : &*found;
}

void PasswordHolderData::RemovePassword(const std::string& key) {
    std::erase_if(listPass, [&](const PasswordData& entry) { return entry.key == key; });
}

std::string PasswordHolder::GetPassword(const std::string& key) const {
    PasswordHolderData data = Load();
    if (const PasswordData* entry = data.GetPasswordData(Normalise(key))) {
        return AESEncrypt::DecryptText(entry->pass, m_keyEncryptPassword);
    }
    std::string password = RandomPassword();
    data.AddPasswordData({Normalise(key), AESEncrypt::EncryptText(password, m_keyEncryptPassword)});
    // Whatever it locked would be lost at the next launch.
    if (!Save(data)) {
        // A failed save leaves the entry in the preferences for their next save, so it is taken
        // out again. Otherwise a password that no caller received could still be stored.
        DeletePassword(key);
        throw std::runtime_error("A new password can't be stored");
    }
    return password;
}

void PasswordHolder::DeletePassword(const std::string& key) const {
    PasswordHolderData data = Load();
    data.RemovePassword(Normalise(key));
    Save(data);
}

void PasswordHolder::DeleteAllPassword() const {
    PasswordHolderData data = Load();
    data.RemoveAllPassword();
    Save(data);
}

}  // namespace game
