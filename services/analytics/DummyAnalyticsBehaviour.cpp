/*
 * Turns analytics calls into log lines and keeps a running balance per currency in currencies_,
 * which starts out from the preferences store. Initialize empties and reloads that list, so it has
 * to run before the first balance change. Changes reach an entry through the reference that
 * Balance returns, and Save then rewrites the whole list as one JSON object. Without a current
 * engine neither loading nor saving touches the store, and the balances live in memory alone.
 */
#include "services/analytics/DummyAnalyticsBehaviour.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "platform/engine/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

namespace services {

namespace {

void Write(const std::string& text) { platform::Log::Info(text); }

// Converts the string_view constant to a std::string once, on first use, so that the callers can
// join it with + directly.
const std::string& Prefix() {
    static const std::string prefix(DummyAnalyticsBehaviour::kPrefix);
    return prefix;
}

// The balances of a saved text; nullopt (with the reason) when it is not an
// object of names and whole numbers.
std::optional<std::vector<std::pair<std::string, std::int32_t>>> ReadBalances(const std::string& text, std::string& why) {
    // The false argument turns parse exceptions off: malformed text comes back as a discarded
    // value, tested next. The ordered type keeps the saved key order, so the currencies reload in
    // the order they were written.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    std::vector<std::pair<std::string, std::int32_t>> balances;
    for (const auto& [name, value] : json.items()) {
        // The type test comes first because get would throw on a text or an object. The range is
        // checked in 64 bits before narrowing: 3000000000 is refused instead of wrapping, and 5.0
        // is refused because it parses as a float. One bad entry rejects the whole text, so no
        // partial list is loaded.
        if (!value.is_number_integer() || value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
            value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
            why = "the balance of '" + name + "' is not a whole number";
            return std::nullopt;
        }
        balances.emplace_back(name, value.get<std::int32_t>());
    }
    return balances;
}

}  // namespace

platform::Task<void> DummyAnalyticsBehaviour::Initialize(ServicesManager*) {
    Write(Prefix() + " Dummy Initialize");
    // Cleared before the early exits, so each of them leaves an empty list and a repeated call
    // does not add to old balances.
    currencies_.clear();
    if (!platform::Engine::CurrentOrNull()) co_return;
    const std::string key(kCurrenciesKey);
    const std::string text = platform::PlayerPrefs::GetString(key);
    // An empty text counts as nothing saved, so no error is logged and no copy is set aside.
    if (text.empty()) co_return;
    std::string why;
    if (auto balances = ReadBalances(text, why)) {
        currencies_ = std::move(*balances);
        co_return;
    }
    // The raw text must be copied now, because the next Save overwrites the main key with the new
    // balances.
    platform::PlayerPrefs::SetString(key + std::string(kUnreadableSuffix), text);
    platform::Log::Error("[DummyAnalyticsBehaviour] The saved currency balances under " + key + " are unreadable (" + why +
                         "); kept under " + key + std::string(kUnreadableSuffix) + ", the balances start empty.");
}

void DummyAnalyticsBehaviour::PushEvent(const std::string& name) { Write(Prefix() + " " + name); }

void DummyAnalyticsBehaviour::PushEvent(const std::string& name, const std::string& paramName,
                                        const std::string& paramValue) {
    Write(Prefix() + " " + name + " " + paramName + ":" + paramValue);
}

void DummyAnalyticsBehaviour::PushEvent(const std::string& name, std::span<const AnalyticsParam> parameters) {
    std::string text = Prefix() + " " + name + "\n";
    // All parameters are gathered into one text and written once, so an event stays a single log
    // entry with one name:value line per parameter.
    for (const AnalyticsParam& parameter : parameters) text += parameter.Name() + ":" + AnalyticsValueText(parameter.Value()) + "\n";
    Write(text);
}

// Finds the entry by a linear search, or adds it at 0 when the name is new. The reference points
// into the vector: adding another currency may reallocate it, so use the result before calling
// this again.
std::int32_t& DummyAnalyticsBehaviour::Balance(const std::string& name) {
    for (auto& [currency, balance] : currencies_)
        if (currency == name) return balance;
    return currencies_.emplace_back(name, 0).second;
}

void DummyAnalyticsBehaviour::Save() const {
    if (!platform::Engine::CurrentOrNull()) return;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [currency, balance] : currencies_) json[currency] = balance;
    // Written compactly, without indentation. The replace handler substitutes invalid UTF-8 in a
    // currency name, where the default handler would throw.
    platform::PlayerPrefs::SetString(kCurrenciesKey, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void DummyAnalyticsBehaviour::CurrencyAccrual(std::int32_t amount, const std::string& name, CurrencyChangeType changeType,
                                              const std::string&) {
    Write(platform::Format("{0} : {1} {2} {3}", Prefix(), name, amount, std::string(CurrencyChangeTypeName(changeType))));
    // From a balance of 100, an amount of 30 gives 130 when Earned or Bought and 70 for the other
    // types. The sign of the amount is kept, so a negative one works the other way round.
    const bool raises = changeType == CurrencyChangeType::Earned || changeType == CurrencyChangeType::Bought;
    std::int32_t& balance = Balance(name);
    balance = raises ? balance + amount : balance - amount;
    Save();
}

void DummyAnalyticsBehaviour::VirtualPurchase(const std::string& productId, const std::string& purchaseType,
                                              std::int32_t purchaseAmount, std::int32_t purchasePrice,
                                              const std::string& purchaseCurrency) {
    Write(platform::Format("{0} Send InApp {1} : {2} : {3} : {4} : {5}", Prefix(), productId, purchaseType, purchaseAmount,
                           purchasePrice, purchaseCurrency));
    // Nothing stops the balance at zero: a price of 50 in a currency not seen before leaves -50.
    Balance(purchaseCurrency) -= purchasePrice;
}

void DummyAnalyticsBehaviour::VirtualPurchase(const std::string& productId, const std::string& purchaseType,
                                              std::int32_t purchaseAmount, const CurrencyPrices& resources) {
    // Each currency gets its own log line and deduction, with the full purchaseAmount repeated in
    // each line. An empty price list logs nothing.
    for (const auto& [currency, price] : resources) VirtualPurchase(productId, purchaseType, purchaseAmount, price, currency);
}

void DummyAnalyticsBehaviour::RealPayment(const std::string& paymentId, float inAppPrice, const std::string& inAppName,
                                          const std::string& inAppCurrencyISOCode) {
    Write(platform::Format("{0} Send payment {1} : {2} : {3} : {4}", Prefix(), paymentId,
                           platform::FloatToRoundTrip(inAppPrice), inAppName, inAppCurrencyISOCode));
}

void DummyAnalyticsBehaviour::SetUserProperty(const std::string& key, const std::string& value) {
    Write("User." + key + " = " + value);
}

void DummyAnalyticsBehaviour::SetUserProperty(const std::string& key, bool value) {
    // The parentheses are needed: + binds tighter than ?:, so without them the joined text would
    // become the condition.
    Write("User." + key + " = " + (value ? "True" : "False"));
}

void DummyAnalyticsBehaviour::SetUserProperty(const std::string& key, bool value, const PropertyUpdateCheck<bool>&,
                                              const SetAction& onSetAction) {
    // No stored value exists here to compare with, so the check function is ignored and the value
    // is logged as given before the callback runs.
    SetUserProperty(key, value);
    if (onSetAction) onSetAction(*this);
}

}  // namespace services
