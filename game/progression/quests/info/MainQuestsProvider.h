#pragma once
// The story quests' tab: a new info over each visible quest (in progress, or
// completed and not yet collected), completed first, then by priority and id.
// The infos of the previous call are dropped, and detach, at each call.

#include <memory>
#include <vector>

#include "game/progression/quests/info/IQuestsProvider.h"
#include "game/progression/quests/info/MainQuestInfo.h"
#include "game/progression/quests/info/QuestPriorityComparer.h"

namespace game {

class QuestManager;

class MainQuestsProvider final : public IQuestsProvider {
public:
    // The quest manager is the game core's when none is given.
    explicit MainQuestsProvider(QuestManager* quests = nullptr);

    const QuestList& GetQuests() override;
    void SetWindowType(QuestType) override {}
    bool Skip(std::int64_t id) override;
    void HandIn(std::int64_t) override {}
    void Collect(std::int64_t id) override;

private:
    QuestManager* Quests() const;

    QuestManager* quests_;
    QuestPriorityComparer comparer_;
    std::vector<std::unique_ptr<MainQuestInfo>> infos_;
    QuestList list_;
};

}  // namespace game
