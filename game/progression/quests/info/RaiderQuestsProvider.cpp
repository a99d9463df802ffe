/*
 * Builds the window's infos from the raiders' slots and passes skips and hand-ins back to Quest by
 * slot index. GetQuests rebuilds everything, so pointers from an earlier call are dead after the
 * next one. SetWindowType has to come before GetQuests, because each info copies the dialogue flag
 * when it is made.
 */
#include "game/progression/quests/info/RaiderQuestsProvider.h"

#include "game/progression/quests/slots/Quest.h"
#include "platform/localization/LocalizationManager.h"

namespace game {

namespace {

std::string Translate(const std::string& term) {
    return term.empty() ? std::string() : platform::LocalizationManager::GetTranslation(term);
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that contains the placeholder
    // cannot loop forever.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// The progress placeholder goes with its slash: the window writes the count itself.
void DropProgress(std::string& text) {
    // The longer form goes first. Removing the bare placeholder first would turn "{[countFact]}/5"
    // into "/5" instead of "5".
    ReplaceAll(text, "{[countFact]}/", "");
    ReplaceAll(text, "{[countFact]}", "");
}

bool IsListed(const Quest& quest, int index, const QuestTask& slot) {
    return !quest.IsInert(index) && slot.stater == QuestSlotStater::Raiders &&
           (slot.status == QuestSlotStatus::Agree || slot.status == QuestSlotStatus::TakeItem);
}

}  // namespace

Quest* RaiderQuestsProvider::SlotManager() const { return Quest::Instance(); }

std::string RaiderQuestsProvider::LocationText(const QuestTask& slot) {
    if (!slot.location) return std::string();
    std::string text = Translate(slot.location->text);
    // The untranslated key is compared, so the extra part is added in every language.
    if (slot.location->text == kBunkerTitle) text += " " + Translate(kBunkerPart);
    return text;
}

std::string RaiderQuestsProvider::GoalTitleOf(const QuestTask& slot) {
    std::string text = Translate(slot.messageShort);
    ReplaceAll(text, "{[count]}", std::to_string(slot.count));
    DropProgress(text);
    // The location goes in last, so nothing in its text is taken for a count placeholder.
    ReplaceAll(text, "{[location]}", LocationText(slot));
    return text;
}

std::string RaiderQuestsProvider::DescriptionOf(const QuestTask& slot) {
    std::string text = Translate(slot.message);
    ReplaceAll(text, "{[location]}", LocationText(slot));
    ReplaceAll(text, "{[count]}", std::to_string(slot.count));
    DropProgress(text);
    return text;
}

const IQuestsProvider::QuestList& RaiderQuestsProvider::GetQuests() {
    // The list goes first because it points into the infos that are freed next.
    list_.clear();
    infos_.clear();
    const Quest* quest = SlotManager();
    if (!quest) return list_;
    const std::vector<QuestTask>& slots = quest->Slots();
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const QuestTask& slot = slots[static_cast<std::size_t>(i)];
        // Slots passed over leave gaps in the ids: with slots 0 and 2 listed, the ids are 0 and 2,
        // not 0 and 1.
        if (!IsListed(*quest, i, slot)) continue;
        auto info = std::make_unique<RaiderQuestInfo>(slot, i, DescriptionOf(slot), GoalTitleOf(slot), onDialogue_);
        info->SetTimeLeft(quest->TimeLeft(i));
        // The pointer is taken before the move. It stays valid because moving the unique_ptr does
        // not move the info.
        list_.push_back(info.get());
        infos_.push_back(std::move(info));
    }
    return list_;
}

bool RaiderQuestsProvider::Skip(std::int64_t id) {
    Quest* quest = SlotManager();
    const int index = static_cast<int>(id);
    const QuestTask* slot = quest ? quest->Slot(index) : nullptr;
    // A non-null slot implies a non-null quest. The listing test is the one GetQuests uses, so a
    // job the window does not list is refused.
    if (!slot || !IsListed(*quest, index, *slot)) return false;
    quest->CompleteRaiderDialogue(index, onDialogue_);
    // The slot is fetched again because the call may have changed it. Success is judged by its
    // state: gone or no longer running.
    const QuestTask* after = quest->Slot(index);
    return !after || !after->IsRunning();
}

void RaiderQuestsProvider::HandIn(std::int64_t id) {
    if (Quest* quest = SlotManager()) quest->CompleteTakeItemQuest(static_cast<int>(id), onDialogue_);
}

}  // namespace game
