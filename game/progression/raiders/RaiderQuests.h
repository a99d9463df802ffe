#pragma once
// The raider operations of the NPC quest slots, as far as the raiders' contact
// needs them: handing out the raider quests, turning the coordinates task into
// the share-loot task, and clearing the share-loot task once a share ended.
// The quest slots (a later subsystem) serve IRaiderQuestSlots while they live;
// each call is counted and logged, and reaches them when they are there.

#include "game/core/ServedInterface.h"
#include "platform/runtime/Log.h"

namespace game {

class IRaiderQuestSlots {
public:
    static IRaiderQuestSlots* Current() { return ServedInterface<IRaiderQuestSlots>::Current(); }
    static void Serve(platform::Object* server) { ServedInterface<IRaiderQuestSlots>::Serve(server); }

    virtual void SetupQuests() = 0;
    virtual void RestartShareLootQuests() = 0;
    virtual void ClearRaiderShareLoot() = 0;

protected:
    ~IRaiderQuestSlots() = default;
};

class RaiderQuests {
public:
    static RaiderQuests& Current() {
        static RaiderQuests quests;
        return quests;
    }
    void SetupQuests() {
        ++setups;
        platform::Log::Info("[Raiders] raider quests handed out");
        if (IRaiderQuestSlots* slots = IRaiderQuestSlots::Current()) slots->SetupQuests();
    }
    void UpdateRaiderQuests() {
        ++updates;
        platform::Log::Info("[Raiders] the share-loot task replaces the coordinates task");
        if (IRaiderQuestSlots* slots = IRaiderQuestSlots::Current()) slots->RestartShareLootQuests();
    }
    // The quest window, opened on the raiders' quests (RaiderQuests.cpp).
    void ShowQuest();
    void ClearRaiderShareLoot() {
        ++clears;
        platform::Log::Info("[Raiders] share-loot task cleared");
        if (IRaiderQuestSlots* slots = IRaiderQuestSlots::Current()) slots->ClearRaiderShareLoot();
    }

    int setups = 0;
    int updates = 0;
    int clears = 0;
    int shown = 0;
};

}  // namespace game
