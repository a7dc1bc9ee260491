/*
 * Turns bytes, text and single-byte numbers into cipher text and back through OpenSSL's EVP
 * interface. Both directions meet in PerformCryptography, which takes the key bytes from Key and
 * asks GetIV for the vector at each call. Text takes the same path as bytes, with Base64 around
 * the cipher text. Empty input is refused before the cipher is set up.
 */
#include "save/crypto/aes_encrypt.hpp"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "save/save_configs.hpp"

namespace game::AESEncrypt {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kBlockSize = 16;
constexpr const char* kNoKey = "Key cannot null or empty";

// The numbers are passed to EVP_CipherInit, where 1 encrypts and 0 decrypts.
enum class Direction { Decrypt = 0, Encrypt = 1 };

ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// One byte for each character of the UTF-8 text, with '?' for those outside ASCII.
Bytes FitAscii(std::string_view text, std::size_t size) {
    Bytes ascii;
    for (const std::uint8_t byte : AsBytes(text)) {
        // Bytes of the form 10xxxxxx continue a character. "é" is C3 A9: the first becomes '?' and
        // the second is dropped.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) ascii.push_back(byte < 0x80 ? byte : '?');
    }
    // This both cuts and pads: for a size of 32, 40 characters lose 8, and 5 gain 27 spaces.
    ascii.resize(size, ' ');
    return ascii;
}

Bytes PerformCryptography(ByteView data, const Key& key, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting, so 16 bytes become 32. One spare block is
    // enough.
    Bytes result(data.size() + kBlockSize);
    int body = 0;
    int tail = 0;
    // The chain stops at the first failure, and its order matters: the final step writes after the
    // bytes counted in body. When decrypting, that step fails on an incomplete block or malformed
    // padding.
    const bool done =
        context &&
        EVP_CipherInit(context.get(), EVP_aes_256_cbc(), key.Data(), GetIV().data(), static_cast<int>(direction)) &&
        EVP_CipherUpdate(context.get(), result.data(), &body, data.data(), static_cast<int>(data.size())) &&
        EVP_CipherFinal(context.get(), result.data() + body, &tail);
    if (!done) throw std::runtime_error("The data is damaged, or the key is wrong");
    result.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return result;
}

std::string ToBase64(ByteView bytes) {
    // 16 bytes need 18 / 3 * 4 = 24 characters, and the zero makes 25.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);  // With room for a terminating zero.
    const int size = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + size};
}

Bytes FromBase64(std::string_view text) {
    Bytes bytes(text.size());
    const int size = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    // 24 characters ending in "==" decode to 18 bytes, of which 2 are dropped. Malformed text
    // gives a size of -1, which fails the check below even without padding.
    const int padding = text.ends_with('=') + text.ends_with("==");  // Decoded as zeros.
    if (size < padding) throw std::runtime_error("The text is not Base64");
    bytes.resize(static_cast<std::size_t>(size - padding));
    return bytes;
}

}  // namespace

// Both constructors end with exactly 32 bytes or throw. EVP_CipherInit is told no length and
// relies on that.
Key::Key(const std::string& text) : m_bytes(GetKeyBytes(text)) {}

Key::Key(const Bytes& keyBytes) : m_bytes(keyBytes) {
    if (keyBytes.empty()) throw std::invalid_argument(kNoKey);
    if (keyBytes.size() != kKeySize) throw std::invalid_argument("Key must have a length of 32");
}

Bytes GetIV() {
    // If this setting changes, the first block of everything encrypted before decrypts to garbage.
    const std::string& text = SaveConfigs::Get().defaultIV;
    if (text.empty()) throw std::invalid_argument("Default IV không được để trống");
    return FitAscii(text, kBlockSize);
}

Bytes GetKeyBytes(std::string_view key) {
    if (key.empty()) throw std::invalid_argument(kNoKey);
    return FitAscii(key, kKeySize);
}

Bytes EncryptBytes(ByteView plainBytes, const Key& key) {
    if (plainBytes.empty()) throw std::invalid_argument("PlainBytes null!");
    return PerformCryptography(plainBytes, key, Direction::Encrypt);
}

Bytes DecryptBytes(ByteView cipherBytes, const Key& key) {
    if (cipherBytes.empty()) throw std::invalid_argument("CipherBytes null!");
    return PerformCryptography(cipherBytes, key, Direction::Decrypt);
}

std::string EncryptText(std::string_view plainText, const Key& key) {
    return ToBase64(EncryptBytes(AsBytes(plainText), key));
}

std::string DecryptText(std::string_view cipherText, const Key& key) {
    const Bytes plain = DecryptBytes(FromBase64(cipherText), key);
    return {plain.begin(), plain.end()};
}

Bytes EncryptInt(int plainValue, const Key& key) {
    // Without the check the cast would wrap, and 256 would be stored as 0.
    if (plainValue < 0 || plainValue > 255) throw std::overflow_error("The value doesn't fit a byte");
    return EncryptBytes(Bytes{static_cast<std::uint8_t>(plainValue)}, key);
}

int DecryptInt(ByteView cipherBytes, const Key& key) {
    return DecryptBytes(cipherBytes, key).at(0);
}

}  // namespace game::AESEncrypt
