#pragma once
// A label. With supportRichText the text is read as RichText's subset;
// otherwise it shows as written.
//
// Headless measure: each shown code point (and each inline sprite) is 0.5 x its
// size wide, and each line 1.2 x fontSize high; the preferred size is the widest
// line by the line count. The window draws the same runs with a real font.

#include <string>
#include <string_view>

#include "platform/codec/Record.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/layout/LayoutInterfaces.h"
#include "platform/localization/Localize.h"
#include "platform/ui/widgets/RichText.h"
#include "platform/ui/widgets/TextAnchor.h"

namespace platform {

class Sprite;

class Text : public Graphic, public ILayoutElement, public ILocalizeTarget {
    HF_TYPE_BODY(Text)
public:
    std::string text;
    int fontSize = 14;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;

    const std::string& GetText() const { return text; }
    // Replaces the text; a layout that measures it picks the change up in the
    // next layout pass.
    void SetText(std::string value) { text = std::move(value); }
    // A Localize label on the same object writes its translation here.
    void SetLocalizedText(const std::string& value) override { text = value; }

    // The runs shown, tags applied.
    RichTextParse Parsed() const;
    // The text a reader sees, tags removed.
    std::string ShownText() const { return Parsed().PlainText(); }
    // Whether an inline <sprite name=X> with this name is shown.
    bool HasSprite(std::string_view name) const { return Parsed().HasSprite(name); }
    // The sprite an inline <sprite name=X> draws: the one at X in the
    // resources, else at Sprites/X; null (drawn as a blank) when neither is.
    static Sprite* InlineSprite(std::string_view name);

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
};

HF_TYPE(Text, "Platform.UI.Text", HF_BASES(Graphic), .module = "Platform")
HF_RECORD_DERIVED(Text, Graphic, text, fontSize, supportRichText, alignment)

}  // namespace platform
