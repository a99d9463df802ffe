/*
 * Reads its single number through the base's checked integer reader.
 */
#include "framework/settings/IntegerSettings.h"

#include <nlohmann/json.hpp>

namespace framework {

void IntegerSettings::ReadFields(const nlohmann::json& fields) { ReadInteger(fields, "value", value); }

} // namespace framework
