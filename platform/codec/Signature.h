#pragma once
// Digital signatures over text: ECDSA on the P-256 curve with SHA-256, keys as
// PEM text and signatures as Base64 text. A store signs what it hands out
// with its private key; whoever holds the matching public key can tell a
// genuine text from a forged or altered one, and no secret is needed to check.

#include <string>
#include <string_view>

namespace platform::Signature {

struct KeyPair {
    std::string privateKeyPem;
    std::string publicKeyPem;
};

// A fresh key pair.
KeyPair Generate();

// The Base64 signature of `text`. Throws FormatError("Invalid private key")
// for a key that does not read.
std::string Sign(std::string_view text, std::string_view privateKeyPem);

// The public key that belongs to a private key. Throws as Sign does.
std::string PublicKeyOf(std::string_view privateKeyPem);

// Whether `signatureBase64` is a signature of `text` by the key's owner. A key,
// a signature or a Base64 text that does not read is simply not valid.
bool Verify(std::string_view text, std::string_view signatureBase64, std::string_view publicKeyPem);

}  // namespace platform::Signature
