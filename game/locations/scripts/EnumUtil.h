#pragma once
// Parsing texts of scene settings into enumerations. A text that names no
// value is reported through ExceptionExtention ("Error convert to Enum") and
// gives the fallback: -1 for a pack id, the enumeration's default otherwise.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/locations/scripts/ExceptionExtention.h"
#include "platform/codec/EnumNames.h"
#include "platform/runtime/Errors.h"

namespace game {

struct EnumUtil {
    static constexpr const char* kConvertError = "Error convert to Enum";

    // -1 for an empty text; else the legacy shop pack named (ignoring case).
    static std::int32_t ParsePackId(std::string_view text);

    template <platform::HasEnumNames E>
    static E ParseEnum(std::string_view text) {
        if (auto value = platform::EnumNames<E>::Parse(text)) return *value;
        ExceptionExtention::Report(kConvertError,
                                   platform::ArgumentError("No value named \"" + std::string(text) + "\""));
        return E{};
    }
};

} // namespace game
