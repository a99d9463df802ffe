#include "platform/codec/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/codec/Base64.h"
#include "platform/codec/JsonRecord.h"
#include "platform/codec/Utf8.h"
#include "platform/codec/detail/JsonScanner.h"
#include "platform/codec/detail/JsonTreeBuilder.h"
#include "platform/codec/detail/NumberText.h"

namespace platform {

namespace {

std::string FieldErrorText(const std::string& path, const std::string& detail) {
    if (path.empty()) return "Invalid JSON value: " + detail;
    return "Invalid JSON field '" + path + "': " + detail;
}

}  // namespace

JsonFieldError::JsonFieldError(std::string path, std::string detail)
    : FormatError(FieldErrorText(path, detail)), path_(std::move(path)), detail_(std::move(detail)) {}

namespace {

std::string ParseErrorText(std::size_t line, std::size_t column, const std::string& path, const std::string& detail) {
    std::string text = path.empty() ? std::string("Invalid JSON") : "Invalid JSON field '" + path + "'";
    return text + " at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + detail;
}

}  // namespace

JsonParseError::JsonParseError(std::size_t line, std::size_t column, std::string path, std::string detail)
    : FormatError(ParseErrorText(line, column, path, detail)),
      line_(line),
      column_(column),
      path_(std::move(path)),
      detail_(std::move(detail)) {}

JsonReadContext::JsonReadContext(JsonStyle style, JsonReadReport* report) : style_(style), report_(report) {}

std::string JsonReadContext::Path() const {
    std::string path;
    for (const Segment& segment : path_) {
        if (segment.member.empty()) {
            path += '[';
            path += std::to_string(segment.index);
            path += ']';
        } else {
            if (!path.empty()) path += '.';
            path += segment.member;
        }
    }
    return path;
}

std::string JsonReadContext::MemberPath(std::string_view member) const {
    std::string path = Path();
    if (!path.empty()) path += '.';
    path += member;
    return path;
}

void JsonReadContext::Fail(std::string_view detail) const {
    throw JsonFieldError(Path(), std::string(detail));
}

void JsonReadContext::NoteUnknownMember(std::string_view member) {
    if (report_ != nullptr) report_->unknownMembers.push_back(MemberPath(member));
}

bool JsonReadContext::NoteError(const JsonFieldError& error) {
    if (report_ == nullptr) return false;
    report_->errors.push_back({error.path(), error.detail()});
    return true;
}

void JsonReadContext::PushMember(std::string_view name) {
    // A member named "" still needs a visible segment.
    path_.push_back({name.empty() ? std::string("\"\"") : std::string(name), 0});
}

void JsonReadContext::PushIndex(std::size_t index) {
    path_.push_back({std::string(), index});
}

void JsonReadContext::Pop() {
    path_.pop_back();
}

// ---- parsing and printing ------------------------------------------------------------------------
namespace {

void AppendEscaped(std::string& out, const std::string& raw) {
    // JSON text is UTF-8; a broken string is written with U+FFFD so that the file still parses.
    std::string sanitized;
    const bool valid = Utf8::IsValid(raw);
    if (!valid) sanitized = Utf8::Sanitize(raw);
    const std::string& text = valid ? raw : sanitized;
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += kHex[(c >> 4) & 0xF];
                    out += kHex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void AppendNewline(std::string& out, int depth) {
    out += '\n';
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

void DumpValue(std::string& out, const nlohmann::ordered_json& json, bool indented, int depth) {
    using Type = nlohmann::ordered_json::value_t;
    switch (json.type()) {
        case Type::null:
        case Type::discarded:
            out += "null";
            break;
        case Type::boolean:
            out += json.get<bool>() ? "true" : "false";
            break;
        case Type::number_integer:
            out += std::to_string(json.get<std::int64_t>());
            break;
        case Type::number_unsigned:
            out += std::to_string(json.get<std::uint64_t>());
            break;
        case Type::number_float: {
            const double value = json.get<double>();
            // JSON has no NaN or infinity; a tree holding one prints null (our writers store text).
            if (!std::isfinite(value))
                out += "null";
            else
                out += detail::JsonNumberText(value);
            break;
        }
        case Type::string:
            AppendEscaped(out, json.get_ref<const std::string&>());
            break;
        case Type::binary:
            out += "null";
            break;
        case Type::array: {
            if (json.empty()) {
                out += "[]";
                break;
            }
            out += '[';
            bool first = true;
            for (const auto& item : json) {
                if (!first) out += ',';
                first = false;
                if (indented) AppendNewline(out, depth + 1);
                DumpValue(out, item, indented, depth + 1);
            }
            if (indented) AppendNewline(out, depth);
            out += ']';
            break;
        }
        case Type::object: {
            if (json.empty()) {
                out += "{}";
                break;
            }
            out += '{';
            bool first = true;
            for (const auto& [key, item] : json.items()) {
                if (!first) out += ',';
                first = false;
                if (indented) AppendNewline(out, depth + 1);
                AppendEscaped(out, key);
                out += indented ? ": " : ":";
                DumpValue(out, item, indented, depth + 1);
            }
            if (indented) AppendNewline(out, depth);
            out += '}';
            break;
        }
    }
}

}  // namespace

namespace Json {

namespace {

// Reads text again through the tree builder to say where and in which value it fails.
[[noreturn]] void ThrowParseError(std::string_view text) {
    nlohmann::ordered_json tree;
    detail::JsonTreeBuilder builder(tree, kJsonMaxDepth);
    if (nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder))
        throw JsonParseError(1, 1, "", "the text could not be read");  // the first reading refused it, this one did not
    // The text up to the failure was JSON, so a plain scan finds where the nesting went too deep.
    const std::size_t offset = std::min(
        builder.DepthExceeded() ? detail::FindExcessNesting(text, kJsonMaxDepth) : builder.ErrorOffset(), text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    std::string detail = builder.DepthExceeded()
                             ? "arrays and objects nest deeper than " + std::to_string(kJsonMaxDepth) + " levels"
                             : builder.ErrorDetail();
    // nlohmann quotes what it last read, which may be long or broken UTF-8; a log line gets neither.
    constexpr std::size_t kMaxDetail = 240;
    if (detail.size() > kMaxDetail) detail = detail.substr(0, kMaxDetail) + "...";
    if (!Utf8::IsValid(detail)) detail = Utf8::Sanitize(detail);
    // The path of a too deep value would list every level; the position says enough.
    throw JsonParseError(line, offset - lineStart + 1, builder.DepthExceeded() ? std::string() : builder.Path(),
                         std::move(detail));
}

}  // namespace

nlohmann::ordered_json Parse(std::string_view text) {
    // Without the path the builder is as fast as nlohmann's own parser on small objects, and
    // does not slow down with the square of an object's size as that one does.
    {
        nlohmann::ordered_json tree;
        detail::JsonTreeBuilder builder(tree, kJsonMaxDepth, false);
        if (detail::ScanJson(text, builder)) return tree;
    }
    // The scanner gave up: nlohmann's lexer reads the rest of JSON, and every error.
    nlohmann::ordered_json tree;
    detail::JsonTreeBuilder builder(tree, kJsonMaxDepth, false);
    if (!nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder)) ThrowParseError(text);
    return tree;
}

std::string Dump(const nlohmann::ordered_json& json, bool indented) {
    std::string out;
    DumpValue(out, json, indented, 0);
    return out;
}

}  // namespace Json

// ---- value helpers of JsonRecord.h -----------------------------------------------------------------
namespace detail {

namespace {

constexpr std::string_view kNaN = "NaN";
// Dates keep their kind: "Z" for UTC, the offset for local time, nothing when unspecified; the
// fraction of a second loses its trailing zeros (and its point when it is zero).
constexpr std::string_view kDateFormat = "yyyy-MM-ddTHH:mm:ss.FFFFFFFK";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";

std::string KindOf(const OrderedJson& in) {
    switch (in.type()) {
        case OrderedJson::value_t::null:
            return "null";
        case OrderedJson::value_t::boolean:
            return "a boolean";
        case OrderedJson::value_t::number_integer:
        case OrderedJson::value_t::number_unsigned:
        case OrderedJson::value_t::number_float:
            return "the number " + Json::Dump(in);
        case OrderedJson::value_t::string:
            return "a string";
        case OrderedJson::value_t::array:
            return "an array";
        case OrderedJson::value_t::object:
            return "an object";
        default:
            return "a value of no JSON kind";
    }
}

bool NonFiniteFromText(const OrderedJson& in, double& value) {
    if (!in.is_string()) return false;
    const auto& text = in.get_ref<const std::string&>();
    if (text == kNaN)
        value = std::numeric_limits<double>::quiet_NaN();
    else if (text == kInfinity)
        value = std::numeric_limits<double>::infinity();
    else if (text == kNegativeInfinity)
        value = -std::numeric_limits<double>::infinity();
    else
        return false;
    return true;
}

void WriteNonFinite(OrderedJson& out, double value) {
    if (std::isnan(value))
        out = kNaN;
    else
        out = value > 0 ? kInfinity : kNegativeInfinity;
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

// The value of an integral JSON number as a double-free pair, or a failure.
struct IntegerValue {
    bool negative = false;
    unsigned long long magnitude = 0;
};

IntegerValue ReadIntegerValue(const OrderedJson& in, JsonReadContext& context) {
    if (in.is_number_unsigned()) return {false, in.get<std::uint64_t>()};
    if (in.is_number_integer()) {
        const std::int64_t v = in.get<std::int64_t>();
        return {v < 0, v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v)};
    }
    if (in.is_number_float()) {
        const double v = in.get<double>();
        if (!std::isfinite(v) || v != std::trunc(v)) context.Fail("expected an integer, found " + KindOf(in));
        // 2^64 and beyond do not fit any field; the range check below reports them.
        if (std::fabs(v) >= 18446744073709551616.0) context.Fail("the number " + Json::Dump(in) + " is too large");
        return {v < 0, static_cast<unsigned long long>(std::fabs(v))};
    }
    FailJsonKind(in, "an integer", context);
}

[[noreturn]] void FailRange(const OrderedJson& in, std::string minimum, std::string maximum, JsonReadContext& context) {
    context.Fail("the number " + Json::Dump(in) + " is outside the range " + minimum + " to " + maximum);
}

}  // namespace

void FailJsonKind(const OrderedJson& in, std::string_view expected, JsonReadContext& context) {
    context.Fail("expected " + std::string(expected) + ", found " + KindOf(in));
}

void WriteJsonFloat(OrderedJson& out, float value) {
    if (!std::isfinite(value)) {
        WriteNonFinite(out, value);
        return;
    }
    // Stored as the double nearest the float's shortest text, which Dump prints as that text;
    // the exact widened value (0.10000000149011612) would print all its digits.
    out = FloatAsShortestDouble(value);
}

void WriteJsonDouble(OrderedJson& out, double value) {
    if (!std::isfinite(value))
        WriteNonFinite(out, value);
    else
        out = value;
}

void ReadJsonFloat(const OrderedJson& in, float& value, JsonReadContext& context) {
    double wide = 0;
    ReadJsonDouble(in, wide, context);
    // Beyond the largest float plus half its step a value would round to infinity.
    constexpr double kFloatLimit = 3.4028235677973366e38;  // 2^128 - 2^103
    if (std::isfinite(wide) && std::fabs(wide) >= kFloatLimit) {
        context.Fail("the number " + Json::Dump(in) + " is outside the range of a float");
    }
    value = static_cast<float>(wide);
}

void ReadJsonDouble(const OrderedJson& in, double& value, JsonReadContext& context) {
    if (in.is_number()) {
        value = in.get<double>();
        return;
    }
    if (!NonFiniteFromText(in, value)) FailJsonKind(in, "a number", context);
}

void ReadJsonBool(const OrderedJson& in, bool& value, JsonReadContext& context) {
    if (!in.is_boolean()) FailJsonKind(in, "a boolean", context);
    value = in.get<bool>();
}

void ReadJsonString(const OrderedJson& in, std::string& value, JsonReadContext& context) {
    if (in.is_null()) {
        value.clear();
        return;
    }
    if (!in.is_string()) FailJsonKind(in, "a string", context);
    value = in.get_ref<const std::string&>();
}

void ReadJsonBytes(const OrderedJson& in, std::vector<std::byte>& value, JsonReadContext& context) {
    if (in.is_null()) {
        value.clear();
        return;
    }
    if (!in.is_string()) FailJsonKind(in, "a Base-64 string", context);
    try {
        value = Base64::Decode(in.get_ref<const std::string&>());
    } catch (const FormatError& error) {
        context.Fail(error.what());
    }
}

void WriteJsonDate(OrderedJson& out, const DateTime& value) {
    out = value.ToString(kDateFormat);
}

void ReadJsonDate(const OrderedJson& in, DateTime& value, JsonReadContext& context) {
    if (!in.is_string()) FailJsonKind(in, "a date text", context);
    const auto& text = in.get_ref<const std::string&>();
    // "Z" keeps the value in UTC; an offset converts it to local time; no zone leaves it unspecified.
    if (!DateTime::TryParseRoundTrip(text, value, true)) context.Fail("'" + text + "' is not a date");
}

long long ReadJsonSigned(const OrderedJson& in, long long minimum, long long maximum, JsonReadContext& context) {
    const IntegerValue v = ReadIntegerValue(in, context);
    if (v.negative) {
        const unsigned long long limit = 0ULL - static_cast<unsigned long long>(minimum);
        if (v.magnitude > limit) FailRange(in, std::to_string(minimum), std::to_string(maximum), context);
        return v.magnitude == limit ? minimum : -static_cast<long long>(v.magnitude);
    }
    if (v.magnitude > static_cast<unsigned long long>(maximum)) {
        FailRange(in, std::to_string(minimum), std::to_string(maximum), context);
    }
    return static_cast<long long>(v.magnitude);
}

unsigned long long ReadJsonUnsigned(const OrderedJson& in, unsigned long long maximum, JsonReadContext& context) {
    const IntegerValue v = ReadIntegerValue(in, context);
    if ((v.negative && v.magnitude != 0) || v.magnitude > maximum) FailRange(in, "0", std::to_string(maximum), context);
    return v.magnitude;
}

std::size_t FindJsonMember(const OrderedJson& object, std::string_view name, JsonStyle style,
                           const std::vector<bool>& used) {
    const auto& members = object.get_ref<const OrderedJson::object_t&>();
    std::size_t index = 0;
    for (const auto& member : members) {
        if (member.first == name) return index;
        ++index;
    }
    if (style == JsonStyle::Engine) return std::string_view::npos;
    index = 0;
    for (const auto& member : members) {
        if (!used[index] && EqualsIgnoreAsciiCase(member.first, name)) return index;
        ++index;
    }
    return std::string_view::npos;
}

OrderedJson& AppendJsonMember(OrderedJson& object, std::string_view name) {
    auto& members = object.get_ref<OrderedJson::object_t&>();
    using Container = OrderedJson::object_t::Container;
    auto& container = static_cast<Container&>(members);
    container.emplace_back(std::string(name), OrderedJson());
    return container.back().second;
}

void ParseJsonKey(std::string_view key, long long minimum, long long maximum, long long& value,
                  JsonReadContext& context) {
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size() || value < minimum || value > maximum) {
        context.Fail("the key is not an integer from " + std::to_string(minimum) + " to " + std::to_string(maximum));
    }
}

void ParseJsonKey(std::string_view key, unsigned long long maximum, unsigned long long& value,
                  JsonReadContext& context) {
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size() || value > maximum) {
        context.Fail("the key is not an integer from 0 to " + std::to_string(maximum));
    }
}

}  // namespace detail
}  // namespace platform
