// The old web cipher helpers: both pairs round-trip any UTF-8 text, and bad
// passwords, Base64, key sizes and padding raise clear errors.

#include <gtest/gtest.h>

#include <random>

#include "game/core/web/SocialUser.h"
#include "game/core/web/StringCipher.h"
#include "game/core/web/WebServerSettings.h"
#include "platform/codec/Base64.h"
#include "platform/codec/CryptographicError.h"
#include "platform/runtime/Errors.h"

namespace coretest {
namespace {

using game::StringCipher;

class Cipher : public ::testing::Test {
protected:
    void SetUp() override {
        game::WebServerSettings settings;
        settings.desKeyPiece = "k3y!";
        game::WebServerSettings::Set(settings);
        StringCipher::GenerateKeyAndIv(key_, iv_);
    }
    void TearDown() override { game::WebServerSettings::Set(std::nullopt); }
    std::string key_, iv_;
};

// Texts of ASCII, Cyrillic, CJK and emoji code points, from a fixed seed.
std::vector<std::string> RandomTexts() {
    static const std::vector<std::string> pieces = {"a", "Z", "7", " ", "\"", "\\", "ж", "Щ", "ё", "路", "😀", "🧟", "é"};
    std::mt19937 random(4242);
    std::vector<std::string> texts = {"", "plain ascii save"};
    for (int i = 0; i < 60; ++i) {
        std::string text;
        const int length = static_cast<int>(random() % 40);
        for (int j = 0; j < length; ++j) text += pieces[random() % pieces.size()];
        texts.push_back(text);
    }
    return texts;
}

TEST_F(Cipher, BothPairsRoundTripAnyUtf8Text) {
    for (const std::string& text : RandomTexts()) {
        EXPECT_EQ(StringCipher::DecryptDes(StringCipher::EncryptDes(text, "пароль-1"), "пароль-1"), text);
        EXPECT_EQ(StringCipher::DecryptRijndael(StringCipher::EncryptRijndael(text, key_, iv_), key_, iv_), text);
    }
}

TEST_F(Cipher, KeysAreThirtyTwoRandomBytesAndTheCipherTextIsWholeBlocks) {
    EXPECT_EQ(key_.size(), 44u);
    EXPECT_EQ(platform::Base64::Decode(iv_).size(), 32u);
    std::string otherKey, otherIv;
    StringCipher::GenerateKeyAndIv(otherKey, otherIv);
    EXPECT_NE(otherKey, key_);
    EXPECT_EQ(platform::Base64::Decode(StringCipher::EncryptRijndael("abc", key_, iv_)).size(), 32u);
    EXPECT_EQ(platform::Base64::Decode(StringCipher::EncryptDes("abcdefgh", "word")).size(), 16u);
    // Only the password's first four characters are the key's.
    EXPECT_EQ(StringCipher::EncryptDes("same", "word"), StringCipher::EncryptDes("same", "wordy"));
}

TEST_F(Cipher, BadInputRaisesAClearError) {
    const std::string des = StringCipher::EncryptDes("secret", "word");
    const std::string sealed = StringCipher::EncryptRijndael("secret", key_, iv_);
    const std::string shortKey = platform::Base64::Encode(std::vector<std::byte>(16));
    EXPECT_THROW(StringCipher::EncryptDes("x", "abc"), platform::ArgumentError);
    EXPECT_THROW(StringCipher::DecryptDes("not base64!", "word"), platform::FormatError);
    // One whole block of "ABCDEFGH" alone: it decrypts to a last byte that is no padding.
    const auto twoBlocks = platform::Base64::Decode(StringCipher::EncryptDes("ABCDEFGH", "word"));
    const std::string unpadded = platform::Base64::Encode(std::span(twoBlocks).first(8));
    EXPECT_THROW(StringCipher::DecryptDes(unpadded, "word"), platform::CryptographicError);
    EXPECT_THROW(StringCipher::DecryptRijndael("@@@@", key_, iv_), platform::FormatError);
    EXPECT_THROW(StringCipher::EncryptRijndael("x", shortKey, iv_), platform::CryptographicError);
    EXPECT_THROW(StringCipher::DecryptRijndael(sealed, key_, shortKey), platform::CryptographicError);
    // A whole block that decrypts to no padding. Under a fixed key: under a random
    // one, one block in about 256 decrypts to a valid padding by chance.
    const std::string fixedKey = platform::Base64::Encode(std::vector<std::byte>(32, std::byte{0x11}));
    const std::string fixedIv = platform::Base64::Encode(std::vector<std::byte>(32, std::byte{0x22}));
    EXPECT_THROW(StringCipher::DecryptRijndael(platform::Base64::Encode(std::vector<std::byte>(32)), fixedKey, fixedIv),
                 platform::CryptographicError);

    game::WebServerSettings unset;  // the shipped settings hold no key piece
    game::WebServerSettings::Set(unset);
    try {
        StringCipher::EncryptDes("x", "word");
        FAIL() << "expected ArgumentError";
    } catch (const platform::ArgumentError& e) {
        EXPECT_NE(std::string(e.what()).find("desKeyPiece"), std::string::npos) << e.what();
    }
}

TEST(CipherDigest, Md5HexKeepsALeadingZeroByte) {
    EXPECT_EQ(StringCipher::Md5Hex("save48"), "00013d69a0ecfe7ea775dcd4f0e89cc3");
    EXPECT_EQ(StringCipher::Md5Hex("ёж"), "93c65ac403bad1bc1873e428891f8059") << "the UTF-8 bytes";
}

TEST(SocialUserName, TwentyCharactersStayTwentyOneAreCut) {
    game::SocialUser user;
    user.FirstName = "Alexandra";   // 9
    user.LastName = "Richardson";   // 10
    EXPECT_EQ(user.FormatName(), "Alexandra Richardson");
    user.LastName = "Richardsons";  // one more
    EXPECT_EQ(user.FormatName(), "Alexandra Richard...");
    EXPECT_EQ(user.FormatName().size(), 20u);
    user.FirstName = "Жанна";
    user.LastName = "Ёлкина-Прохорова";  // 22 letters with the blank
    EXPECT_EQ(user.FormatName(), "Жанна Ёлкина-Прох...");
}

}  // namespace
}  // namespace coretest
