/*
 * Gives the settings types shared field readers with one contract: an absent key leaves the target
 * as it was, and a value of the wrong kind throws before the target is written.
 */
#include "framework/settings/FrameworkSettings.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/runtime/Errors.h"

namespace framework {

namespace {
[[noreturn]] void ThrowWrongKind(const FrameworkSettings& settings, const char* key, const char* kind) {
    throw platform::ArgumentError(std::string(settings.GetTypeInfo().shortName) + ": the field \"" + key +
                                  "\" must be " + kind);
}
}  // namespace

void FrameworkSettings::ReadText(const nlohmann::json& fields, const char* key, std::string& into) const {
    const auto it = fields.find(key);
    // Only a missing key keeps the default; a key present with a JSON null is not a string and
    // throws.
    if (it == fields.end()) return;
    if (!it->is_string()) ThrowWrongKind(*this, key, "a text");
    into = it->get<std::string>();
}

void FrameworkSettings::ReadInteger(const nlohmann::json& fields, const char* key, std::int32_t& into) const {
    const auto it = fields.find(key);
    if (it == fields.end()) return;
    // A number written with a fraction part, such as 1.0, is a floating-point value in JSON and is
    // refused here.
    if (!it->is_number_integer()) ThrowWrongKind(*this, key, "a whole number");
    // Read as 64 bits first, so that 3000000000 reaches the range check whole instead of being
    // narrowed before it.
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        ThrowWrongKind(*this, key, "a signed 32-bit number");
    into = static_cast<std::int32_t>(value);
}

} // namespace framework
