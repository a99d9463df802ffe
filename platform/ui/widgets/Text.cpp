/*
 * Estimates a label's preferred size from its font size and looks up the sprites its tags name.
 * Both measures go through Parsed, so with rich text on the tags themselves take no room.
 */
#include "platform/ui/widgets/Text.h"

#include <algorithm>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Sprite.h"
#include "platform/runtime/Unicode.h"

namespace platform {

Sprite* Text::InlineSprite(std::string_view name) {
    AssetDatabase* assets = AssetDatabase::Current();
    if (!assets || name.empty()) return nullptr;
    if (Sprite* sprite = assets->Load<Sprite>(name)) return sprite;
    return assets->Load<Sprite>("Sprites/" + std::string(name));
}

RichTextParse Text::Parsed() const {
    if (supportRichText) return RichText::Parse(text);
    RichTextParse literal;
    // One run with no overrides lets the measuring code treat plain and rich text alike.
    literal.runs.push_back(TextRun{text, {}, {}, {}, false, false});
    return literal;
}

float Text::PreferredWidth() const {
    const RichTextParse parse = Parsed();
    float widest = 0;
    float line = 0;
    for (const TextRun& run : parse.runs) {
        // A run's own size replaces fontSize. At size 14 each character takes 7, so a widest line
        // of four is 28.
        const float advance = 0.5f * run.size.value_or(static_cast<float>(fontSize));
        if (!run.sprite.empty()) {
            line += advance;
            continue;
        }
        for (char32_t c : DecodeUtf8(run.text)) {
            if (c == U'\n') {
                widest = std::max(widest, line);
                line = 0;
            } else {
                line += advance;
            }
        }
    }
    // The last line has no newline to close it, so it is compared here.
    return std::max(widest, line);
}

float Text::PreferredHeight() const {
    const std::string shown = ShownText();
    const auto lines = 1 + std::count(shown.begin(), shown.end(), '\n');
    return 1.2f * static_cast<float>(fontSize) * static_cast<float>(lines);
}

}  // namespace platform
