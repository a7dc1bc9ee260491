#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// AES-256-CBC with PKCS #7 padding, and one initialisation vector for every message. Failures throw. For any thread.
namespace game::AESEncrypt {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// A checked key, made from text or from 32 bytes. It may be prepared once, for any number of messages.
class Key {
public:
    Key(const std::string& text);
    Key(const char* text) : Key(std::string(text)) {}
    Key(const Bytes& keyBytes);

    const std::uint8_t* Data() const { return m_bytes.data(); }

private:
    Bytes m_bytes;
};

Bytes GetIV();
/// The text as ASCII, cut or padded with spaces to 32 bytes.
Bytes GetKeyBytes(std::string_view key);

Bytes EncryptBytes(ByteView plainBytes, const Key& key);
Bytes DecryptBytes(ByteView cipherBytes, const Key& key);

/// The cipher text is Base64.
std::string EncryptText(std::string_view plainText, const Key& key);
std::string DecryptText(std::string_view cipherText, const Key& key);

/// For 0 to 255.
Bytes EncryptInt(int plainValue, const Key& key);
int DecryptInt(ByteView cipherBytes, const Key& key);

}  // namespace game::AESEncrypt
