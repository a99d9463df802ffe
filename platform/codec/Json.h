#pragma once
// JSON binding of records (see Record.h): declarations only, over <nlohmann/json_fwd.hpp>. The
// templates are defined in "platform/codec/JsonRecord.h", which a record family's .cpp includes
// and instantiates with HF_JSON_INSTANTIATE(T).
//
// Framework style (the default):
// - Writing: compact text, members in field-list order, every field written (defaults and nulls
//   too); floats as their shortest float text ("0.1", integral "1.0"); doubles as their shortest
//   double text; NaN and the infinities as the strings "NaN", "Infinity", "-Infinity"; enums as
//   numbers, or as names where the record lists the field in HF_RECORD_ENUMS_AS_NAMES; empty
//   std::optional as null; maps with text, integer or enum keys as objects; sequences as arrays;
//   std::vector<std::byte> as Base64; DateTime as yyyy-MM-ddTHH:mm:ss.FFFFFFFK.
// - Reading: missing members keep their values; unknown members are ignored (listed in a
//   report); a field's name matches exactly first, then ignoring ASCII case; an enum with HF_ENUM
//   names also reads from a name. A number with a fraction into an integer, an out-of-range
//   number or a wrong kind (text into a number) throws FormatError naming the field path, e.g.
//   `rows[3].damage` (members spelt as in the file). With a JsonReadReport the error is
//   collected instead, that field keeps its value and reading goes on.
//
// Engine style (location records and other engine-serialised data): the same value forms, but a
// top-level sequence is wrapped as {"Records":[...]}, enums are always numbers, names match
// exactly only, and null reads as the default of strings and records. Engine value types (vectors as {x,y,z}) come from their
// JsonCodec specialisations, which can ask the write context for the style.

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/runtime/Errors.h"

namespace platform {

enum class JsonStyle { Framework, Engine };

// One field that could not be read: its path ("rows[3].damage") and what was wrong with it.
struct JsonReadIssue {
    std::string path;
    std::string message;
    bool operator==(const JsonReadIssue&) const = default;
};

// What a tolerant read found besides the values it stored, for a content loader to log as
// "file, row, field". Paths of unknown members are full paths too ("rows[2].colour").
struct JsonReadReport {
    std::vector<std::string> unknownMembers;
    std::vector<JsonReadIssue> errors;
    bool Clean() const { return unknownMembers.empty() && errors.empty(); }
};

// The failure of one field: a FormatError whose text names the path; path() and detail() give
// the two parts separately.
class JsonFieldError : public FormatError {
public:
    JsonFieldError(std::string path, std::string detail);
    const std::string& path() const { return path_; }
    const std::string& detail() const { return detail_; }

private:
    std::string path_;
    std::string detail_;
};

// Parse's limit on how deep arrays and objects nest. Copying, comparing, printing and walking a
// tree recurse once per level, so a deeper text is refused while it is read.
inline constexpr std::size_t kJsonMaxDepth = 512;

// A text that is not JSON, holds a number no double can hold (1e400) or nests deeper than
// kJsonMaxDepth. what() is "Invalid JSON at line L, column C: detail", or with the path of the
// value being read "Invalid JSON field 'rows[3].damage' at line L, column C: detail".
class JsonParseError : public FormatError {
public:
    JsonParseError(std::size_t line, std::size_t column, std::string path, std::string detail);
    std::size_t line() const { return line_; }
    std::size_t column() const { return column_; }
    const std::string& path() const { return path_; }
    const std::string& detail() const { return detail_; }

private:
    std::size_t line_;
    std::size_t column_;
    std::string path_;
    std::string detail_;
};

// State of one read: the style, the optional report and the path of the value being read.
// JsonCodec specialisations receive it to fail with a path (Fail) or to read nested values
// (Json::ReadInto(value, field, context)). Callers that need more (a scene's object table for
// references) derive from it and dynamic_cast in their codec.
class JsonReadContext {
public:
    explicit JsonReadContext(JsonStyle style = JsonStyle::Framework, JsonReadReport* report = nullptr);
    virtual ~JsonReadContext() = default;
    JsonReadContext(const JsonReadContext&) = delete;
    JsonReadContext& operator=(const JsonReadContext&) = delete;

    JsonStyle Style() const { return style_; }
    JsonReadReport* Report() const { return report_; }

    // The path of the value being read: members joined with '.', indices as "[3]"; "" at the top.
    std::string Path() const;
    // The path of a member of the value being read.
    std::string MemberPath(std::string_view member) const;

    // Throws JsonFieldError for the value being read.
    [[noreturn]] void Fail(std::string_view detail) const;

    // Records an unknown member of the value being read (only when there is a report).
    void NoteUnknownMember(std::string_view member);
    // Records an error (only when there is a report; returns false without one so that the
    // caller rethrows).
    bool NoteError(const JsonFieldError& error);

    // Path scopes; prefer MemberScope/IndexScope.
    void PushMember(std::string_view name);
    void PushIndex(std::size_t index);
    void Pop();

    class Scope {
    public:
        Scope(JsonReadContext& context, std::string_view member) : context_(context) { context.PushMember(member); }
        Scope(JsonReadContext& context, std::size_t index) : context_(context) { context.PushIndex(index); }
        ~Scope() { context_.Pop(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonReadContext& context_;
    };

private:
    struct Segment {
        std::string member;  // empty for an index
        std::size_t index = 0;
    };
    JsonStyle style_;
    JsonReadReport* report_;
    std::vector<Segment> path_;
};

// What a writer knows: only the style for now.
struct JsonWriteContext {
    JsonStyle style = JsonStyle::Framework;
};

// Extension point for field types the codec does not know. Specialise it in a header that the
// instantiating .cpp files include, with
//     static void Write(nlohmann::ordered_json& out, const T& value);
//         (or Write(out, value, const JsonWriteContext&) when the form depends on the style)
//     static void Read(const nlohmann::ordered_json& in, T& value, JsonReadContext& context);
// A specialisation takes precedence over the built-in forms, records included.
template <class T>
struct JsonCodec;

namespace Json {

template <class T>
std::string Write(const T& value, JsonStyle style = JsonStyle::Framework, bool indented = false);

// The value as a JSON tree (what Write prints).
template <class T>
void WriteValue(nlohmann::ordered_json& out, const T& value, JsonStyle style = JsonStyle::Framework);

// Reads text into value; parse errors and field errors throw FormatError.
template <class T>
void ReadInto(std::string_view text, T& value, JsonStyle style = JsonStyle::Framework);
// Reads text into value, collecting unknown members and field errors in report; only a parse
// error (or a top-level value of the wrong kind) still throws.
template <class T>
void ReadInto(std::string_view text, T& value, JsonReadReport& report, JsonStyle style = JsonStyle::Framework);

// The same over an already parsed tree (a scene file's "fields" object).
template <class T, class J>
requires std::is_same_v<J, nlohmann::ordered_json>
void ReadInto(const J& json, T& value, JsonStyle style = JsonStyle::Framework);
template <class T, class J>
requires std::is_same_v<J, nlohmann::ordered_json>
void ReadInto(const J& json, T& value, JsonReadReport& report, JsonStyle style = JsonStyle::Framework);
// Reads a nested value within an ongoing read (from a JsonCodec or a loader's own walk).
template <class T, class J>
requires std::is_same_v<J, nlohmann::ordered_json>
void ReadInto(const J& json, T& value, JsonReadContext& context);

// Parses text, member order kept; a text that is not JSON throws JsonParseError.
nlohmann::ordered_json Parse(std::string_view text);

// Prints a tree the way Write does: compact or two-space indented, numbers in their shortest
// form (a float member holds the double nearest its float text, so it prints as that text).
std::string Dump(const nlohmann::ordered_json& json, bool indented = false);

}  // namespace Json
}  // namespace platform
