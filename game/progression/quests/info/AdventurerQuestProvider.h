#pragma once
// The adventurer's tab: his running delivery slots in slot order. They cannot
// be skipped, handed in or collected from the window (they finish at the
// bench), so those operations refuse. Without the scene's quest slots the tab
// is empty. While the scene has the adventurer, the first listed quest counts
// down his quest timer.

#include <memory>
#include <vector>

#include "game/progression/quests/info/IQuestsProvider.h"
#include "game/progression/quests/slots/AdventurerQuestInfo.h"
#include "platform/runtime/TimeSpan.h"

namespace game {

class AdventurerController;

class AdventurerQuestProvider final : public IQuestsProvider {
public:
    // What each of his quests pays.
    static const IQuestInfo::RewardMap& Rewards() { return AdventurerQuestInfo::kRewards; }

    // The adventurer's remaining quest time, never below zero.
    static platform::TimeSpan GiverTimeLeft(const AdventurerController& giver);

    const QuestList& GetQuests() override;
    void SetWindowType(QuestType) override {}
    bool Skip(std::int64_t) override { return false; }
    void HandIn(std::int64_t) override {}
    void Collect(std::int64_t) override {}

private:
    std::vector<std::unique_ptr<AdventurerQuestInfo>> infos_;
    QuestList list_;
};

}  // namespace game
