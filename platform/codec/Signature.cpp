#include "platform/codec/Signature.h"

#include <memory>
#include <vector>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "platform/codec/Base64.h"
#include "platform/runtime/Errors.h"

namespace platform::Signature {

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Bio = std::unique_ptr<BIO, BioFree>;
using Context = std::unique_ptr<EVP_MD_CTX, ContextFree>;

Bio ReadBio(std::string_view text) { return Bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size()))); }

std::string BioText(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(size));
}

Key ReadPrivate(std::string_view pem) {
    Bio bio = ReadBio(pem);
    Key key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!key) throw FormatError("Invalid private key");
    return key;
}

std::string PublicPem(EVP_PKEY* key) {
    Bio out(BIO_new(BIO_s_mem()));
    if (!out || PEM_write_bio_PUBKEY(out.get(), key) != 1) throw FormatError("Invalid private key");
    return BioText(out.get());
}

}  // namespace

KeyPair Generate() {
    Key key(EVP_EC_gen("P-256"));
    if (!key) throw InvalidOperationError("The signing key could not be made");
    Bio out(BIO_new(BIO_s_mem()));
    if (!out || PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        throw InvalidOperationError("The signing key could not be written");
    return KeyPair{BioText(out.get()), PublicPem(key.get())};
}

std::string PublicKeyOf(std::string_view privateKeyPem) { return PublicPem(ReadPrivate(privateKeyPem).get()); }

std::string Sign(std::string_view text, std::string_view privateKeyPem) {
    Key key = ReadPrivate(privateKeyPem);
    Context context(EVP_MD_CTX_new());
    std::size_t size = 0;
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &size, reinterpret_cast<const unsigned char*>(text.data()),
                       text.size()) != 1)
        throw FormatError("Invalid private key");
    std::vector<std::byte> signature(size);
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(text.data()), text.size()) != 1)
        throw FormatError("Invalid private key");
    signature.resize(size);
    return Base64::Encode(signature);
}

bool Verify(std::string_view text, std::string_view signatureBase64, std::string_view publicKeyPem) {
    std::vector<std::byte> signature;
    try {
        signature = Base64::Decode(signatureBase64);
    } catch (const FormatError&) {
        return false;
    }
    if (signature.empty()) return false;
    Bio bio = ReadBio(publicKeyPem);
    Key key(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!key) return false;
    Context context(EVP_MD_CTX_new());
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1) return false;
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                            reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
}

}  // namespace platform::Signature
