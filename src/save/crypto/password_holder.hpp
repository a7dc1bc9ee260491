#pragma once

#include <string>
#include <vector>

#include "save/save_configs.hpp"

namespace game {

struct PasswordData {
    std::string key;
    std::string pass;  ///< Encrypted, as Base64.
};

/// The stored record of all passwords.
struct PasswordHolderData {
    std::vector<PasswordData> listPass;

    /// Null if there is none.
    const PasswordData* GetPasswordData(const std::string& key) const;
    void AddPasswordData(PasswordData passwordData) { listPass.push_back(std::move(passwordData)); }
    void RemovePassword(const std::string& key);
    void RemoveAllPassword() { listPass.clear(); }
};

/// Invents a random password for each purpose, and keeps it encrypted in the preferences. Keys ignore letter case and
/// the blanks around them.
class PasswordHolder {
public:
    static constexpr const char* keyPasswordHolderData = "tovan.passwordholder";

    /// Throws if the stored password is damaged, or a new one can't be written to disk.
    std::string GetPassword(const std::string& key) const;
    void DeletePassword(const std::string& key) const;
    void DeleteAllPassword() const;

private:
    std::string m_keyEncryptPassword = SaveConfigs::Get().keyEncryptPassword;
};

}  // namespace game
