/*
 * Reads both texts through the base reader, each optional on its own.
 */
#include "framework/settings/TextPairSettings.h"

#include <nlohmann/json.hpp>

namespace framework {

void TextPairSettings::ReadFields(const nlohmann::json& fields) {
    ReadText(fields, "first", first_);
    ReadText(fields, "second", second_);
}

} // namespace framework
