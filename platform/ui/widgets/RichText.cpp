/*
 * Turns markup into a list of styled runs in one pass from left to right. Parser::Run splits the
 * input at angle brackets, Apply turns a recognised tag into a style change or a sprite run, and
 * Append adds text under the style in force. A tag that Apply refuses goes through Append as
 * literal text, so no input is an error.
 */
#include "platform/ui/widgets/RichText.h"

#include "platform/engine/math/ColorUtility.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Unicode.h"

namespace platform {

std::string RichTextParse::PlainText() const {
    std::string out;
    for (const TextRun& run : runs) out += run.text;
    return out;
}

bool RichTextParse::HasSprite(std::string_view name) const {
    // Text runs have an empty sprite name, so the check keeps an empty name from matching them.
    for (const TextRun& run : runs)
        if (!run.sprite.empty() && run.sprite == name) return true;
    return false;
}

namespace {

// The style in force. Colours and sizes are stacks, so closing one brings back the one around it;
// the others are nesting depths. Each kind closes on its own, so tags of different kinds may
// overlap.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
    int uppercase = 0;
};

std::string_view Unquoted(std::string_view value) {
    // Only a matching pair is stripped; a lone or mixed quote stays part of the value.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

class Parser {
public:
    RichTextParse Run(std::string_view markup) {
        std::size_t i = 0;
        while (i < markup.size()) {
            const std::size_t open = markup.find('<', i);
            if (open == std::string_view::npos) {
                Append(markup.substr(i));
                break;
            }
            Append(markup.substr(i, open - i));
            const std::size_t close = markup.find('>', open + 1);
            if (close == std::string_view::npos) {
                Append(markup.substr(open));
                break;
            }
            // The tag text runs to the first '>', whatever lies between. A stray '<' before a real
            // tag therefore swallows that tag: the joined text is not recognised and shows
            // literally.
            const std::string_view tag = markup.substr(open + 1, close - open - 1);
            if (!Apply(tag)) Append(markup.substr(open, close - open + 1));
            i = close + 1;
        }
        // Moves the result out, so a Parser serves for one Run.
        return std::move(result_);
    }

private:
    // True when tag was one of the subset and changed the style.
    bool Apply(std::string_view tag) {
        // Names match exactly: capitals or extra spaces make a tag unknown.
        if (tag == "b") return ++style_.bold, true;
        if (tag == "i") return ++style_.italic, true;
        if (tag == "uppercase") return ++style_.uppercase, true;
        if (tag == "/b") return Close(style_.bold);
        if (tag == "/i") return Close(style_.italic);
        if (tag == "/uppercase") return Close(style_.uppercase);
        if (tag == "/color") return Pop(style_.colors);
        if (tag == "/size") return Pop(style_.sizes);
        if (tag.starts_with("color=")) {
            Color color;
            if (!ColorUtility::TryParseHtmlString(Unquoted(tag.substr(6)), color)) return false;
            style_.colors.push_back(color);
            return true;
        }
        if (tag.starts_with("size=")) {
            std::string_view value = Unquoted(tag.substr(5));
            // Both "24" and "24px" read as 24.
            if (value.ends_with("px")) value.remove_suffix(2);
            float size = 0;
            if (!TryParseFloat(value, size) || size <= 0) return false;
            style_.sizes.push_back(size);
            return true;
        }
        if (tag.starts_with("sprite name=")) {
            const std::string_view name = Unquoted(tag.substr(12));
            if (name.empty()) return false;
            // A sprite takes the colour, size, bold and italic in force, like text.
            TextRun run = Styled();
            run.sprite = std::string(name);
            result_.runs.push_back(std::move(run));
            return true;
        }
        return false;
    }

    static bool Close(int& depth) {
        if (depth == 0) return false;
        --depth;
        return true;
    }
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    // Uppercase is left out because Append has already applied it to the characters; plain and
    // uppercased text of one style can therefore share a run.
    TextRun Styled() const {
        TextRun run;
        if (!style_.colors.empty()) run.color = style_.colors.back();
        if (!style_.sizes.empty()) run.size = style_.sizes.back();
        run.bold = style_.bold > 0;
        run.italic = style_.italic > 0;
        return run;
    }

    static bool SameColor(const std::optional<Color>& a, const std::optional<Color>& b) {
        if (a.has_value() != b.has_value()) return false;
        return !a || (a->r == b->r && a->g == b->g && a->b == b->b && a->a == b->a);
    }
    static bool SameStyle(const TextRun& a, const TextRun& b) {
        return SameColor(a.color, b.color) && a.size == b.size && a.bold == b.bold && a.italic == b.italic;
    }

    void Append(std::string_view text) {
        if (text.empty()) return;
        std::string shown = style_.uppercase > 0 ? ToUpperInvariant(text) : std::string(text);
        TextRun run = Styled();
        auto& runs = result_.runs;
        // Joins text to the last run when the style is equal, for example around an empty bold
        // pair. A sprite run is never extended, as its text must stay empty.
        if (!runs.empty() && runs.back().sprite.empty() && SameStyle(runs.back(), run)) {
            runs.back().text += shown;
            return;
        }
        run.text = std::move(shown);
        runs.push_back(std::move(run));
    }

    Style style_;
    RichTextParse result_;
};

}  // namespace

namespace RichText {
RichTextParse Parse(std::string_view markup) {
    return Parser().Run(markup);
}
}  // namespace RichText

}  // namespace platform
