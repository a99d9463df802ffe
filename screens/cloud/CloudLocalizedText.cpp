/*
 * Passes a text to the object's Localize if it has one, else to its Text, and keeps the text as
 * the term either way.
 */
#include "screens/cloud/CloudLocalizedText.h"

#include "platform/engine/GameObject.h"
#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Text.h"

namespace ui {

void CloudLocalizedText::Find() {
    localize_ = GetGameObject().GetComponent<platform::Localize>();
    text_ = GetGameObject().GetComponent<platform::Text>();
    found_ = true;
}

void CloudLocalizedText::Reset() { found_ = false; }

void CloudLocalizedText::SetText(const std::string& text) {
    // Searches again while both references are empty, so a component added after the first call is
    // still found.
    if (!found_ || (!localize_.Get() && !text_.Get())) Find();
    term_ = text;
    if (platform::Localize* localize = localize_.Get()) {
        // A hidden label takes its translation when it is shown.
        localize->SetTerm(text);
        return;
    }
    if (platform::Text* label = text_.Get()) label->SetText(text);
}

} // namespace ui
