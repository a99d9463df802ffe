#pragma once
// Field lists of records: one macro per record type names its fields in declaration order, and
// that one list drives JSON, XML, equality and debug printing, so a format is written once.
//
//     namespace game {
//     struct Bar { int id = 0; };
//     HF_RECORD(Bar, id)
//
//     struct Foo { int a = 0; float b = 0.f; std::string c; std::vector<Bar> bars; };
//     HF_RECORD(Foo, a, b, c, bars)          // at namespace scope, in the type's namespace
//     }
//
//     platform::Record<game::Foo>::FieldCount;          // 4
//     platform::Record<game::Foo>::Names();             // {"a", "b", "c", "bars"}
//     platform::Record<game::Foo>::Name();              // "Foo" (short name, used as XML root)
//     platform::Record<game::Foo>::ForEach(foo, [](std::string_view name, auto& field) { ... });
//     static_assert(platform::IsRecord<game::Foo>);
//
// Private fields: put HF_RECORD_FRIEND(Type) inside the class and HF_RECORD(Type, ...) after it.
//
//     class Gun { HF_RECORD_FRIEND(Gun) int ammo_ = 0; };
//     HF_RECORD(Gun, ammo_)
//
// Derived records: the base's fields come first, then the derived type's own.
//
//     struct Component { bool enabled = true; };  HF_RECORD(Component, enabled)
//     struct Door : Component { float speed = 1.f; };  HF_RECORD_DERIVED(Door, Component, speed)
//     // Record<Door>::Names() == {"enabled", "speed"}
//
// Enum fields that JSON stores by name rather than number (their enums need HF_ENUM, EnumNames.h;
// the fields must be reachable from namespace scope):
//
//     HF_RECORD_ENUMS_AS_NAMES(Foo, rarity)
//
// The macro expands to one constexpr function found by argument-dependent lookup
// (HfRecordDescribe(RecordTag<T>)), so it works from any namespace and costs no heavy headers.
//
// JSON: this header only declares. The JSON code of a record family is instantiated in one .cpp
// that includes "platform/codec/JsonRecord.h" (which pulls in <nlohmann/json.hpp>):
//
//     // game/items/ItemRecords.cpp
//     #include "platform/codec/JsonRecord.h"
//     #include "game/items/ItemRow.h"
//     HF_JSON_INSTANTIATE(game::ItemRow);          // Json::Write / Json::ReadInto for ItemRow
//     HF_JSON_INSTANTIATE(std::vector<game::ItemRow>);
//
// Other files include only "platform/codec/Json.h" and call platform::Json::Write(row) as usual;
// the linker finds the instantiation. Code that already includes JsonRecord.h (a scene loader's
// binding table, a test) may call the templates directly without instantiating anything.
//
// XML (Xml::Serialize / Xml::Deserialize) needs no instantiation: include XmlRecord.h where used.
// Debug printing is Json::Write(value, JsonStyle::Framework, /*indented=*/true).
//
// Field types the codec does not know (object references, engine vectors) get a specialisation
// of platform::JsonCodec<T> (declared in Json.h), visible wherever JsonRecord.h instantiates them:
//
//     template<> struct platform::JsonCodec<game::ItemId> {
//         static void Write(nlohmann::ordered_json& out, const game::ItemId& v);
//         static void Read(const nlohmann::ordered_json& in, game::ItemId& v, JsonReadContext& ctx);
//     };

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/codec/detail/MacroForEach.h"

namespace platform {

// The argument type of HfRecordDescribe. A tag (rather than a T*) keeps a derived type from
// silently finding its base's field list through a pointer conversion.
template <class T>
struct RecordTag {
    using Type = T;
};

namespace detail {

// One named field: a pointer to the member in the class that declares it (a base's fields keep
// their base-class member pointers, which apply to derived objects as well).
template <class C, class M>
struct RecordField {
    using Class = C;
    using Member = M;
    std::string_view name;
    M C::*member;
};

template <class Fields, class BaseRecord = void>
struct RecordDescription {
    using Base = BaseRecord;
    std::string_view name;
    Fields fields;
};

constexpr std::string_view RecordShortName(std::string_view written) {
    // The macro sees the type as written ("game::Foo", " Foo"); the short name is its last part.
    while (!written.empty() && written.front() == ' ') written.remove_prefix(1);
    while (!written.empty() && written.back() == ' ') written.remove_suffix(1);
    const auto colon = written.rfind("::");
    return colon == std::string_view::npos ? written : written.substr(colon + 2);
}

template <class C, class M>
constexpr RecordField<C, M> MakeRecordField(std::string_view name, M C::*member) {
    return {name, member};
}

template <class T, class... F>
constexpr auto MakeRecord(RecordTag<T>, std::string_view written, F... fields) {
    return RecordDescription<std::tuple<F...>>{RecordShortName(written), std::tuple<F...>{fields...}};
}

template <class T, class Base, class... F>
constexpr auto MakeDerivedRecord(RecordTag<T>, RecordTag<Base>, std::string_view written, F... fields) {
    static_assert(std::is_base_of_v<Base, T>, "HF_RECORD_DERIVED names a base the type does not derive from");
    auto all = std::tuple_cat(HfRecordDescribe(RecordTag<Base>{}).fields, std::tuple<F...>{fields...});
    return RecordDescription<decltype(all), Base>{RecordShortName(written), all};
}

// A field of HF_RECORD_ENUMS_AS_NAMES: checked to be a named enum when the macro expands.
template <class C, class M>
constexpr std::string_view EnumNameField(std::string_view name, M C::*) {
    static_assert(std::is_enum_v<M>, "HF_RECORD_ENUMS_AS_NAMES lists a field that is not an enum");
    return name;
}

template <class T, class... Names>
constexpr auto MakeNameList(RecordTag<T>, Names... names) {
    return std::array<std::string_view, sizeof...(Names)>{names...};
}

template <class Fields, std::size_t... I>
constexpr auto RecordNames(const Fields& fields, std::index_sequence<I...>) {
    return std::array<std::string_view, sizeof...(I)>{std::get<I>(fields).name...};
}

}  // namespace detail

// True for every type with a field list (HF_RECORD or HF_RECORD_DERIVED).
template <class T>
concept IsRecord = requires {
    HfRecordDescribe(RecordTag<std::remove_cv_t<T>>{});
};

template <class T>
requires IsRecord<T>
struct Record {
private:
    static constexpr auto description_ = HfRecordDescribe(RecordTag<T>{});
    using Fields = std::remove_const_t<decltype(description_.fields)>;

public:
    static constexpr std::size_t FieldCount = std::tuple_size_v<Fields>;

    // The type's short name as written in the macro, without namespaces.
    static constexpr std::string_view Name() { return description_.name; }

    // Field names in declaration order (a base's fields first).
    static constexpr const std::array<std::string_view, FieldCount>& Names() { return names_; }

    // True for an enum field that JSON writes by name (HF_RECORD_ENUMS_AS_NAMES of this record or
    // of a base record).
    static constexpr bool WritesEnumAsName(std::string_view field) {
        if constexpr (requires { HfRecordEnumsAsNames(RecordTag<T>{}); }) {
            for (const std::string_view name : HfRecordEnumsAsNames(RecordTag<T>{})) {
                if (name == field) return true;
            }
        }
        using Base = typename std::remove_const_t<decltype(description_)>::Base;
        if constexpr (!std::is_void_v<Base>) return Record<Base>::WritesEnumAsName(field);
        return false;
    }

    // The field descriptors themselves, for code that needs the member types at compile time.
    static constexpr const Fields& FieldList() { return description_.fields; }

    // Calls visit(name, field) for every field in declaration order.
    template <class Visitor>
    static void ForEach(T& object, Visitor&& visit) {
        std::apply([&](const auto&... field) { (visit(field.name, object.*(field.member)), ...); },
                   description_.fields);
    }

    template <class Visitor>
    static void ForEach(const T& object, Visitor&& visit) {
        std::apply([&](const auto&... field) { (visit(field.name, object.*(field.member)), ...); },
                   description_.fields);
    }

private:
    static constexpr std::array<std::string_view, FieldCount> names_ =
        detail::RecordNames(description_.fields, std::make_index_sequence<FieldCount>{});
};

// Field-wise equality of two records (each field compared with ==, so nested records need an
// operator== of their own, which RecordEquals can implement).
template <IsRecord T>
bool RecordEquals(const T& a, const T& b) {
    bool equal = true;
    std::apply([&](const auto&... field) { equal = ((a.*(field.member) == b.*(field.member)) && ...); },
               Record<T>::FieldList());
    return equal;
}

}  // namespace platform

// ---- macros -------------------------------------------------------------------------------
// Each field becomes ", MakeRecordField("name", &Type::name)".
#define HF_RECORD_FIELDS(Type, ...) __VA_OPT__(HF_RECORD_EXPAND(HF_RECORD_FIELDS_HELPER(Type, __VA_ARGS__)))
#define HF_RECORD_FIELDS_HELPER(Type, field, ...)               \
    , ::platform::detail::MakeRecordField(#field, &Type::field) \
          __VA_OPT__(HF_RECORD_FIELDS_AGAIN HF_RECORD_PARENS(Type, __VA_ARGS__))
#define HF_RECORD_FIELDS_AGAIN() HF_RECORD_FIELDS_HELPER

// The field list of Type, at namespace scope in Type's namespace, after the type.
#define HF_RECORD(Type, ...)                                                              \
    constexpr auto HfRecordDescribe(::platform::RecordTag<Type>) noexcept {               \
        return ::platform::detail::MakeRecord(::platform::RecordTag<Type>{},              \
                                              #Type HF_RECORD_FIELDS(Type, __VA_ARGS__)); \
    }

// The field list of Type whose base record Base contributes its fields first.
#define HF_RECORD_DERIVED(Type, Base, ...)                                                                         \
    constexpr auto HfRecordDescribe(::platform::RecordTag<Type>) noexcept {                                        \
        return ::platform::detail::MakeDerivedRecord(::platform::RecordTag<Type>{}, ::platform::RecordTag<Base>{}, \
                                                     #Type HF_RECORD_FIELDS(Type, __VA_ARGS__));                   \
    }

// Inside a class whose recorded fields are private: lets its HF_RECORD see them.
#define HF_RECORD_FRIEND(Type) friend constexpr auto HfRecordDescribe(::platform::RecordTag<Type>) noexcept;

// After HF_RECORD: the listed enum fields are written to JSON by name ("Rare") instead of by
// number; their enums need HF_ENUM names (EnumNames.h). Reading accepts either form anyway.
#define HF_RECORD_ENUMS_AS_NAMES(Type, ...)                                           \
    constexpr auto HfRecordEnumsAsNames(::platform::RecordTag<Type>) noexcept {       \
        return ::platform::detail::MakeNameList(                                      \
            ::platform::RecordTag<Type> {} HF_RECORD_ENUM_FIELDS(Type, __VA_ARGS__)); \
    }
#define HF_RECORD_ENUM_FIELDS(Type, ...) __VA_OPT__(HF_RECORD_EXPAND(HF_RECORD_ENUM_FIELDS_HELPER(Type, __VA_ARGS__)))
#define HF_RECORD_ENUM_FIELDS_HELPER(Type, field, ...)        \
    , ::platform::detail::EnumNameField(#field, &Type::field) \
          __VA_OPT__(HF_RECORD_ENUM_FIELDS_AGAIN HF_RECORD_PARENS(Type, __VA_ARGS__))
#define HF_RECORD_ENUM_FIELDS_AGAIN() HF_RECORD_ENUM_FIELDS_HELPER
