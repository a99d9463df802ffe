#pragma once
// The run-time form of what the spreadsheet import stores into a row's member:
// SheetType describes a member's type (what the converters ask of it) and
// SheetValue holds a converted value of that type until the member's typed
// setter unboxes it (AssignSheetValue).
//
// SheetTypeOf<T>() covers bool, the integer and floating types, std::string,
// TimeSpan, DateTime, enums with HF_ENUM names, std::optional, std::vector and
// std::map / std::unordered_map of those.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/codec/EnumNames.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/TimeSpan.h"

namespace framework {

enum class SheetKind { Object, Bool, Signed, Unsigned, Float, Text, TimeSpan, DateTime, Enum, Optional, Array, Dictionary };

struct SheetType {
    SheetKind kind = SheetKind::Object;
    // The simple name that error lines show ("Int32", "String", "Rarity").
    std::string name;
    // Bits of a Signed, Unsigned or Float type.
    int bits = 0;
    // Optional and Array: the element type; Dictionary: the key type.
    const SheetType* element = nullptr;
    // Dictionary: the value type.
    const SheetType* mapped = nullptr;
    // Enum: the named values, in declaration order.
    std::vector<std::pair<std::string, std::int64_t>> enumerators;
};

class SheetValue;
// A dictionary's entries as key, value, key, value, ...
struct SheetPairs {
    std::vector<SheetValue> keysAndValues;
};

class SheetValue {
public:
    using List = std::vector<SheetValue>;
    // Enumerations are held as their number (Signed).
    using Storage = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string,
                                 platform::TimeSpan, platform::DateTime, List, SheetPairs>;

    SheetValue() = default;
    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, SheetValue> && std::is_constructible_v<Storage, T &&>)
    SheetValue(T&& value) : storage_(std::forward<T>(value)) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(storage_); }
    template <class T>
    const T* As() const {
        return std::get_if<T>(&storage_);
    }
    const Storage& Get() const { return storage_; }

private:
    Storage storage_;
};

// The untyped type of the holders the collection converters store pieces into.
const SheetType& SheetObjectType();

namespace detail {

template <class T>
inline constexpr bool kIsSheetOptional = false;
template <class T>
inline constexpr bool kIsSheetOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool kIsSheetVector = false;
template <class T>
inline constexpr bool kIsSheetVector<std::vector<T>> = true;
template <class T>
inline constexpr bool kIsSheetMap = false;
template <class K, class V>
inline constexpr bool kIsSheetMap<std::map<K, V>> = true;
template <class K, class V>
inline constexpr bool kIsSheetMap<std::unordered_map<K, V>> = true;

template <class T>
SheetType MakeSheetType();

} // namespace detail

template <class T>
const SheetType& SheetTypeOf() {
    static const SheetType type = detail::MakeSheetType<T>();
    return type;
}

namespace detail {

template <class T>
SheetType MakeSheetType() {
    SheetType type;
    if constexpr (std::is_same_v<T, bool>) {
        type.kind = SheetKind::Bool;
        type.name = "Boolean";
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(platform::HasEnumNames<T>, "an enum member of a sheet row needs HF_ENUM names");
        type.kind = SheetKind::Enum;
        type.name = "Enum";
        type.bits = 8 * sizeof(T);
        for (const auto& entry : platform::EnumNames<T>::entries)
            type.enumerators.emplace_back(std::string(entry.name), static_cast<std::int64_t>(entry.value));
    } else if constexpr (std::is_integral_v<T>) {
        type.kind = std::is_signed_v<T> ? SheetKind::Signed : SheetKind::Unsigned;
        type.bits = 8 * sizeof(T);
        const std::string width = std::to_string(type.bits);
        if (type.bits == 8)
            type.name = std::is_signed_v<T> ? "SByte" : "Byte";
        else
            type.name = (std::is_signed_v<T> ? "Int" : "UInt") + width;
    } else if constexpr (std::is_floating_point_v<T>) {
        type.kind = SheetKind::Float;
        type.bits = 8 * sizeof(T);
        type.name = sizeof(T) == 4 ? "Single" : "Double";
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.kind = SheetKind::Text;
        type.name = "String";
    } else if constexpr (std::is_same_v<T, platform::TimeSpan>) {
        type.kind = SheetKind::TimeSpan;
        type.name = "TimeSpan";
    } else if constexpr (std::is_same_v<T, platform::DateTime>) {
        type.kind = SheetKind::DateTime;
        type.name = "DateTime";
    } else if constexpr (kIsSheetOptional<T>) {
        type.kind = SheetKind::Optional;
        type.element = &SheetTypeOf<typename T::value_type>();
        type.name = "Nullable<" + type.element->name + ">";
    } else if constexpr (kIsSheetVector<T>) {
        type.kind = SheetKind::Array;
        type.element = &SheetTypeOf<typename T::value_type>();
        type.name = type.element->name + "[]";
    } else if constexpr (kIsSheetMap<T>) {
        type.kind = SheetKind::Dictionary;
        type.element = &SheetTypeOf<typename T::key_type>();
        type.mapped = &SheetTypeOf<typename T::mapped_type>();
        type.name = "Dictionary<" + type.element->name + "," + type.mapped->name + ">";
    } else {
        static_assert(sizeof(T) == 0, "a sheet row member of a type the import does not know");
    }
    return type;
}

[[noreturn]] void ThrowSheetValueMismatch(std::string_view expected);

} // namespace detail

// Stores a converted value into a typed member. The value must be of the
// member's SheetType (the converters make sure); anything else throws
// FormatError. An empty value clears an optional member and leaves others.
template <class T>
void AssignSheetValue(T& member, const SheetValue& value) {
    if constexpr (detail::kIsSheetOptional<T>) {
        if (value.IsEmpty()) {
            member.reset();
            return;
        }
        typename T::value_type inner{};
        AssignSheetValue(inner, value);
        member = std::move(inner);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (const bool* b = value.As<bool>()) member = *b;
        else detail::ThrowSheetValueMismatch("Boolean");
    } else if constexpr (std::is_enum_v<T>) {
        if (const std::int64_t* n = value.As<std::int64_t>()) member = static_cast<T>(*n);
        else detail::ThrowSheetValueMismatch("Enum");
    } else if constexpr (std::is_integral_v<T>) {
        if (const std::int64_t* n = value.As<std::int64_t>()) member = static_cast<T>(*n);
        else if (const std::uint64_t* u = value.As<std::uint64_t>()) member = static_cast<T>(*u);
        else detail::ThrowSheetValueMismatch("integer");
    } else if constexpr (std::is_floating_point_v<T>) {
        if (const double* d = value.As<double>()) member = static_cast<T>(*d);
        else detail::ThrowSheetValueMismatch("number");
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, platform::TimeSpan> ||
                         std::is_same_v<T, platform::DateTime>) {
        if (const T* same = value.As<T>()) member = *same;
        else detail::ThrowSheetValueMismatch(SheetTypeOf<T>().name);
    } else if constexpr (detail::kIsSheetVector<T>) {
        const SheetValue::List* list = value.As<SheetValue::List>();
        if (!list) detail::ThrowSheetValueMismatch("array");
        T out;
        out.reserve(list->size());
        for (const SheetValue& item : *list) {
            typename T::value_type element{};
            AssignSheetValue(element, item);
            out.push_back(std::move(element));
        }
        member = std::move(out);
    } else if constexpr (detail::kIsSheetMap<T>) {
        const SheetPairs* pairs = value.As<SheetPairs>();
        if (!pairs) detail::ThrowSheetValueMismatch("dictionary");
        T out;
        for (std::size_t i = 0; i + 1 < pairs->keysAndValues.size(); i += 2) {
            typename T::key_type key{};
            typename T::mapped_type mapped{};
            AssignSheetValue(key, pairs->keysAndValues[i]);
            AssignSheetValue(mapped, pairs->keysAndValues[i + 1]);
            out.emplace(std::move(key), std::move(mapped));
        }
        member = std::move(out);
    } else {
        static_assert(sizeof(T) == 0, "a sheet row member of a type the import does not know");
    }
}

} // namespace framework
