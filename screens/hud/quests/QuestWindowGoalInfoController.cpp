/*
 * Shows one quest's goal line and keeps it current. Show fills every part and connects to the
 * quest's counter, whose changes rewrite only the count, while a language change runs the whole of
 * Show again. The quest pointer and the counter connection belong together: Show replaces both and
 * Clear drops both, so a callback always reads the quest it was connected to.
 */
#include "screens/hud/quests/QuestWindowGoalInfoController.h"

#include <cmath>

#include "game/progression/quests/IQuestInfo.h"
#include "platform/localization/LocalizationManager.h"

namespace game::hud {

namespace {
// Turns a colour channel into two hex digits. For 0.5, 127.5 rounds to 128, and 128 / 16 = 8 with
// remainder 0 gives "80". Clamping to 0..1 keeps the value within 0..255 and both digit indexes
// within the table.
std::string Hex(float channel) {
    static const char* digits = "0123456789ABCDEF";
    const float clamped = channel < 0 ? 0 : (channel > 1 ? 1 : channel);
    const int value = static_cast<int>(std::lround(clamped * 255.0f));
    return {digits[value / 16], digits[value % 16]};
}
}  // namespace

// Only the count is coloured, the slash and target keep the label's own colour. Alpha is not
// written.
std::string QuestWindowGoalInfoController::ProgressText(platform::Color colour, std::int32_t count,
                                                        std::int32_t target) {
    return "<color=#" + Hex(colour.r) + Hex(colour.g) + Hex(colour.b) + ">" + std::to_string(count) + "</color>/" +
           std::to_string(target);
}

void QuestWindowGoalInfoController::Inject(const RewardIconCatalog* catalog) {
    if (QuestGoalIcon* icon = goalIcon.Get()) icon->Inject(catalog);
}

void QuestWindowGoalInfoController::SetShown(const platform::WeakRef<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* target = object.Get()) target->SetActive(shown);
}

void QuestWindowGoalInfoController::Show(IQuestInfo* quest) {
    if (!quest) {
        Clear();
        return;
    }
    // The old quest is let go before the pointer moves on; otherwise its counter would keep
    // triggering refreshes of a line that shows another quest.
    counter_.Disconnect();
    quest_ = quest;
    counter_ = quest->CounterChanged().Connect([this](const IQuestInfo&) { RefreshProgress(); });
    if (QuestGoalIcon* icon = goalIcon.Get()) icon->Show(*quest);
    platform::Text* titleText = title.Get();
    if (titleText) titleText->SetText(quest->GoalTitle());
    if (TimerText* countdown = timer.Get()) {
        countdown->GetGameObject().SetActive(quest->HasLifetime());
        // The time left is read only for quests with a lifetime; for others the countdown is
        // hidden and not set.
        if (quest->HasLifetime()) countdown->Set(quest->TimeLeft());
    }
    const bool completed = quest->Status() == QuestStatus::Completed;
    if (titleText) titleText->SetColor(completed ? completedTitleColor : inProgressTitleColor);
    for (const auto& object : completedObjects) SetShown(object, completed);
    SetShown(completedObject, completed);
    SetShown(inProgressObject, !completed);
    platform::Text* progressText = progress.Get();
    // A count appears only for a countable quest that is not completed, and its text is written
    // only in that case.
    const bool counted = !completed && quest->IsCountable();
    if (progressText) progressText->GetGameObject().SetActive(counted);
    if (counted) RefreshProgress();
}

void QuestWindowGoalInfoController::RefreshProgress() {
    // Without a quest there are no numbers to read, so the label keeps its text.
    if (!quest_) return;
    if (platform::Text* text = progress.Get())
        text->SetText(ProgressText(progressCountColor, quest_->CountProgress(), quest_->TargetCount()));
}

void QuestWindowGoalInfoController::Clear() {
    // Disconnected before the pointer is cleared, so no counter callback remains for a quest this
    // line has forgotten.
    counter_.Disconnect();
    quest_ = nullptr;
    if (platform::Text* titleText = title.Get()) titleText->SetText(std::string());
    if (TimerText* countdown = timer.Get()) countdown->GetGameObject().SetActive(false);
    if (platform::Text* text = progress.Get()) text->GetGameObject().SetActive(false);
}

void QuestWindowGoalInfoController::OnEnable() {
    // Show translates and formats everything anew. It drops the counter connection before making
    // another, so repeated language changes do not pile up handlers.
    language_ = platform::LocalizationManager::OnLocalizeEvent.Connect([this] {
        if (quest_) Show(quest_);
    });
}

// Only the language is let go here; the counter stays connected while disabled, until Clear or the
// next Show.
void QuestWindowGoalInfoController::OnDisable() { language_.Disconnect(); }

}  // namespace game::hud
