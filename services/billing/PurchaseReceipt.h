#pragma once
// The store package's receipt text: a JSON object with exactly the members
// "Store", "TransactionID" and "Payload".

#include <optional>
#include <string>
#include <string_view>

namespace services {

struct PurchaseReceipt {
    std::optional<std::string> Store;
    std::optional<std::string> TransactionID;
    std::optional<std::string> Payload;

    // No text: ArgumentError naming "receiptString"; text that TryParse refuses:
    // FormatError("Invalid receipt string").
    static PurchaseReceipt Parse(std::optional<std::string_view> receiptString);
    // Clears the three fields first. False for no text, empty text, text that is
    // not a JSON object, and a member that is neither a text nor null; the
    // fields then stay none. Absent and null members read as none.
    static bool TryParse(std::optional<std::string_view> receiptString, PurchaseReceipt& receipt);

    // The JSON object, none written as null.
    std::string ToString() const;
    explicit operator std::string() const { return ToString(); }

    friend bool operator==(const PurchaseReceipt&, const PurchaseReceipt&) = default;
};

} // namespace services
