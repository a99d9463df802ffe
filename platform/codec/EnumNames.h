#pragma once
// Names of enum values, for the formats that store enums by name:
//
//     enum class Rarity { Common, Rare, Epic };
//     HF_ENUM(Rarity, Common, Rare, Epic)      // at namespace scope, in the enum's namespace
//
//     platform::EnumNames<Rarity>::Name(Rarity::Rare);   // "Rare"
//     platform::EnumNames<Rarity>::Parse("rare");        // Rarity::Rare (exact, then ignoring case)
//
// JSON writes an enum field by name only where its record asks for it (HF_RECORD_ENUMS_AS_NAMES
// in Record.h); otherwise enums stay numbers. XML writes every enum that has names by name.
// A value without a name (a combination, a cast number) is written as its number either way.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/codec/detail/MacroForEach.h"

namespace platform {

template <class E>
struct EnumTag {
    using Type = E;
};

namespace detail {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E, class... Entries>
constexpr auto MakeEnumNames(EnumTag<E>, Entries... entries) {
    return std::array<EnumEntry<E>, sizeof...(Entries)>{entries...};
}

constexpr bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace detail

// True for enums with HF_ENUM names.
template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires {
    HfEnumDescribe(EnumTag<E>{});
};

template <HasEnumNames E>
struct EnumNames {
    static constexpr auto entries = HfEnumDescribe(EnumTag<E>{});

    // The first name of value, or nullopt for a value without one.
    static constexpr std::optional<std::string_view> Name(E value) {
        for (const auto& entry : entries) {
            if (entry.value == value) return entry.name;
        }
        return std::nullopt;
    }

    // The value named text: an exact match first, then one ignoring ASCII case.
    static constexpr std::optional<E> Parse(std::string_view text) {
        for (const auto& entry : entries) {
            if (entry.name == text) return entry.value;
        }
        for (const auto& entry : entries) {
            if (detail::EqualsIgnoringAsciiCase(entry.name, text)) return entry.value;
        }
        return std::nullopt;
    }
};

}  // namespace platform

#define HF_ENUM_ENTRIES(Enum, ...) __VA_OPT__(HF_RECORD_EXPAND(HF_ENUM_ENTRIES_HELPER(Enum, __VA_ARGS__)))
#define HF_ENUM_ENTRIES_HELPER(Enum, value, ...) \
    , ::platform::detail::EnumEntry<Enum>{       \
          Enum::value, #value} __VA_OPT__(HF_ENUM_ENTRIES_AGAIN HF_RECORD_PARENS(Enum, __VA_ARGS__))
#define HF_ENUM_ENTRIES_AGAIN() HF_ENUM_ENTRIES_HELPER

// The names of Enum's values, at namespace scope in Enum's namespace.
#define HF_ENUM(Enum, ...)                                                                                         \
    constexpr auto HfEnumDescribe(::platform::EnumTag<Enum>) noexcept {                                            \
        return ::platform::detail::MakeEnumNames(::platform::EnumTag<Enum> {} HF_ENUM_ENTRIES(Enum, __VA_ARGS__)); \
    }
