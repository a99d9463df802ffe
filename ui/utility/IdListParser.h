#pragma once
// Id lists of balance rows and quest records: "3, 7,,x,-2" and the like. The
// result is a lazily evaluated sequence: every enumeration splits the text at
// each separator (empty pieces included) and yields, in text order, the pieces
// that parse as decimal integers of the type (white space around and a leading
// sign allowed); the rest, out-of-range values included, are skipped. A blank
// text yields nothing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/utility/LazySequence.h"

namespace game::utility {

namespace detail {
// The piece's value, or none when it is not a whole decimal number of that range.
std::optional<std::int64_t> ParseId(std::string_view piece, bool wide);
bool IsBlank(std::string_view text);
}  // namespace detail

// The ids of the text in order; the sequence keeps its own copy of the text.
template <class T>
using IdList = framework::LazySequence<T>;

template <class T>
IdList<T> MakeIdList(std::string text, char separator) {
    return IdList<T>([text = std::move(text), separator]() -> typename IdList<T>::Step {
        if (detail::IsBlank(text)) return [] { return std::optional<T>(); };
        // Each walk reads its own copy, so a walk never outlives the text it reads.
        return [text, separator, next = std::size_t{0}]() mutable -> std::optional<T> {
            while (next != std::string_view::npos) {
                const std::string_view all = text;
                const std::size_t at = all.find(separator, next);
                const std::size_t length = at == std::string_view::npos ? std::string_view::npos : at - next;
                const std::string_view piece = all.substr(next, length);
                next = at == std::string_view::npos ? std::string_view::npos : at + 1;
                if (auto value = detail::ParseId(piece, sizeof(T) > 4)) return static_cast<T>(*value);
            }
            return std::nullopt;
        };
    });
}

struct IdListParser {
    // Comma-separated 32-bit ids.
    static IdList<std::int32_t> ParseInts(std::string_view ids) {
        return MakeIdList<std::int32_t>(std::string(ids), ',');
    }
    // 64-bit ids with the caller's separator (a semicolon for required-quest lists).
    static IdList<std::int64_t> ParseLongs(std::string_view ids, char separator) {
        return MakeIdList<std::int64_t>(std::string(ids), separator);
    }
};

}  // namespace game::utility
