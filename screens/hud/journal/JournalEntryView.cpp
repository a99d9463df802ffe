/*
 * Fills one page's labels and portrait from a journal entry, translating each term on the way.
 * Widgets that are unset are passed over.
 */
#include "screens/hud/journal/JournalEntryView.h"

#include <string>

#include "platform/localization/LocalizationManager.h"

namespace game::hud {

namespace {

std::string TranslationOrTerm(const std::string& term) {
    std::string text;
    return platform::LocalizationManager::TryGetTranslation(term, text) ? text : term;
}

void Show(const platform::WeakRef<platform::Text>& label, const std::string& text) {
    if (platform::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

void JournalEntryView::Initialize(const JournalEntry& entry, int number) {
    Show(title, TranslationOrTerm(entry.titleTerm));
    Show(description, TranslationOrTerm(entry.descriptionTerm));
    // An empty NPC term or a null sprite leaves the widget as the template had it, rather than
    // blanking it.
    if (!entry.npcTerm.empty()) Show(npcName, TranslationOrTerm(entry.npcTerm));
    if (platform::Image* image = icon.Get())
        if (entry.sprite) image->sprite = entry.sprite;
    // The number is shown as given, so callers pass it counted from 1.
    const std::string chapter = TranslationOrTerm("Journal/Chapter") + " " + std::to_string(number);
    for (const auto& text : chapterTexts) Show(text, chapter);
}

}  // namespace game::hud
