/*
 * Formats titles and messages through one helper that turns a formatting exception into a logged
 * warning and the raw text.
 */
#include "ui/general/MultiLangString.h"

#include <exception>

#include "ui/general/TessaryLogger.h"

namespace game::general {

// Only the message is used, formatted with an empty argument list; the title plays no part.
std::string MultiLangString::ToString() const { return ToString(message, {}); }

std::string MultiLangString::FormatMessage(std::span<const platform::FormatArg> args) const {
    return ToString(message, args);
}

std::string MultiLangString::FormatTitle(std::span<const platform::FormatArg> args) const {
    return ToString(title, args);
}

std::string MultiLangString::ToString(std::string_view text, std::span<const platform::FormatArg> args) {
    try {
        return platform::FormatArgs(text, args);
    } catch (const std::exception&) {
        TessaryLogger::LogWarning("Invalid string.Format :: " + std::string(text));
        return std::string(text);
    }
}

}  // namespace game::general
