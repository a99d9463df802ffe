#pragma once
// The XML form of records (see Xml.h for the layout): one element per field in field-list order,
// named after the field; empty optionals omitted; sequences as one element per item named after
// the item's kind (<string>, <int>, <float>, <boolean>, a record's short name, ...); floats and
// doubles in their shortest round-trip storage text (FloatToRoundTrip: "1", "0.1", "1E+15",
// "1E-05"; "INF", "-INF", "NaN"); bools "true"/"false"; bytes as Base64; DateTime as
// yyyy-MM-ddTHH:mm:ss.FFFFFFFK; enums by name when they have HF_ENUM names (a value without a
// name, and enums without names, as numbers).
//
// Reading matches element names exactly (XML is case-sensitive), keeps the values of missing
// fields, ignores unknown elements and throws FormatError naming the element path for text
// that does not fit its field, or for a root element of another name.

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/codec/Base64.h"
#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/codec/Xml.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Errors.h"

namespace platform::detail {

template <class T>
inline constexpr bool kIsXmlOptional = false;
template <class T>
inline constexpr bool kIsXmlOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool kIsXmlVector = false;
template <class T>
inline constexpr bool kIsXmlVector<std::vector<T>> = !std::is_same_v<T, std::byte>;

template <class>
inline constexpr bool kNoXmlForm = false;

[[noreturn]] void FailXml(std::string_view path, std::string_view detail);
std::string XmlFloatText(float value);
std::string XmlFloatText(double value);
void ParseXmlFloat(std::string_view text, float& value, std::string_view path);
void ParseXmlFloat(std::string_view text, double& value, std::string_view path);
void ParseXmlBool(std::string_view text, bool& value, std::string_view path);
void ParseXmlSigned(std::string_view text, long long minimum, long long maximum, long long& value,
                    std::string_view path);
void ParseXmlUnsigned(std::string_view text, unsigned long long maximum, unsigned long long& value,
                      std::string_view path);
bool IsXmlNil(const XmlElement& element);
std::string XmlDateText(const DateTime& value);
void ParseXmlDate(std::string_view text, DateTime& value, std::string_view path);

// The element name of one item of a sequence.
template <class T>
constexpr std::string_view XmlItemName() {
    if constexpr (kIsXmlOptional<T>)
        return XmlItemName<typename T::value_type>();
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_same_v<T, bool>)
        return "boolean";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, signed char>)
        return "byte";
    else if constexpr (std::is_same_v<T, unsigned char>)
        return "unsignedByte";
    else if constexpr (std::is_same_v<T, short>)
        return "short";
    else if constexpr (std::is_same_v<T, unsigned short>)
        return "unsignedShort";
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 4)
        return "int";
    else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == 4)
        return "unsignedInt";
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8)
        return "long";
    else if constexpr (std::is_integral_v<T> && std::is_unsigned_v<T> && sizeof(T) == 8)
        return "unsignedLong";
    else if constexpr (std::is_same_v<T, std::vector<std::byte>>)
        return "base64Binary";
    else if constexpr (std::is_same_v<T, DateTime>)
        return "dateTime";
    else if constexpr (IsRecord<T>)
        return Record<T>::Name();
    else
        static_assert(kNoXmlForm<T>, "No XML item name for this type");
}

template <class T>
void WriteXml(XmlElement& element, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        element.text = value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (HasEnumNames<T>) {
            if (const auto name = EnumNames<T>::Name(value)) {
                element.text = std::string(*name);
                return;
            }
        }
        WriteXml(element, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        element.text = XmlFloatText(value);
    } else if constexpr (std::is_integral_v<T>) {
        element.text = std::to_string(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        element.text = value;
    } else if constexpr (std::is_same_v<T, std::vector<std::byte>>) {
        element.text = Base64::Encode(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        element.text = XmlDateText(value);
    } else if constexpr (kIsXmlOptional<T>) {
        // Only items of sequences reach here; an empty optional field is left out by its record.
        if (value)
            WriteXml(element, *value);
        else
            element.SetAttribute("xsi:nil", "true");
    } else if constexpr (kIsXmlVector<T>) {
        for (auto&& item : value) {
            WriteXml(element.AddChild(std::string(XmlItemName<typename T::value_type>())),
                     static_cast<const typename T::value_type&>(item));
        }
    } else if constexpr (IsRecord<T>) {
        Record<T>::ForEach(value, [&](std::string_view name, const auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            if constexpr (kIsXmlOptional<Field>) {
                if (!field) return;
            }
            WriteXml(element.AddChild(std::string(name)), field);
        });
    } else {
        static_assert(kNoXmlForm<T>, "No XML form for this type");
    }
}

template <class T>
void ReadXml(const XmlElement& element, T& value, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        ParseXmlBool(element.text, value, path);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (HasEnumNames<T>) {
            if (const auto parsed = EnumNames<T>::Parse(element.text)) {
                value = *parsed;
                return;
            }
        }
        std::underlying_type_t<T> raw{};
        ReadXml(element, raw, path);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_floating_point_v<T>) {
        ParseXmlFloat(element.text, value, path);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        long long raw = 0;
        ParseXmlSigned(element.text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), raw, path);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        unsigned long long raw = 0;
        ParseXmlUnsigned(element.text, std::numeric_limits<T>::max(), raw, path);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = element.text;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        ParseXmlDate(element.text, value, path);
    } else if constexpr (std::is_same_v<T, std::vector<std::byte>>) {
        try {
            value = Base64::Decode(element.text);
        } catch (const FormatError& error) {
            FailXml(path, error.what());
        }
    } else if constexpr (kIsXmlOptional<T>) {
        if (IsXmlNil(element)) {
            value.reset();
        } else {
            typename T::value_type inner = value ? *value : typename T::value_type{};
            ReadXml(element, inner, path);
            value = std::move(inner);
        }
    } else if constexpr (kIsXmlVector<T>) {
        T fresh;
        std::size_t index = 0;
        for (const XmlElement& child : element.children) {
            typename T::value_type item{};
            ReadXml(child, item, path + "[" + std::to_string(index++) + "]");
            fresh.push_back(std::move(item));
        }
        value = std::move(fresh);
    } else if constexpr (IsRecord<T>) {
        Record<T>::ForEach(value, [&](std::string_view name, auto& field) {
            if (const XmlElement* child = element.Child(name)) {
                ReadXml(*child, field, path.empty() ? std::string(name) : path + "." + std::string(name));
            }
        });
    } else {
        static_assert(kNoXmlForm<T>, "No XML form for this type");
    }
}

}  // namespace platform::detail

namespace platform::Xml {

// The stored form of a record (see Xml.h).
template <IsRecord T>
std::string Serialize(const T& value) {
    XmlElement root{std::string(Record<T>::Name()), {}, {}, {}};
    root.SetAttribute("xmlns:xsi", std::string(kXsiNamespace));
    root.SetAttribute("xmlns:xsd", std::string(kXsdNamespace));
    detail::WriteXml(root, value);
    return Write(root);
}

// Reads the stored form into a default-constructed record.
template <IsRecord T>
T Deserialize(std::string_view text) {
    const XmlDocument document = Parse(text);
    if (document.root.name != Record<T>::Name()) {
        throw FormatError("Invalid XML: the root element is <" + document.root.name + ">, expected <" +
                          std::string(Record<T>::Name()) + ">");
    }
    T value{};
    detail::ReadXml(document.root, value, std::string());
    return value;
}

}  // namespace platform::Xml
