/*
 * Answers each getter from the quest entity at the moment of the call, through a weak reference,
 * with a fallback value once the entity is gone. Texts are copied into member buffers because the
 * interface returns references.
 */
#include "game/progression/quests/info/MainQuestInfo.h"

#include "game/progression/quests/QuestEntity.h"
#include "game/progression/quests/TaskBase.h"
#include "platform/localization/LocalizationManager.h"

namespace game {

namespace {
// A static object, so the reference Data returns stays valid when there is no entity.
const QuestData& NoData() {
    static const QuestData none;
    return none;
}
}  // namespace

// An entity that is not a QuestEntity leaves the reference empty and reads like a destroyed one.
MainQuestInfo::MainQuestInfo(IQuestEntity& entity) : entity_(dynamic_cast<QuestEntity*>(&entity)) {
    if (QuestEntity* quest = Entity())
        progress_ = quest->OnTaskProgressChanged.Connect([this] { counterChanged_.Invoke(*this); });
}

const QuestData& MainQuestInfo::Data() const {
    const QuestEntity* quest = Entity();
    return quest ? quest->Data() : NoData();
}

const IQuestState* MainQuestInfo::State() const {
    const QuestEntity* quest = Entity();
    return quest ? &quest->State() : nullptr;
}

// Each text has its own buffer, so a returned Description survives a call to Hint but changes at
// the next call to Description. An empty term gives empty text without asking for a translation.
const std::string& MainQuestInfo::Translated(const std::string& term, std::string& into) const {
    into = term.empty() ? std::string() : platform::LocalizationManager::GetTranslation(term);
    return into;
}

const std::string& MainQuestInfo::Description() const { return Translated(Data().Description, description_); }
const std::string& MainQuestInfo::Hint() const { return Translated(Data().hint, hint_); }
const std::string& MainQuestInfo::GoalTitle() const { return Translated(Data().goalTitle, goalTitle_); }

std::int32_t MainQuestInfo::TargetCount() const {
    const QuestEntity* quest = Entity();
    return quest ? quest->RequiredCount() : 0;
}

std::int32_t MainQuestInfo::SkipPrice() const {
    const QuestEntity* quest = Entity();
    return quest ? quest->SkipPrice() : 0;
}

TaskColour MainQuestInfo::GoalColour() const {
    const QuestEntity* quest = Entity();
    return quest ? quest->GoalColour() : TaskColour::Undefined;
}

const std::string& MainQuestInfo::GoalIcon() const {
    const QuestEntity* quest = Entity();
    // The icon is taken as it is, not translated; a quest without one gives an empty string.
    goalIcon_ = quest ? quest->GoalIcon().value_or(std::string()) : std::string();
    return goalIcon_;
}

bool MainQuestInfo::IsCountable() const {
    const QuestEntity* quest = Entity();
    return quest && quest->IsCountable();
}

bool MainQuestInfo::IsSkipable() const {
    const QuestEntity* quest = Entity();
    return quest && quest->IsSkippable();
}

QuestStatus MainQuestInfo::Status() const {
    const QuestEntity* quest = Entity();
    return quest ? quest->State().Status() : QuestStatus::Disabled;
}

std::int32_t MainQuestInfo::CountProgress() const {
    const QuestEntity* quest = Entity();
    // The count lives in the state of the quest's task, so a quest without a task shows 0.
    const TaskBase* task = quest ? quest->GameTask() : nullptr;
    return task ? task->State().Count : 0;
}

platform::TimeSpan MainQuestInfo::TimeLeft() const {
    // The lifetime is taken as milliseconds: 90000 shows as one minute thirty seconds.
    return platform::TimeSpan::FromMilliseconds(static_cast<double>(Data().Lifetime()));
}

void MainQuestInfo::MarkSeen() {
    if (QuestEntity* quest = Entity()) quest->Show();
}

}  // namespace game
