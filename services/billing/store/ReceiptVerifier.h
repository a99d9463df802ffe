#pragma once
// Whether a store receipt is genuine: the store signs what it says of each
// purchase ({"orderId", "productId", ...}) with its private key, and the
// receipt carries that text and its signature in its payload:
//
//   {"Store": ..., "TransactionID": ..., "Payload": "{\"json\": \"...\", \"signature\": \"<Base64>\"}"}
//
// A receipt counts only when the signature verifies against the store's public
// key from the settings and the signed text names the product and the order
// it came with. No secret is needed on the device.

#include <string>
#include <string_view>

namespace services {

class ReceiptVerifier {
public:
    explicit ReceiptVerifier(std::string publicKeyPem) : publicKey_(std::move(publicKeyPem)) {}

    bool IsValid(std::string_view receipt, std::string_view storeProductId, std::string_view orderId) const;
    bool HasKey() const { return !publicKey_.empty(); }

private:
    std::string publicKey_;
};

} // namespace services
