/*
 * Turns a store receipt's JSON text into three optional strings and back. Parse only puts
 * exceptions on top of TryParse, which does the reading, and ToString writes the same three
 * members, so TryParse can read its text again.
 */
#include "services/billing/PurchaseReceipt.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/Errors.h"

namespace services {

namespace {

// False means a wrong type and nothing else: an absent or null member returns true and leaves
// value as it was, so {"Store": 5} is refused while {} is accepted.
bool ReadMember(const nlohmann::ordered_json& object, const char* name, std::optional<std::string>& value) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    value = it->get<std::string>();
    return true;
}

void WriteMember(nlohmann::ordered_json& object, const char* name, const std::optional<std::string>& value) {
    if (value)
        object[name] = *value;
    else
        object[name] = nullptr;
}

} // namespace

PurchaseReceipt PurchaseReceipt::Parse(std::optional<std::string_view> receiptString) {
    if (!receiptString) throw platform::ArgumentError("Value cannot be null. (Parameter 'receiptString')");
    PurchaseReceipt receipt;
    if (!TryParse(receiptString, receipt)) throw platform::FormatError("Invalid receipt string");
    return receipt;
}

bool PurchaseReceipt::TryParse(std::optional<std::string_view> receiptString, PurchaseReceipt& receipt) {
    receipt = PurchaseReceipt{};
    if (!receiptString || receiptString->empty()) return false;
    // The last argument turns parse exceptions off; malformed text then comes back as a discarded
    // value, which the next line tests.
    auto json = nlohmann::ordered_json::parse(receiptString->begin(), receiptString->end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return false;
    // Filled aside, so that a wrong type in a later member cannot leave earlier members in the
    // caller's receipt.
    PurchaseReceipt read;
    if (!ReadMember(json, "Store", read.Store) || !ReadMember(json, "TransactionID", read.TransactionID) ||
        !ReadMember(json, "Payload", read.Payload))
        return false;
    receipt = std::move(read);
    return true;
}

std::string PurchaseReceipt::ToString() const {
    // Members keep the order in which they are written: with only Store set to "A" the text is
    // {"Store":"A","TransactionID":null,"Payload":null}.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    WriteMember(object, "Store", Store);
    WriteMember(object, "TransactionID", TransactionID);
    WriteMember(object, "Payload", Payload);
    return object.dump();
}

} // namespace services
