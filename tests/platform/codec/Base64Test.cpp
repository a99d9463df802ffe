#include <gtest/gtest.h>

#include <string_view>

#include "platform/codec/Base64.h"
#include "platform/runtime/Errors.h"

namespace Base64 = platform::Base64;

namespace {

std::vector<std::byte> Bytes(std::string_view text) {
    std::vector<std::byte> bytes;
    for (const char c : text) bytes.push_back(static_cast<std::byte>(c));
    return bytes;
}

TEST(Base64Test, MatchesTheStandardTestVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
    }
}

TEST(Base64Test, UsesTheStandardAlphabetForEveryByte) {
    std::vector<std::byte> all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::byte>(i));
    const std::string encoded = Base64::Encode(all);
    EXPECT_EQ(encoded.size(), 344u);
    EXPECT_EQ(encoded.substr(0, 8), "AAECAwQF");
    EXPECT_EQ(encoded.substr(encoded.size() - 8), "/P3+/w==");
    EXPECT_EQ(Base64::Decode(encoded), all);
}

TEST(Base64Test, WhiteSpaceBetweenCharactersIsIgnored) {
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmFy\t"), Bytes("foobar"));
    EXPECT_EQ(Base64::Decode("Zg= =\n"), Bytes("f"));
}

TEST(Base64Test, BadInputThrows) {
    for (const char* bad :
         {"Zg", "Zg=", "Z===", "=Zg=", "Zm9v!", "Zm9v-_", "Zg==Zg==", "Zg==a", "Zm9vY", "Zm=v", "\xC3\xA9\xC3\xA9"}) {
        try {
            (void)Base64::Decode(bad);
            ADD_FAILURE() << "no error for " << bad;
        } catch (const platform::FormatError& error) {
            EXPECT_STREQ(error.what(), "The input is not a valid Base-64 string") << bad;
        }
    }
}

}  // namespace
