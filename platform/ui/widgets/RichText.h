#pragma once
// The rich-text subset labels use:
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=name> ... </color>
//   <sprite name=X>  (also name="X"; an inline sprite, no closing tag)
//   <uppercase> ... </uppercase>   <b> ... </b>   <i> ... </i>   <size=N> ... </size>
// Any other tag, a tag whose value does not read, and a closing tag with nothing
// open of its kind show literally.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"

namespace platform {

struct TextRun {
    std::string text;           // shown text (uppercased inside <uppercase>)
    std::string sprite;         // set for an inline sprite, whose text is empty
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;
};

struct RichTextParse {
    std::vector<TextRun> runs;
    // The shown text with every tag taken out (sprites leave nothing).
    std::string PlainText() const;
    bool HasSprite(std::string_view name) const;
};

namespace RichText {
RichTextParse Parse(std::string_view markup);
}

}  // namespace platform
