#include "platform/codec/Signature.h"

#include <gtest/gtest.h>

#include "platform/runtime/Errors.h"

namespace platform {
namespace {

TEST(Signature, OnlyTheOwnersSignatureOfTheSameTextVerifies) {
    const Signature::KeyPair owner = Signature::Generate();
    const Signature::KeyPair other = Signature::Generate();
    const std::string text = R"({"orderId":"GPA.3301-0000-0000-00001","productId":"hollowfield.gold"})";
    const std::string signature = Signature::Sign(text, owner.privateKeyPem);
    EXPECT_EQ(Signature::PublicKeyOf(owner.privateKeyPem), owner.publicKeyPem);

    struct Case {
        const char* name;
        std::string text, signature, publicKey;
        bool valid;
    };
    const Case cases[] = {
        {"the owner's signature", text, signature, owner.publicKeyPem, true},
        {"an altered text", text + " ", signature, owner.publicKeyPem, false},
        {"another key's signature", text, Signature::Sign(text, other.privateKeyPem), owner.publicKeyPem, false},
        {"checked with another key", text, signature, other.publicKeyPem, false},
        {"no signature", text, "", owner.publicKeyPem, false},
        {"a signature that is no Base64", text, "not base64!", owner.publicKeyPem, false},
        {"a key that does not read", text, signature, "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Signature::Verify(c.text, c.signature, c.publicKey), c.valid) << c.name;
    EXPECT_THROW(Signature::Sign(text, "no key"), FormatError);
}

}  // namespace
}  // namespace platform
