#pragma once
// The least of the older quest slots of the NPCs: the kills they count.

#include <map>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class QuestSlotManager : public platform::Behaviour {
    HF_TYPE_BODY(QuestSlotManager)
public:
    // The scene's manager, or none.
    static QuestSlotManager* Find() { return platform::FindObjectOfType<QuestSlotManager>(); }
    void OnEnemyKilled(const std::string& enemyId) { ++kills_[enemyId]; }
    int Kills(const std::string& enemyId) const {
        auto it = kills_.find(enemyId);
        return it == kills_.end() ? 0 : it->second;
    }

private:
    std::map<std::string, int> kills_;
};
HF_TYPE(QuestSlotManager, "Survival.Quests.QuestSlotManager", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
