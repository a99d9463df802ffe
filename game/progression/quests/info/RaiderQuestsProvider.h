#pragma once
// The raiders' tab: their running jobs in slot order, with texts built from
// the slot's messages. Whether a take-item job can be handed in depends on
// how the window was opened: only from the raiders' radio, where the player
// talks to them.

#include <memory>
#include <string>
#include <vector>

#include "game/progression/quests/info/IQuestsProvider.h"
#include "game/progression/quests/info/RaiderQuestInfo.h"

namespace game {

class Quest;

class RaiderQuestsProvider final : public IQuestsProvider {
public:
    static constexpr const char* kBunkerTitle = "Destinations_Name/LargeMilitaryBunker";
    static constexpr const char* kBunkerPart = "Destinations_Name/TerrestrialPart";

    // The scene's quest slots, or null.
    Quest* SlotManager() const;
    bool IsOnDialogueWithRaider() const { return onDialogue_; }

    const QuestList& GetQuests() override;
    void SetWindowType(QuestType type) override { onDialogue_ = type == QuestType::Raiders; }
    bool Skip(std::int64_t id) override;
    void HandIn(std::int64_t id) override;
    void Collect(std::int64_t) override {}

    // The texts of a slot, placeholders filled (also for tests).
    static std::string LocationText(const QuestTask& slot);
    static std::string GoalTitleOf(const QuestTask& slot);
    static std::string DescriptionOf(const QuestTask& slot);

private:
    bool onDialogue_ = false;
    std::vector<std::unique_ptr<RaiderQuestInfo>> infos_;
    QuestList list_;
};

}  // namespace game
