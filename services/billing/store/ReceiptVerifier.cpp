/*
 * Unwraps the receipt layer by layer, checks the signature over the inner text, and only then
 * reads the product and order from that text. Each failed step answers false.
 */
#include "services/billing/store/ReceiptVerifier.h"

#include <nlohmann/json.hpp>

#include "platform/codec/Signature.h"
#include "services/billing/PurchaseReceipt.h"

namespace services {

bool ReceiptVerifier::IsValid(std::string_view receipt, std::string_view storeProductId, std::string_view orderId) const {
    if (publicKey_.empty()) return false;
    PurchaseReceipt parsed;
    if (!PurchaseReceipt::TryParse(receipt, parsed) || !parsed.Payload) return false;
    // With exceptions turned off, malformed JSON gives a discarded value, which the object test
    // below rejects.
    const nlohmann::json payload = nlohmann::json::parse(*parsed.Payload, nullptr, false);
    if (!payload.is_object()) return false;
    const auto json = payload.find("json");
    const auto signature = payload.find("signature");
    if (json == payload.end() || !json->is_string() || signature == payload.end() || !signature->is_string())
        return false;
    const std::string signedText = json->get<std::string>();
    // Verifies the text exactly as received; parsing and writing it out again could change its
    // bytes and break the signature.
    if (!platform::Signature::Verify(signedText, signature->get<std::string>(), publicKey_)) return false;
    const nlohmann::json purchase = nlohmann::json::parse(signedText, nullptr, false);
    if (!purchase.is_object()) return false;
    return purchase.value("productId", std::string()) == storeProductId &&
           purchase.value("orderId", std::string()) == orderId;
}

} // namespace services
