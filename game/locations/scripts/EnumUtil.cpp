#include "game/locations/scripts/EnumUtil.h"

#include "game/player/store/LegacyPackId.h"
#include "platform/runtime/Text.h"

namespace game {

std::int32_t EnumUtil::ParsePackId(std::string_view text) {
    if (text.empty()) return -1;
    for (int id = 0; id < kLegacyPackIdCount; ++id)
        if (platform::EqualsIgnoreCase(LegacyPackIdName(static_cast<LegacyPackId>(id)), text)) return id;
    ExceptionExtention::Report(kConvertError, platform::ArgumentError("No pack named \"" + std::string(text) + "\""));
    return -1;
}

} // namespace game
