/*
 * Lists the quest manager's visible quests as sorted infos and passes skip and collect requests
 * back to it by id. The list points into infos_, so both are cleared and refilled together.
 */
#include "game/progression/quests/info/MainQuestsProvider.h"

#include <algorithm>

#include "game/core/GameCore.h"
#include "game/progression/quests/QuestManager.h"

namespace game {

MainQuestsProvider::MainQuestsProvider(QuestManager* quests) : quests_(quests) {}

QuestManager* MainQuestsProvider::Quests() const {
    if (quests_) return quests_;
    GameCore* core = GameCore::Instance();
    return core ? core->FindManager<QuestManager>() : nullptr;
}

const IQuestsProvider::QuestList& MainQuestsProvider::GetQuests() {
    list_.clear();
    infos_.clear();
    QuestManager* quests = Quests();
    if (!quests) return list_;
    for (IQuestEntity* entity : quests->VisibleQuests())
        if (entity) infos_.push_back(std::make_unique<MainQuestInfo>(*entity));
    for (const auto& info : infos_) list_.push_back(info.get());
    // The sort is stable, so quests the comparer ranks equal keep the manager's order.
    std::stable_sort(list_.begin(), list_.end(),
                     [this](const IQuestInfo* a, const IQuestInfo* b) { return comparer_.Less(a, b); });
    return list_;
}

bool MainQuestsProvider::Skip(std::int64_t id) {
    QuestManager* quests = Quests();
    const QuestEntity* quest = quests ? quests->GetQuest(id) : nullptr;
    if (!quest || !quest->IsSkippable()) return false;
    quests->SkipQuest(id);
    // Success is judged by the quest's state after the call: one still in progress returns false,
    // and the window then charges nothing.
    return !quests->IsQuestInProgress(id);
}

void MainQuestsProvider::Collect(std::int64_t id) {
    if (QuestManager* quests = Quests()) quests->CollectQuest(id);
}

}  // namespace game
