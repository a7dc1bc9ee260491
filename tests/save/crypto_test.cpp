/*
 * Tests the encryption of saved data in three layers: the cipher itself, the holder that invents
 * and keeps a password for each key, and the preferences that store their values encrypted.
 * Restarts in the middle of a test check that a value can be read back from storage. The raw
 * stored record is also read directly, to make sure that it doesn't show the plain text.
 */
#include <nlohmann/json.hpp>

#include <map>

#include "engine/platform/preferences.hpp"
#include "save/crypto/aes_encrypt.hpp"
#include "save_test.hpp"

namespace game {
namespace {

using AESEncrypt::Bytes;
using testing::Each;
using testing::Ge;
using testing::Le;

using Counts = std::map<std::string, int>;

Bytes Ascii(std::string_view text) {
    return {text.begin(), text.end()};
}

nlohmann::json PasswordRecord() {
    return nlohmann::json::parse(engine::Preferences::GetString("tovan.passwordholder"));
}

TEST_F(SaveTest, KeysAreFittedToThirtyTwoBytesAndEveryMessageToWholeBlocks) {
    // Short keys are filled up with spaces: 3 letters and 29 spaces make 32 bytes.
    EXPECT_EQ(AESEncrypt::GetKeyBytes("abc"), Ascii("abc" + std::string(29, ' ')));
    // The accented letter takes two bytes in UTF-8 but becomes a single question mark. Then 31 of
    // the 40 letters fit, and the rest is cut off.
    EXPECT_EQ(AESEncrypt::GetKeyBytes("é" + std::string(40, 'k')), Ascii('?' + std::string(31, 'k')));
    const std::string longKey = "0123456789abcdef0123456789abcdef-and-more";
    // Equal results also show that the same text and key give the same cipher each time.
    EXPECT_EQ(AESEncrypt::EncryptText("abc", longKey), AESEncrypt::EncryptText("abc", Ascii(longKey.substr(0, 32))));

    // Three bytes are padded to one block of 16, which is 24 characters in Base64. Sixteen bytes
    // already fill a block, so padding adds another, and 32 bytes make 44 characters. The last
    // word has 3 letters but 6 bytes, and still fits one block.
    for (const auto& [plain, size] : {std::pair{"abc", 24}, {"sixteen letters!", 44}, {"ước", 24}}) {
        const std::string cipher = AESEncrypt::EncryptText(plain, "key");
        EXPECT_EQ(cipher.size(), size) << plain;
        EXPECT_EQ(AESEncrypt::DecryptText(cipher, "key"), plain);
    }
    // 255 is the largest value that fits. The failures below cover the neighbours of the range,
    // 256 and -1.
    EXPECT_EQ(AESEncrypt::DecryptInt(AESEncrypt::EncryptInt(255, "key"), "key"), 255);

    const auto cipher = AESEncrypt::EncryptText("abc", "key");
    const std::pair<std::function<void()>, const char*> failures[] = {
        {[] { AESEncrypt::GetKeyBytes(""); }, "Key cannot null or empty"},
        {[] { (void)AESEncrypt::Key(Bytes(31)); }, "Key must have a length of 32"},
        {[] { AESEncrypt::EncryptText("", "key"); }, "PlainBytes null!"},
        {[] { AESEncrypt::DecryptBytes({}, "key"); }, "CipherBytes null!"},
        {[] { AESEncrypt::EncryptInt(256, "key"); }, "The value doesn't fit a byte"},
        {[] { AESEncrypt::EncryptInt(-1, "key"); }, "The value doesn't fit a byte"},
        {[&] { AESEncrypt::DecryptText(cipher, "another key"); }, "The data is damaged, or the key is wrong"},
        {[] { AESEncrypt::DecryptText("not base64!", "key"); }, "The text is not Base64"},
    };
    for (const auto& [failure, text] : failures) EXPECT_EQ(ThrownBy(failure), text);
}

TEST_F(SaveTest, APasswordIsInventedOnceForEachKeyAndKeptUntilItIsDeleted) {
    // Outer spaces and case don't count: the key is stored trimmed and in lower case, so the other
    // spellings below find the same password.
    const std::string password = RiraDaduv::PassHolder().GetPassword(" Save Ultra User: Guest ");
    EXPECT_THAT(password.size(), testing::AllOf(Ge(16u), Le(32u)));
    EXPECT_THAT(password, Each(testing::AllOf(Ge('!'), Le('~'))));
    EXPECT_EQ(RiraDaduv::PassHolder().GetPassword("save ultra user: guest"), password);
    EXPECT_EQ(PasswordRecord().at("listPass").size(), 1);
    EXPECT_EQ(PasswordRecord().at("listPass").at(0).at("key"), "save ultra user: guest");
    // The password must not stand readable in the stored record.
    EXPECT_EQ(PasswordRecord().dump().find(password), std::string::npos);

    Restart();
    // After the restart the password has to come from the stored record.
    EXPECT_EQ(RiraDaduv::PassHolder().GetPassword("SAVE ULTRA USER: GUEST"), password);
    RiraDaduv::PassHolder().GetPassword("language");
    RiraDaduv::PassHolder().DeletePassword("Save ultra user: guest");
    EXPECT_EQ(PasswordRecord().at("listPass").at(0).at("key"), "language");
    // A deleted password is not remembered. Asking again invents a new one.
    EXPECT_NE(RiraDaduv::PassHolder().GetPassword("save ultra user: guest"), password);
    RiraDaduv::PassHolder().DeleteAllPassword();
    EXPECT_TRUE(PasswordRecord().at("listPass").empty());
}

TEST_F(SaveTest, EncryptedPreferencesHideTheirValuesAndReplaceAnUnreadableRecord) {
    const PlayerPrefsCrypt& prefs = RiraDaduv::PlayerPrefs();
    EXPECT_EQ(prefs.LoadString("Name"), std::nullopt);
    EXPECT_FALSE(prefs.Delete("Name"));
    // An empty text is refused, as the cipher has no bytes to work on.
    EXPECT_EQ(ThrownBy([&] { prefs.SaveString("Name", ""); }), "PlainBytes null!");

    prefs.SaveString("Name", "Bo");
    // The stored key is in lower case, whichever spelling was used to save it.
    EXPECT_NE(engine::Preferences::GetString("name"), "Bo");
    EXPECT_EQ(prefs.LoadString("NAME"), "Bo");
    EXPECT_TRUE(prefs.Delete("nAme"));
    EXPECT_FALSE(engine::Preferences::HasKey("name"));

    const std::function<Counts()> fresh = [] { return Counts{{"wins", 0}}; };
    EXPECT_EQ(prefs.LoadObject<Counts>("Record", fresh), fresh());
    prefs.SaveObject("record", Counts{{"wins", 3}});
    Restart();
    EXPECT_EQ(RiraDaduv::PlayerPrefs().LoadObject<Counts>("RECORD", fresh).at("wins"), 3);
    engine::Preferences::SetString("record", "garbled");
    // LoadString reports an unreadable value by throwing, while LoadObject with a default falls
    // back to that default.
    EXPECT_THROW(RiraDaduv::PlayerPrefs().LoadString("record"), std::runtime_error);
    EXPECT_EQ(RiraDaduv::PlayerPrefs().LoadObject<Counts>("record", fresh), fresh());
    // No default is given here, so this only succeeds because the call before has stored its
    // default over the garbled value.
    EXPECT_EQ(RiraDaduv::PlayerPrefs().LoadObject<Counts>("record"), fresh());
}

}  // namespace
}  // namespace game
