/*
 * Fills the small text and portrait parts of the quest details from a quest kind, a hint or a
 * quest's mentor. Fixed switches map kinds and mentors to localization terms, which are translated
 * at the moment of showing. A missing term is null for empty tabs, which leaves the label alone,
 * but an empty string for mentors, which blanks it.
 */
#include "screens/hud/quests/QuestWindowDetailViews.h"

#include "game/progression/quests/IQuestInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "screens/hud/rewards/RewardIconCatalog.h"

namespace game::hud {

namespace {
// A null or empty term gives an empty text without asking the localization manager.
std::string Translate(const char* term) {
    return term && *term ? platform::LocalizationManager::GetTranslation(term) : std::string();
}
// True for an empty string too, since the search then finds nothing.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

const char* QuestWindowEmptyLabelController::TermOf(QuestType kind) {
    switch (kind) {
    case QuestType::MainPlot: return "Quest_popup/QuestWindowEmpty_Mia";
    case QuestType::Adventurer: return "Quest_popup/QuestWindowEmpty_Adventurer";
    case QuestType::Raiders: return "Quest_popup/QuestWindowEmpty_Raider";
    // Null makes Show skip the label, so its present text stays.
    default: return nullptr;
    }
}

void QuestWindowEmptyLabelController::Show(QuestType kind) {
    const char* term = TermOf(kind);
    if (platform::Text* text = label.Get(); text && term) text->SetText(Translate(term));
}

void QuestWindowHintBlockController::Show(const std::string& hint) {
    const bool shown = !IsBlank(hint);
    if (shown) {
        std::string text = format;
        // Only the first placeholder is replaced, its three characters making way for the hint:
        // "{0}\n" with "Look north" becomes "Look north" and a line break. A format without the
        // placeholder is shown as it is.
        if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, hint);
        if (platform::Text* target = label.Get()) target->SetText(text);
    }
    GetGameObject().SetActive(shown);
    // Fitting comes last, once the new text and the visibility are in place.
    if (TextWidthFitter* width = fitter.Get()) width->FitWidth();
}

const char* QuestWindowMentorController::NameTerm(MentorType mentor) {
    switch (mentor) {
    case MentorType::Mia: return "Quest_popup/MiaName";
    case MentorType::Adventurer: return "Quest_popup/Adventurer";
    case MentorType::Raider: return "Radio_Popup/Raider_Name";
    // The dialogues' names of the radio voice and Ginger.
    case MentorType::Main: return "Quest_popup/Main";
    case MentorType::Ginger: return "Quest_popup/Ginger";
    default: return "";
    }
}

const char* QuestWindowMentorController::PhraseTerm(MentorType mentor) {
    switch (mentor) {
    case MentorType::Mia: return "Quest_popup/Mia_Phrase";
    case MentorType::Adventurer: return "Quest_popup/Adventurer_Phrase";
    case MentorType::Raider: return "Quest_popup/Raider_Name_Phrase";
    // Empty rather than null, so that Show writes an empty text and the phrase of the mentor shown
    // before does not linger.
    default: return "";
    }
}

void QuestWindowMentorController::Show(const IQuestInfo* quest) {
    if (!quest) {
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(true);
    const platform::Sprite* portrait = nullptr;
    // The sprite is assigned only if the catalogue was injected and has an entry for this mentor.
    if (platform::Image* image = icon.Get(); image && catalog_ && catalog_->TryGetMentorIcon(quest->Mentor(), portrait))
        image->sprite = const_cast<platform::Sprite*>(portrait);
    if (platform::Text* text = phraseText.Get()) text->SetText(Translate(PhraseTerm(quest->Mentor())));
    if (platform::Text* text = nameText.Get()) text->SetText(Translate(NameTerm(quest->Mentor())));
}

}  // namespace game::hud
