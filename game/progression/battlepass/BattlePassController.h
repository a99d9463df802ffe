#pragma once
// Runs the battle pass. One entity per season row is built from the tables and
// the saved data. A season starts at the player's first location entry while
// its window is open (enabled, after its StartTime, before its EndTime, never
// used, the player at StartLevel or above) and lasts its Duration from then.
// Experience completes levels; a reached level's common rewards can be
// collected, its premium ones once the premium track is open. A season that
// ends moves what its passed levels left uncollected, and its incentive
// rewards, to a stash that the player takes in one go. Everything granted
// leaves as RewardGrantEvent with the source "BattlePass".
//
// The seasons are built at initialisation, or on the first frame after it
// once the item catalogue is there. "Now" is the time service's reading: until it has one, no season starts or
// ends and the time left reads zero. Rows and stash entries whose item names
// no catalogue item are logged with their table and row and left out: they
// are never shown nor granted.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/manager/IBattlePassRewards.h"
#include "game/progression/battlepass/BattlePassEntities.h"
#include "game/progression/battlepass/BattlePassModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"
#include "services/controllers/SceneServiceController.h"
#include "services/controllers/ServiceInjectionBindings.h"
#include "services/time/TimeService.h"

namespace game {

struct PlayerEnterLocationEvent;

class BattlePassController : public services::ServiceAwareSceneController<BattlePassModel>,
                             public services::IInjectHandler<services::TimeService>,
                             public IBattlePassRewards {
    HF_TYPE_BODY(BattlePassController)
public:
    static constexpr const char* kSource = "BattlePass";

    using ServiceAwareSceneController<BattlePassModel>::Inject;
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void Inject(services::TimeService* service) override { time_ = service; }
    // The season end check.
    void Update() override;

    void AddExperience(std::int32_t experience) override;
    void AddLevels(std::int32_t count) override;
    void LevelUp() { AddLevels(1); }
    void SetActivePremium() override;
    bool Collect(BattlePassRewardEntity& reward);
    bool CanCollect(const BattlePassRewardEntity& reward) const;
    std::vector<BattlePassRewardEntity*>& CollectLevel(BattlePassLevelEntity& level,
                                                      std::vector<BattlePassRewardEntity*>& collected);
    std::vector<BattlePassRewardEntity*>& CollectAll(BattlePassEntity& pass,
                                                    std::vector<BattlePassRewardEntity*>& collected);
    // CollectAll on the current season, logging what it collected.
    void DebugCollectAll();
    void CollectNotCollected();
    std::int32_t CountCollectable(const BattlePassEntity* pass) const;
    bool IsLevelCompleted(const BattlePassLevelEntity& level) const;
    void NotifyOpened() { Opened.Invoke(); }
    // Zero without a season, or once it has ended.
    platform::TimeSpan GetTimeLeft() const;
    BattlePassEntity* TryGetBattlePass(std::string_view name) const;

    BattlePassEntity* Current() const { return current_; }
    // Finishes the season that was current, then starts the given one (none ends it).
    void SetCurrent(BattlePassEntity* pass);
    const std::map<std::string, std::unique_ptr<BattlePassRewardEntity>>& NotCollected() const { return stash_; }

    // Where now, the player's level and the catalogue's item ids come from: the
    // time service, the game manager and the item controller unless set (tests).
    void SetClock(std::function<std::optional<platform::DateTime>()> clock) { clock_ = std::move(clock); }
    void SetPlayerLevelReader(std::function<std::int32_t()> reader) { playerLevel_ = std::move(reader); }
    void SetItemLookup(std::function<std::optional<std::uint32_t>(std::string_view)> lookup) {
        itemLookup_ = std::move(lookup);
    }

    platform::Event<> Changed;
    platform::Event<> Opened;

private:
    // Builds the seasons once the item catalogue is there; false until then.
    bool TryBuild();
    void Build();
    void OnLocationEntered(const PlayerEnterLocationEvent& event);
    // The season row to start at the moment; null when none qualifies.
    const BattlePassConfig* ChooseSeason(platform::DateTime now) const;
    void Finish(BattlePassEntity& pass);
    void AddToStash(const std::string& item, std::int32_t count, const char* table, std::size_t row);
    void Grant(std::uint32_t itemId, std::int32_t count);
    // One log line per paid reward, so that a headless run shows what it collected.
    void LogCollected(const BattlepassReward& row) const;
    bool CollectTrack(BattlePassLevelEntity& level, bool premium, BattlePassLevelData& marks,
                      std::vector<BattlePassRewardEntity*>* collected);
    BattlePassProgressData* RecordOf(const std::string& name);
    const BattlePassProgressData* RecordOf(const std::string& name) const;
    std::optional<platform::DateTime> Now() const;
    std::int32_t PlayerLevel() const;
    std::optional<std::uint32_t> ItemId(std::string_view name) const;

    std::map<std::string, std::unique_ptr<BattlePassEntity>> passes_;
    BattlePassEntity* current_ = nullptr;
    std::map<std::string, std::unique_ptr<BattlePassRewardEntity>> stash_;
    services::TimeService* time_ = nullptr;
    std::function<std::optional<platform::DateTime>()> clock_;
    std::function<std::int32_t()> playerLevel_;
    std::function<std::optional<std::uint32_t>(std::string_view)> itemLookup_;
    bool subscribed_ = false;
    bool built_ = false;
};
HF_TYPE(BattlePassController, "Survival.BattlePass.BattlePassController",
        HF_BASES(services::ServiceAwareSceneController<BattlePassModel>,
                 services::IInjectHandler<services::TimeService>),
        .module = "Game")

}  // namespace game
