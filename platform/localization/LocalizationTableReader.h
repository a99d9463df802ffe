#pragma once
// Reads a localisation table straight from the JSON parser's events, without
// building a JSON tree first: the table is the largest text a start reads.
// It takes only the plain shape: {"languages": [{"name", "code", "enabled"?}],
// "terms": {"Group/Key": [texts]}}, each member once. Anything else (a syntax
// error, a missing or extra member, a repeated key, a value of another type)
// makes Read return false, and the caller reads the text through the JSON tree,
// which accepts the same tables and explains what is wrong with the others.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/localization/LocalizationDatabase.h"

namespace platform::detail {

class LocalizationTableReader {
public:
    using Texts = std::vector<std::string>;

    // True when text has the plain shape; the lists are then filled in the file's order.
    bool Read(std::string_view text);

    std::vector<LocalizationLanguage> languages;
    std::unordered_map<std::string, Texts> terms;
    std::vector<std::string> termOrder;
    std::vector<Texts*> termTexts;  // of termOrder's terms, in its order

    // The event interface of nlohmann::ordered_json::sax_parse; false stops the parse.
    using Json = nlohmann::ordered_json;
    bool null() { return false; }
    bool boolean(bool value);
    bool number_integer(Json::number_integer_t) { return false; }
    bool number_unsigned(Json::number_unsigned_t) { return false; }
    bool number_float(Json::number_float_t, const Json::string_t&) { return false; }
    bool string(Json::string_t& value);
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t);
    bool key(Json::string_t& name);
    bool end_object();
    bool start_array(std::size_t);
    bool end_array();
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

private:
    // Where the parser is in the table.
    enum class At { Start, Top, Languages, Language, Terms, TermTexts, End };
    // What the next value is, after a key.
    enum class Next { None, LanguageList, TermTable, Name, Code, Enabled, TermList };

    At at_ = At::Start;
    Next next_ = Next::None;
    bool seenLanguages_ = false;
    bool seenTerms_ = false;
    bool seenName_ = false;
    bool seenCode_ = false;
    bool seenEnabled_ = false;
    LocalizationLanguage language_;
    Texts* texts_ = nullptr;
};

}  // namespace platform::detail
