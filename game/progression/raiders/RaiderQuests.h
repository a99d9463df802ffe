#pragma once
// The raider operations of the older quest slots, as far as the raiders'
// contact needs them: handing out the raider quests, turning the coordinates
// task into the share-loot task, and clearing the share-loot task once a share
// ended. The slots keep no raider quests yet, so each operation is counted and
// logged and changes nothing else; so is the quest window's opening on them.

#include "platform/runtime/Log.h"

namespace game {

class RaiderQuests {
public:
    static RaiderQuests& Current() {
        static RaiderQuests quests;
        return quests;
    }
    void SetupQuests() {
        ++setups;
        platform::Log::Info("[Raiders] raider quests handed out");
    }
    void UpdateRaiderQuests() {
        ++updates;
        platform::Log::Info("[Raiders] the share-loot task replaces the coordinates task");
    }
    // The quest window, opened on the raiders' quests.
    void ShowQuest() {
        ++shown;
        platform::Log::Info("[Raiders] the quest window opens on the raiders' quests");
    }
    void ClearRaiderShareLoot() {
        ++clears;
        platform::Log::Info("[Raiders] share-loot task cleared");
    }

    int setups = 0;
    int updates = 0;
    int clears = 0;
    int shown = 0;
};

}  // namespace game
