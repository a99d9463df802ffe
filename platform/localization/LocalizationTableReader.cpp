#include "platform/localization/LocalizationTableReader.h"

#include <utility>

#include "platform/codec/Utf8.h"

namespace platform::detail {

// A JSON reader for the values the table holds (objects, arrays, texts, true and
// false), strict as the JSON parser is; it gives up where that one would fail or
// where the table reader does not take the value.
class LocalizationTableReader::Scanner {
public:
    Scanner(std::string_view text, LocalizationTableReader& reader)
        : at_(text.data()), end_(text.data() + text.size()), reader_(reader) {}

    bool Document() {
        if (!Value()) return false;
        SkipSpace();
        return at_ == end_;
    }

private:
    void SkipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    // Skips space, then the character c.
    bool Take(char c) {
        SkipSpace();
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }

    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    bool Value() {
        SkipSpace();
        if (at_ == end_) return false;
        switch (*at_) {
            case '{': return Object();
            case '[': return Array();
            case '"': {
                std::string text;
                return Text(text) && reader_.String(text);
            }
            case 't': return Literal("true") && reader_.Boolean(true);
            case 'f': return Literal("false") && reader_.Boolean(false);
            default: return false;
        }
    }

    bool Object() {
        ++at_;
        if (!reader_.StartObject()) return false;
        SkipSpace();
        if (at_ != end_ && *at_ == '}') {
            ++at_;
            return reader_.EndObject();
        }
        for (;;) {
            SkipSpace();
            std::string name;
            if (at_ == end_ || *at_ != '"' || !Text(name) || !reader_.Key(name)) return false;
            if (!Take(':') || !Value()) return false;
            SkipSpace();
            if (at_ == end_) return false;
            const char next = *at_++;
            if (next == '}') return reader_.EndObject();
            if (next != ',') return false;
        }
    }

    bool Array() {
        ++at_;
        if (!reader_.StartArray()) return false;
        SkipSpace();
        if (at_ != end_ && *at_ == ']') {
            ++at_;
            return reader_.EndArray();
        }
        for (;;) {
            if (!Value()) return false;
            SkipSpace();
            if (at_ == end_) return false;
            const char next = *at_++;
            if (next == ']') return reader_.EndArray();
            if (next != ',') return false;
        }
    }

    // A text from its opening quote; the escapes of one character only.
    bool Text(std::string& out) {
        ++at_;
        bool wide = false;  // holds bytes past ASCII
        for (;;) {
            const char* run = at_;
            while (at_ != end_ && *at_ != '"' && *at_ != '\\' && static_cast<unsigned char>(*at_) >= 0x20) {
                wide |= static_cast<unsigned char>(*at_) >= 0x80;
                ++at_;
            }
            out.append(run, at_);
            if (at_ == end_) return false;
            const char c = *at_++;
            if (c == '"') return !wide || Utf8::IsValid(out);
            if (c != '\\' || at_ == end_) return false;  // a control character, or a text cut short
            switch (*at_++) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                default: return false;  // \u and the invalid ones
            }
        }
    }

    const char* at_;
    const char* end_;
    LocalizationTableReader& reader_;
};

bool LocalizationTableReader::Read(std::string_view text) {
    return Scanner(text, *this).Document() && at_ == At::End;
}

bool LocalizationTableReader::Boolean(bool value) {
    if (at_ != At::Language || next_ != Next::Enabled) return false;
    language_.enabled = value;
    next_ = Next::None;
    return true;
}

bool LocalizationTableReader::String(std::string& value) {
    if (at_ == At::TermTexts) {
        texts_->push_back(std::move(value));
        return true;
    }
    if (at_ != At::Language) return false;
    if (next_ == Next::Name)
        language_.name = std::move(value);
    else if (next_ == Next::Code)
        language_.code = std::move(value);
    else
        return false;
    next_ = Next::None;
    return true;
}

bool LocalizationTableReader::StartObject() {
    if (at_ == At::Start) {
        at_ = At::Top;
    } else if (at_ == At::Top && next_ == Next::TermTable) {
        at_ = At::Terms;
    } else if (at_ == At::Languages) {
        at_ = At::Language;
        language_ = {};
        seenName_ = seenCode_ = seenEnabled_ = false;
    } else {
        return false;
    }
    next_ = Next::None;
    return true;
}

bool LocalizationTableReader::Key(std::string& name) {
    // A member seen twice would leave the last one standing: the tree reading knows that rule.
    auto once = [&](bool& seen, Next next) {
        if (seen) return false;
        seen = true;
        next_ = next;
        return true;
    };
    if (at_ == At::Top) {
        if (name == "languages") return once(seenLanguages_, Next::LanguageList);
        if (name == "terms") return once(seenTerms_, Next::TermTable);
        return false;
    }
    if (at_ == At::Language) {
        if (name == "name") return once(seenName_, Next::Name);
        if (name == "code") return once(seenCode_, Next::Code);
        if (name == "enabled") return once(seenEnabled_, Next::Enabled);
        return false;
    }
    if (at_ != At::Terms) return false;
    auto [term, added] = terms.try_emplace(name);
    if (!added) return false;
    termOrder.push_back(std::move(name));
    termTexts.push_back(&term->second);
    texts_ = &term->second;
    next_ = Next::TermList;
    return true;
}

bool LocalizationTableReader::EndObject() {
    if (at_ == At::Language) {
        if (!seenName_ || !seenCode_) return false;
        languages.push_back(std::move(language_));
        at_ = At::Languages;
    } else if (at_ == At::Terms) {
        at_ = At::Top;
    } else if (at_ == At::Top) {
        if (!seenLanguages_ || !seenTerms_) return false;
        at_ = At::End;
    } else {
        return false;
    }
    return true;
}

bool LocalizationTableReader::StartArray() {
    if (at_ == At::Top && next_ == Next::LanguageList) {
        at_ = At::Languages;
    } else if (at_ == At::Terms && next_ == Next::TermList) {
        at_ = At::TermTexts;
    } else {
        return false;
    }
    next_ = Next::None;
    return true;
}

bool LocalizationTableReader::EndArray() {
    if (at_ == At::Languages)
        at_ = At::Top;
    else if (at_ == At::TermTexts)
        at_ = At::Terms;
    else
        return false;
    return true;
}

}  // namespace platform::detail
