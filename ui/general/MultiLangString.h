#pragma once
// A title and a message whose formatting never fails: a text that does not
// match its arguments is logged and returned as it stands.

#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/Format.h"

namespace game::general {

struct MultiLangString {
    std::string title;
    std::string message;

    std::string ToString() const;
    std::string FormatMessage(std::span<const platform::FormatArg> args) const;
    std::string FormatTitle(std::span<const platform::FormatArg> args) const;

    // Composite formatting of text; on a format error, the warning
    // "Invalid string.Format :: " + text and the text unchanged.
    static std::string ToString(std::string_view text, std::span<const platform::FormatArg> args);
};

}  // namespace game::general
