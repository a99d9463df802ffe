#pragma once
// The adventurer, who hands out timed delivery quests: bring the required
// items of a blueprint within the quest's time and get its results. The
// player agrees in the quest slots' popup; while the quest runs the shared
// list window shows its rows and the time left. After a delivery the
// adventurer waits an interval before the next quest. The quest lives in four
// preferences keys for the whole game, so a restart goes on with it.

#include <cstdint>
#include <string>
#include <vector>

#include "game/locations/objects/ContactWindows.h"
#include "game/progression/traders/AdventureQuest.h"
#include "game/progression/traders/INpcItemList.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class BlueprintEntity;

class AdventurerController : public platform::Behaviour, public IAdventurerContact, public INpcExchange {
    HF_TYPE_BODY(AdventurerController)
public:
    static constexpr const char* kAcceptedKey = "IsAcceptedQuest";
    static constexpr const char* kBlueprintKey = "BlueprintIDQuest";
    static constexpr const char* kQuestEndKey = "SecondsTimerQuest";
    static constexpr const char* kIntervalEndKey = "SecondsIntervalQuest";
    static constexpr const char* kTaskKey = "Quest_popup/Task_5";
    static constexpr const char* kDestinationPrefix = "Destinations_Name/";
    static constexpr const char* kNpcName = "Adventurer";

    std::vector<AdventureQuest> quests;
    // Seconds without a quest after a delivery.
    std::int32_t interval = 300;

    ~AdventurerController() override;
    static AdventurerController* Instance();

    void Load() override;
    void Exchange() override;
    void ListHidden() override { open_ = false; }
    // The popup's agree action.
    void Accept();
    void Refresh();

    // Ticks left of the running quest (negative once it is over).
    std::int64_t GetTimeLeft() const;
    bool HasQuest() const;
    bool IsAcceptedQuest() const;
    bool IsQuestTimeOver() const;
    bool IsIntervalOver() const;
    bool HasRequiredItems() const;
    bool CanReceiveResults() const;
    const AdventureQuest* CurrentQuest() const { return current_; }
    bool IsOpen() const { return open_; }
    bool IsWaiting() const { return waiting_; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    const AdventureQuest* FindQuest(std::int32_t blueprintId) const;
    const BlueprintEntity* Blueprint() const;
    bool PickQuest();
    void EndQuest();
    void ShowRunning(INpcItemList& list);
    void WatchBags();
    void Release();

    const AdventureQuest* current_ = nullptr;
    float nextCheck_ = 2.0f;
    bool open_ = false;
    bool waiting_ = false;
    std::vector<platform::Connection> bagConnections_;
};
HF_TYPE(AdventurerController, "Survival.Trade.AdventurerController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(AdventurerController, quests, interval)

} // namespace game
