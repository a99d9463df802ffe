#pragma once
// The chest hunting event: while the document's event runs the player holds
// one mission per difficulty slot; a mission expires at the end of its time
// slot and one of the same difficulty replaces it. Completed missions add
// their points; points make chests and the prize Ready at their thresholds;
// the player claims them, and what is Ready but unclaimed when the event ends
// is sent then. Rewards leave as RewardGrantEvent with the source
// "ChestHunting". The state is saved as JSON under "ChestHuntingSave".
//
// Made and owned by the game core after its state managers; it starts once the
// home tutorial is completed and then joins the core's tick.
//
// Nothing opens, ends, expires or is sent, and no time is stored, while the
// clock has no trusted reading: a start before the time service answers must
// not read the clock's 0 as "the event is over". Missions replaced while their
// task still counts stay owned here until that task completes (then they are
// dropped without points), the event ends or the manager goes. Chests and the
// prize pay once: only a Ready one is paid, and it is RewardSent before the
// state is saved.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/core/ITickable.h"
#include "game/progression/chesthunting/ChestEntry.h"
#include "game/progression/chesthunting/ChestHuntingData.h"
#include "game/progression/chesthunting/ChestHuntingSave.h"
#include "game/progression/chesthunting/MissionEntry.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/TimeSpan.h"
#include "framework/events/EventManager.h"
#include "platform/runtime/WeakRef.h"


namespace game {

class IStateProvider;
class TaskFactory;
class TutorialManager;

// The read-only view of the state, for a chest hunting window.
class IChestHuntingState {
public:
    virtual ~IChestHuntingState() = default;
    // Slots are null where no mission could be made.
    virtual const std::vector<std::unique_ptr<MissionEntry>>& Missions() const = 0;
    virtual const std::vector<std::unique_ptr<ChestEntry>>& Chests() const = 0;
    virtual const PrizeEntry* Prize() const = 0;
    virtual std::int32_t Points() const = 0;
    virtual bool IsHuntingActive() const = 0;
    virtual bool IsMapTutorialCompleted() const = 0;
    virtual bool IsWindowTutorialCompleted() const = 0;
};

// What the manager reads around it; the game's own when left empty.
struct ChestHuntingContext {
    framework::EventManager* bus = nullptr;       // the game core's
    IStateProvider* states = nullptr;             // the preferences store's
    std::function<std::int64_t()> clock;          // the game clock (Unix ms)
    std::function<bool()> hasTime;                // the time service has a trusted time
    std::function<std::int32_t()> playerLevel;    // the experience controller's level
    TutorialManager* tutorial = nullptr;          // none: start at once
    std::optional<std::uint32_t> seed;            // the mission draws; random when none
};

class ChestHuntingManager final : public platform::Object, public ITickable, public IChestHuntingState {
    HF_TYPE_BODY(ChestHuntingManager)
public:
    static constexpr const char* kGrantSource = "ChestHunting";

    ChestHuntingManager(ChestHuntingData chestHuntingData, TaskFactory* factory, ChestHuntingContext context = {});
    ~ChestHuntingManager() override;
    ChestHuntingManager(const ChestHuntingManager&) = delete;
    ChestHuntingManager& operator=(const ChestHuntingManager&) = delete;

    void Init();
    void Tick(std::int64_t now) override;

    const ChestHuntingData& Data() const { return data_; }
    const IChestHuntingState& State() const { return *this; }
    bool IsStarted() const { return started_; }
    bool IsHuntingMustBeActive() const;
    bool IsHuntingStateValid() const { return IsHuntingMustBeActive() == isHuntingActive_; }
    bool IsMapTutorialAvailable() const { return isHuntingActive_ && mapTutorialCompleted_ < 1; }
    void CompleteMapTutorial();
    void CompleteWindowTutorial();
    void ClaimPrize();
    void ClaimChests();
    std::int32_t GetDaysSinceStart() const;
    platform::TimeSpan GetTimeUntilEnd() const;
    std::int32_t GetPreviousChestPoints(ChestId chestId) const;
    platform::TimeSpan GetMissionTimeLeft(const IMission* mission) const;
    const HuntRewardConfig* FindReward(RewardId rewardId) const { return data_.FindReward(rewardId); }
    const MissionCommonConfig* FindMissionCommon(MissionDifficulty difficulty) const {
        return data_.FindMissionCommon(difficulty);
    }
    // Start and end of the slot a mission made at that time belongs to.
    std::int64_t SlotStart(MissionDifficulty difficulty, std::int64_t time) const;
    std::int64_t SlotEnd(MissionDifficulty difficulty, std::int64_t activateTime) const;
    std::int64_t NextCheckTime() const { return nextCheck_; }
    // Replaced missions whose task still counts.
    std::size_t ReplacedMissionCount() const { return replaced_.size(); }

    // IChestHuntingState.
    const std::vector<std::unique_ptr<MissionEntry>>& Missions() const override { return missions_; }
    const std::vector<std::unique_ptr<ChestEntry>>& Chests() const override { return chests_; }
    const PrizeEntry* Prize() const override { return prize_.get(); }
    std::int32_t Points() const override { return points_; }
    bool IsHuntingActive() const override { return isHuntingActive_; }
    bool IsMapTutorialCompleted() const override { return mapTutorialCompleted_ > 0; }
    bool IsWindowTutorialCompleted() const override { return windowTutorialCompleted_ > 0; }
    const std::optional<std::string>& EventName() const { return eventName_; }

    platform::Event<> MissionCompleted;
    platform::Event<> MissionsChanged;
    platform::Event<> HuntingStarted;
    platform::Event<> HuntingEnded;
    // The points total after each change.
    platform::Event<std::int32_t> PointsChanged;

    // Steps of the tick, for the window and the tests.
    void Refresh();
    void RefreshMissions(std::int64_t now);

private:
    std::int64_t Now() const;
    bool HasTime() const;
    void Load();
    void Start();
    void OnHomeTutorialCompleted();
    void EndHunting(bool sendReward);
    void SyncChests();
    void SyncMissions();
    std::unique_ptr<MissionEntry> CreateMission(MissionDifficulty difficulty, std::int64_t now,
                                                const MissionEntry* previous);
    const MissionConfig* DrawMission(MissionDifficulty difficulty);
    void Listen(MissionEntry& mission);
    void OnMissionCompleted(MissionEntry& mission);
    void OnMissionProgress(MissionEntry& mission);
    void SetPoints(std::int32_t points);
    void AddPoints(std::int32_t points);
    void OnPointsChanged(std::int32_t points);
    void GrantReward(RewardId rewardId);
    void SetNextCheck(std::int64_t time);
    void DropDisposed();
    void LogMissions() const;
    ChestHuntingSave ToSave() const;
    void Save(bool cloud);
    void RequestSavePoint();

    ChestHuntingData data_;
    TaskFactory* factory_;
    ChestHuntingContext context_;
    std::unique_ptr<IStateProvider> ownStates_;
    std::mt19937 random_;

    std::optional<std::string> eventName_;
    bool isHuntingActive_ = false;
    std::unique_ptr<PrizeEntry> prize_;
    std::vector<std::unique_ptr<MissionEntry>> missions_;
    std::vector<std::unique_ptr<ChestEntry>> chests_;
    std::int32_t points_ = 0;
    std::int32_t mapTutorialCompleted_ = 0;
    std::int32_t windowTutorialCompleted_ = 0;

    // Replaced while their task counts; disposed when it completes.
    std::vector<std::unique_ptr<MissionEntry>> replaced_;
    // Disposed inside a callback of their own task; freed at the next tick.
    std::vector<std::unique_ptr<MissionEntry>> disposed_;
    std::int64_t nextCheck_ = 0;
    bool started_ = false;
    bool ticking_ = false;
    bool refreshWhenTimed_ = false;
    platform::WeakRef<framework::EventManager> bus_;
    platform::WeakRef<TutorialManager> tutorial_;
    bool listensToTutorial_ = false;
};
HF_TYPE(ChestHuntingManager, "Survival.ChestHunting.ChestHuntingManager", HF_BASES(platform::Object), .module = "Game")

}  // namespace game
