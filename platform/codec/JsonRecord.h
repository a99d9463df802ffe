/*
 * Converts C++ values to and from nlohmann ordered_json trees, choosing the code for each value
 * from its type at compile time. WriteJson and ReadJson are the two dispatchers; optionals,
 * containers and records call back into them for their contents, so a nested value goes through
 * the same type checks as an outer one. Reading passes one JsonReadContext down the whole descent,
 * and the record reader asks it whether a failed field is noted or ends the read. The
 * platform::Json functions at the end set up the style and context, handle the Engine wrapper at
 * the top level, and are instantiated per type by the closing macro.
 */
#pragma once
// The JSON code of records: definitions of the templates declared in Json.h. Include it only in
// the .cpp that instantiates a record family (HF_JSON_INSTANTIATE) or in code that binds fields
// itself; it pulls in <nlohmann/json.hpp>.

#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/codec/Base64.h"
#include "platform/codec/EnumNames.h"
#include "platform/codec/Json.h"
#include "platform/codec/Record.h"
#include "platform/runtime/DateTime.h"

namespace platform::detail {

using OrderedJson = nlohmann::ordered_json;

// ---- the kinds of values --------------------------------------------------------------------
template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool kIsStdArray = false;
template <class T, std::size_t N>
inline constexpr bool kIsStdArray<std::array<T, N>> = true;

// Matches this exact type only. A byte vector also meets JsonGrowable, so it is singled out here
// to be stored as one Base64 string instead of an array of items.
template <class T>
concept JsonBytes = std::same_as<T, std::vector<std::byte>>;

// Requiring mapped_type keeps sets out, and requiring map[key] keeps multimaps out. Reading
// depends on map[key] as well, since it creates each entry that way before filling it.
template <class T>
concept JsonMap = requires(T& map, const typename T::key_type& key) {
    typename T::key_type;
    typename T::mapped_type;
    map.begin();
    map.end();
    map[key];
    map.clear();
};

// Containers that grow item by item (vector, deque, list), and fixed std::arrays.
template <class T>
concept JsonGrowable = requires(T& seq, typename T::value_type&& item) {
    seq.begin();
    seq.end();
    seq.push_back(std::move(item));
    seq.clear();
};

// std::string and byte vectors have push_back too, so they are excluded by name. The dispatchers
// test those types earlier anyway, but WriteValue and ReadJsonTop test this concept alone, and
// without the exclusions a top-level string in Engine style would be wrapped like a list.
template <class T>
concept JsonSequence =
    !JsonBytes<T> && !std::same_as<T, std::string> && !JsonMap<T> && (kIsStdArray<T> || JsonGrowable<T>);

// Reading and writing are detected separately, so a codec that defines just one direction leaves
// the other to the built-in branches.
template <class T>
concept HasJsonCodecRead = requires(const OrderedJson& in, T& value, JsonReadContext& context) {
    JsonCodec<T>::Read(in, value, context);
};
template <class T>
concept HasJsonCodecWrite = requires(OrderedJson& out, const T& value) {
    JsonCodec<T>::Write(out, value);
};
// Detects codecs whose Write also takes the context, for types whose form depends on the style.
// WriteJson tries this before the two-argument form, so a codec offering both gets the styled
// call.
template <class T>
concept HasJsonCodecStyledWrite = requires(OrderedJson& out, const T& value, const JsonWriteContext& context) {
    JsonCodec<T>::Write(out, value, context);
};

// Depends on a template argument so that the static_assert using it fires only when that branch is
// instantiated for a type, not as soon as the header is parsed.
template <class>
inline constexpr bool kNoJsonForm = false;

// ---- non-template helpers (Json.cpp) ----------------------------------------------------------
void WriteJsonFloat(OrderedJson& out, float value);
void WriteJsonDouble(OrderedJson& out, double value);
void ReadJsonFloat(const OrderedJson& in, float& value, JsonReadContext& context);
void ReadJsonDouble(const OrderedJson& in, double& value, JsonReadContext& context);
void ReadJsonBool(const OrderedJson& in, bool& value, JsonReadContext& context);
void ReadJsonString(const OrderedJson& in, std::string& value, JsonReadContext& context);
void ReadJsonBytes(const OrderedJson& in, std::vector<std::byte>& value, JsonReadContext& context);
void WriteJsonDate(OrderedJson& out, const DateTime& value);
void ReadJsonDate(const OrderedJson& in, DateTime& value, JsonReadContext& context);
// Reads an integer into the range [minimum, maximum] (signed or unsigned as the field is).
long long ReadJsonSigned(const OrderedJson& in, long long minimum, long long maximum, JsonReadContext& context);
unsigned long long ReadJsonUnsigned(const OrderedJson& in, unsigned long long maximum, JsonReadContext& context);
// Fails with "expected <what>, found <kind of in>".
[[noreturn]] void FailJsonKind(const OrderedJson& in, std::string_view expected, JsonReadContext& context);
// The index of the member that a field named `name` reads, or npos; takes exact matches first,
// then (Framework style) the first unused member equal ignoring ASCII case.
std::size_t FindJsonMember(const OrderedJson& object, std::string_view name, JsonStyle style,
                           const std::vector<bool>& used);
// Appends a member without searching for an existing one (field names are unique).
OrderedJson& AppendJsonMember(OrderedJson& object, std::string_view name);
void ParseJsonKey(std::string_view key, long long minimum, long long maximum, long long& value,
                  JsonReadContext& context);
void ParseJsonKey(std::string_view key, unsigned long long maximum, unsigned long long& value,
                  JsonReadContext& context);

// Enum keys become their number even when the enum has names, so a key of value 3 is written as
// "3"; ReadJsonKey reverses this. A bool key matches neither numeric branch and stops at the
// static_assert.
template <class T>
std::string JsonKeyText(const T& key) {
    if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(key));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        return std::to_string(key);
    } else {
        static_assert(std::is_convertible_v<const T&, std::string_view>, "JSON map keys are text, integers or enums");
        return std::string(std::string_view(key));
    }
}

// The limits of T are passed down as the accepted range, so the narrowing cast cannot change the
// number: a signed 8-bit field asks for -128 to 127, an unsigned one for 0 to 255.
template <class T>
void ReadJsonInteger(const OrderedJson& in, T& value, JsonReadContext& context) {
    if constexpr (std::is_signed_v<T>) {
        value =
            static_cast<T>(ReadJsonSigned(in, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), context));
    } else {
        value = static_cast<T>(ReadJsonUnsigned(in, std::numeric_limits<T>::max(), context));
    }
}

template <class T>
T ReadJsonKey(std::string_view key, JsonReadContext& context) {
    if constexpr (std::is_enum_v<T>) {
        // The range enforced is that of the underlying type, not the set of declared enumerators.
        return static_cast<T>(ReadJsonKey<std::underlying_type_t<T>>(key, context));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        long long v = 0;
        ParseJsonKey(key, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v, context);
        return static_cast<T>(v);
    } else if constexpr (std::is_integral_v<T>) {
        unsigned long long v = 0;
        ParseJsonKey(key, std::numeric_limits<T>::max(), v, context);
        return static_cast<T>(v);
    } else {
        return T(std::string(key));
    }
}

// ---- writing ----------------------------------------------------------------------------------
template <class T>
void WriteJson(OrderedJson& out, const T& value, const JsonWriteContext& context) {
    // Codecs come first so that a specialisation overrides the built-in form, even for an enum or
    // a record. The order of the later branches matters too, because several types satisfy more
    // than one test.
    if constexpr (HasJsonCodecStyledWrite<T>) {
        JsonCodec<T>::Write(out, value, context);
    } else if constexpr (HasJsonCodecWrite<T>) {
        JsonCodec<T>::Write(out, value);
    } else if constexpr (std::is_same_v<T, OrderedJson>) {
        // A JSON tree is copied in as it is. This has to precede the container tests, since a tree
        // has begin, end and push_back of its own.
        out = value;
    } else if constexpr (std::is_same_v<T, bool>) {
        // bool is an integral type, so it must be caught before the integer branch or it would be
        // written as 0 or 1.
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        // An enum reached here is written as a number. Names are chosen only in the record branch,
        // where the field name is known, so enums inside a vector or map stay numeric in both
        // styles.
        WriteJson(out, static_cast<std::underlying_type_t<T>>(value), context);
    } else if constexpr (std::is_same_v<T, float>) {
        WriteJsonFloat(out, value);
    } else if constexpr (std::is_same_v<T, double>) {
        WriteJsonDouble(out, value);
    } else if constexpr (std::is_integral_v<T>) {
        // Widened so that char-sized fields print as numbers.
        if constexpr (std::is_signed_v<T>)
            out = static_cast<long long>(value);
        else
            out = static_cast<unsigned long long>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (JsonBytes<T>) {
        out = Base64::Encode(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        WriteJsonDate(out, value);
    } else if constexpr (kIsOptional<T>) {
        // An empty optional is written as null and its member is not left out; ReadJson turns that
        // null back into an empty optional.
        if (value)
            WriteJson(out, *value, context);
        else
            out = nullptr;
    } else if constexpr (JsonMap<T>) {
        // Assigned before the loop so that an empty map gives {} and not null.
        out = OrderedJson::object();
        for (const auto& [key, item] : value) WriteJson(out[JsonKeyText(key)], item, context);
    } else if constexpr (JsonSequence<T>) {
        out = OrderedJson::array();
        for (auto&& item : value) {
            // Appends a null placeholder that the recursive call fills in place, so each item is
            // built inside the array and not copied into it.
            out.emplace_back();
            // The cast turns the proxies of std::vector<bool> into plain bools.
            WriteJson(out.back(), static_cast<const typename T::value_type&>(item), context);
        }
    } else if constexpr (IsRecord<T>) {
        out = OrderedJson::object();
        Record<T>::ForEach(value, [&](std::string_view name, const auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            // The reference must be used before the next append, because ordered_json keeps its
            // members in a vector that may move when it grows.
            OrderedJson& member = AppendJsonMember(out, name);
            if constexpr (HasEnumNames<Field>) {
                // Engine-serialised data always stores enums as numbers.
                if (context.style == JsonStyle::Framework && Record<T>::WritesEnumAsName(name)) {
                    // A value without a name falls through to the numeric form below, so an
                    // unnamed 7 is written as 7.
                    if (const auto text = EnumNames<Field>::Name(field)) {
                        member = std::string(*text);
                        // Leaves only the visitor for this field; ForEach goes on with the next
                        // one.
                        return;
                    }
                }
            }
            WriteJson(member, field, context);
        });
    } else {
        static_assert(kNoJsonForm<T>, "No JSON form for this type: give it HF_RECORD or a JsonCodec specialisation");
    }
}

// ---- reading ----------------------------------------------------------------------------------
template <class T>
void ReadJson(const OrderedJson& in, T& value, JsonReadContext& context);

// For a type that cannot be default-constructed or move-assigned this does nothing, and the value
// keeps its contents.
template <class T>
void ResetToDefault(T& value) {
    if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) value = T{};
}

// Fills the record in place, in the order of its field list. If an error is thrown on, the fields
// read before it keep their new values, unlike sequences and maps, which are replaced only once
// complete.
template <class T>
void ReadJsonRecord(const OrderedJson& in, T& value, JsonReadContext& context) {
    if (in.is_null()) {
        ResetToDefault(value);
        return;
    }
    if (!in.is_object()) FailJsonKind(in, "an object", context);
    // Indices from FindJsonMember are positions in this container, and the flags in used follow
    // the same order.
    const auto& members = in.get_ref<const OrderedJson::object_t&>();
    std::vector<bool> used(members.size(), false);
    Record<T>::ForEach(value, [&](std::string_view name, auto& field) {
        const std::size_t index = FindJsonMember(in, name, context.Style(), used);
        // A field with no matching member keeps its current value, so defaults set by the type or
        // the caller survive partial JSON.
        if (index == std::string_view::npos) return;
        // Marked before the read, so a member whose value fails is not reported as unknown as
        // well.
        used[index] = true;
        const auto& member = *(members.begin() + static_cast<std::ptrdiff_t>(index));
        // Declared outside the try so that it is still alive in the handlers, where context.Path()
        // must include this member.
        JsonReadContext::Scope scope(context, std::string_view(member.first));
        try {
            ReadJson(member.second, field, context);
        } catch (const JsonFieldError& error) {
            // When the context accepts the error, the loop moves on to the next field; otherwise
            // the same exception goes up to any enclosing record, which asks again. The innermost
            // record therefore decides first.
            if (!context.NoteError(error)) throw;
        } catch (const FormatError& error) {
            // A codec that threw without a path (a Base64 or number parse of its own) gets one.
            const JsonFieldError withPath(context.Path(), error.what());
            if (!context.NoteError(withPath)) throw withPath;
        }
    });
    // Members that no field claimed are reported after the fields are done. With members "Id" and
    // "id" and a single field id, the exact match takes "id" and "Id" is noted here.
    std::size_t index = 0;
    for (const auto& member : members) {
        if (!used[index++]) context.NoteUnknownMember(member.first);
    }
}

template <class T>
void ReadJsonSequence(const OrderedJson& in, T& value, JsonReadContext& context) {
    if (in.is_null()) {
        // Null empties a growable container, but a std::array has no empty state and keeps its
        // items.
        if constexpr (!kIsStdArray<T>) value.clear();
        return;
    }
    if (!in.is_array()) FailJsonKind(in, "an array", context);
    if constexpr (kIsStdArray<T>) {
        // The length must match exactly: a three-item array given [1,2] fails with "expected an
        // array of 3 items, found 2".
        if (in.size() != value.size()) {
            context.Fail("expected an array of " + std::to_string(value.size()) + " items, found " +
                         std::to_string(in.size()));
        }
        // Starts from a copy of the current items, so members missing from a record item keep
        // their old values. The copy is moved back only after the last item has been read.
        T fresh = value;
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            JsonReadContext::Scope scope(context, i);
            ReadJson(in[i], fresh[i], context);
        }
        value = std::move(fresh);
    } else {
        // Read into a fresh container so that a failing item leaves the field as it was.
        T fresh;
        std::size_t i = 0;
        for (const auto& item : in) {
            JsonReadContext::Scope scope(context, i++);
            // Growable items start value-initialised, so nothing carries over from the old
            // contents. An item whose field errors were noted, not thrown, is still appended with
            // whatever was read.
            typename T::value_type element{};
            ReadJson(item, element, context);
            fresh.push_back(std::move(element));
        }
        value = std::move(fresh);
    }
}

template <class T>
void ReadJsonMap(const OrderedJson& in, T& value, JsonReadContext& context) {
    if (in.is_null()) {
        value.clear();
        return;
    }
    if (!in.is_object()) FailJsonKind(in, "an object", context);
    // The new map replaces the old one and is not merged into it, so keys absent from the JSON
    // disappear.
    T fresh;
    for (const auto& [key, item] : in.items()) {
        JsonReadContext::Scope scope(context, std::string_view(key));
        // Parsed inside the scope, so a key that does not fit the key type is reported with its
        // own text in the path.
        auto typedKey = ReadJsonKey<typename T::key_type>(key, context);
        ReadJson(item, fresh[std::move(typedKey)], context);
    }
    value = std::move(fresh);
}

template <class T>
void ReadJson(const OrderedJson& in, T& value, JsonReadContext& context) {
    if constexpr (HasJsonCodecRead<T>) {
        JsonCodec<T>::Read(in, value, context);
    } else if constexpr (std::is_same_v<T, OrderedJson>) {
        value = in;
    } else if constexpr (std::is_same_v<T, bool>) {
        ReadJsonBool(in, value, context);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (HasEnumNames<T>) {
            // A name reads whether or not the field is written by name.
            if (in.is_string()) {
                const auto parsed = EnumNames<T>::Parse(in.template get_ref<const std::string&>());
                // The dereference that follows relies on Fail not returning.
                if (!parsed) context.Fail("'" + in.template get<std::string>() + "' is not a name of the enum");
                value = *parsed;
                return;
            }
        }
        // A number is checked only against the underlying type, so values without an enumerator
        // are accepted.
        std::underlying_type_t<T> raw{};
        ReadJsonInteger(in, raw, context);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_same_v<T, float>) {
        ReadJsonFloat(in, value, context);
    } else if constexpr (std::is_same_v<T, double>) {
        ReadJsonDouble(in, value, context);
    } else if constexpr (std::is_integral_v<T>) {
        ReadJsonInteger(in, value, context);
    } else if constexpr (std::is_same_v<T, std::string>) {
        ReadJsonString(in, value, context);
    } else if constexpr (JsonBytes<T>) {
        ReadJsonBytes(in, value, context);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        ReadJsonDate(in, value, context);
    } else if constexpr (kIsOptional<T>) {
        if (in.is_null()) {
            value.reset();
        } else {
            // Reads into a copy of the present contents, so a record inside an optional can be
            // updated in part: holding a=1, b=2 and reading {"b":5} gives a=1, b=5. An empty
            // optional starts from a value-initialised item. The optional changes only if the read
            // finishes.
            typename T::value_type inner = value ? *value : typename T::value_type{};
            ReadJson(in, inner, context);
            value = std::move(inner);
        }
    } else if constexpr (JsonMap<T>) {
        ReadJsonMap(in, value, context);
    } else if constexpr (JsonSequence<T>) {
        ReadJsonSequence(in, value, context);
    } else if constexpr (IsRecord<T>) {
        ReadJsonRecord(in, value, context);
    } else {
        static_assert(kNoJsonForm<T>, "No JSON form for this type: give it HF_RECORD or a JsonCodec specialisation");
    }
}

// Engine style wraps a top-level sequence as {"Records":[...]}.
inline constexpr const char* kEngineRecordsMember = "Records";

// Unwrapping happens only here, at the outermost value; a vector nested in a record is read as a
// plain array. In Engine style a bare top-level array is accepted too, while an object without the
// wrapper member goes on to ReadJson and, for a type without its own codec, fails as not being an
// array.
template <class T>
void ReadJsonTop(const OrderedJson& json, T& value, JsonReadContext& context) {
    if constexpr (JsonSequence<T>) {
        if (context.Style() == JsonStyle::Engine && json.is_object()) {
            const auto records = json.find(kEngineRecordsMember);
            if (records != json.end()) {
                // Puts the wrapper into the path, so that error positions match the actual JSON.
                JsonReadContext::Scope scope(context, std::string_view(kEngineRecordsMember));
                ReadJson(*records, value, context);
                return;
            }
        }
    }
    ReadJson(json, value, context);
}

}  // namespace platform::detail

namespace platform::Json {

// Counterpart of ReadJsonTop: a vector holding 1 and 2 becomes {"Records":[1,2]} in Engine style
// and [1,2] in Framework style. Whatever out held before is replaced.
template <class T>
void WriteValue(nlohmann::ordered_json& out, const T& value, JsonStyle style) {
    const JsonWriteContext context{style};
    if constexpr (detail::JsonSequence<T>) {
        if (style == JsonStyle::Engine) {
            out = nlohmann::ordered_json::object();
            detail::WriteJson(out[detail::kEngineRecordsMember], value, context);
            return;
        }
    }
    detail::WriteJson(out, value, context);
}

template <class T>
std::string Write(const T& value, JsonStyle style, bool indented) {
    nlohmann::ordered_json tree;
    WriteValue(tree, value, style);
    return Dump(tree, indented);
}

// J is deduced and must be exactly ordered_json, which rules out implicit conversions: a string
// literal could otherwise turn into a JSON string value, but here it goes to the text overload and
// is parsed. This version uses the caller's context and skips the Engine unwrapping, which suits
// reads that are part of a larger one.
template <class T, class J>
requires std::is_same_v<J, nlohmann::ordered_json>
void ReadInto(const J& json, T& value, JsonReadContext& context) {
    detail::ReadJson(json, value, context);
}

template <class T, class J>
requires std::is_same_v<J, nlohmann::ordered_json>
void ReadInto(const J& json, T& value, JsonStyle style) {
    JsonReadContext context(style);
    detail::ReadJsonTop(json, value, context);
}

template <class T, class J>
requires std::is_same_v<J, nlohmann::ordered_json>
void ReadInto(const J& json, T& value, JsonReadReport& report, JsonStyle style) {
    // The context keeps a pointer to the report, which stays owned by the caller.
    JsonReadContext context(style, &report);
    detail::ReadJsonTop(json, value, context);
}

template <class T>
void ReadInto(std::string_view text, T& value, JsonStyle style) {
    // The whole text is parsed before value is touched, so a parse that throws leaves value
    // unchanged.
    const nlohmann::ordered_json tree = Parse(text);
    ReadInto(tree, value, style);
}

template <class T>
void ReadInto(std::string_view text, T& value, JsonReadReport& report, JsonStyle style) {
    const nlohmann::ordered_json tree = Parse(text);
    ReadInto(tree, value, report, style);
}

}  // namespace platform::Json

// Instantiates the Json templates for one type in this .cpp, so that files including only
// Json.h can call them. Types with commas are fine: HF_JSON_INSTANTIATE(std::map<std::string, int>).
#define HF_JSON_INSTANTIATE(...)                                                                                    \
    template std::string platform::Json::Write<__VA_ARGS__>(const __VA_ARGS__&, platform::JsonStyle, bool);         \
    template void platform::Json::WriteValue<__VA_ARGS__>(nlohmann::ordered_json&, const __VA_ARGS__&,              \
                                                          platform::JsonStyle);                                     \
    template void platform::Json::ReadInto<__VA_ARGS__>(std::string_view, __VA_ARGS__&, platform::JsonStyle);       \
    template void platform::Json::ReadInto<__VA_ARGS__>(std::string_view, __VA_ARGS__&, platform::JsonReadReport&,  \
                                                        platform::JsonStyle);                                       \
    template void platform::Json::ReadInto<__VA_ARGS__, nlohmann::ordered_json>(const nlohmann::ordered_json&,      \
                                                                                __VA_ARGS__&, platform::JsonStyle); \
    template void platform::Json::ReadInto<__VA_ARGS__, nlohmann::ordered_json>(                                    \
        const nlohmann::ordered_json&, __VA_ARGS__&, platform::JsonReadReport&, platform::JsonStyle);               \
    template void platform::Json::ReadInto<__VA_ARGS__, nlohmann::ordered_json>(                                    \
        const nlohmann::ordered_json&, __VA_ARGS__&, platform::JsonReadContext&)
