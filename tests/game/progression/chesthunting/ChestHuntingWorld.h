/*
 * Runs a ChestHuntingManager against fixtures held in memory, so a test can drive it by time and
 * kills and read back what it did. HuntWorld ties the parts together: Start parses a document,
 * builds the manager and calls Init, Kill publishes on the shared bus, and At moves the clock and
 * ticks. Published events land in the ledger and saved text in the states; both outlive a manager,
 * so a second Start meets what the first one saved. Start has to come before At, Slot and
 * ChestStatuses, which use the manager without checking that it exists.
 */
#pragma once
// Fixtures of the chest hunting tests: a small event document (two slots,
// Easy and Medium, hour and two-hour slots; kill missions; three chests and a
// prize), a bus, the quest system's task factory, a settable clock with a
// switch for the trusted time, saved states in memory, and a ledger of what
// the manager grants and announces.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/state/StateProvider.h"
#include "game/progression/chesthunting/ChestHuntingEvents.h"
#include "game/progression/chesthunting/ChestHuntingManager.h"
#include "game/progression/quests/TaskFactory.h"
#include "platform/codec/Json.h"
#include "tests/game/GameWorld.h"

namespace gametest {

// Milliseconds, like start_time and end_time in the document; the time of a slot there is in
// seconds, so 3600 stands for one kHour.
constexpr std::int64_t kHour = 3600LL * 1000;
constexpr std::int64_t kStart = 1767225600000LL;  // 2026-01-01 00:00 UTC
constexpr std::int64_t kEnd = kStart + 30 * 24 * kHour;

// Slot lengths: Easy an hour, Medium two. Missions: Easy 1 (2 zombies, 10
// points), Medium 3 (3 runners, 35 points). Chests at 20, 30 and 100 points,
// the prize at 45.
inline std::string HuntDocument(const std::string& name = "autumn", const std::string& extraMissions = "") {
    // extraMissions is pasted straight after the last built-in mission, so a non-empty value has
    // to begin with a comma. The built-in missions add up to 10 + 35 = 45 points: past the chests
    // at 20 and 30, exactly at the prize, and short of the chest at 100.
    return R"({"event_name":")" + name + R"(","active":true,"mission_difficulties":[0,1],
      "start_time":)" + std::to_string(kStart) + R"(,"end_time":)" + std::to_string(kEnd) + R"(,
      "missions_common":[{"time":3600,"difficulty":0},{"time":7200,"difficulty":1}],
      "missions":[
        {"id":1,"difficulty":0,"points":10,"GetDescription":"zombies",
         "task":{"id":901,"taskType":15,"taskValues":{"Enemy":"zombie"},"goalCount":2}},
        {"id":3,"difficulty":1,"points":35,"GetDescription":"runners",
         "task":{"id":903,"taskType":15,"taskValues":{"Enemy":"runner"},"goalCount":3}})" +
           extraMissions + R"(],
      "chests":[{"id":1,"reward_id":10,"points":20,"icon":"a"},{"id":2,"reward_id":11,"points":30,"icon":"b"},
                {"id":3,"reward_id":12,"points":100,"icon":"c"}],
      "event_prize":{"reward_id":13,"points":45,"icon":"p"},
      "rewards":[{"id":10,"items":[{"Item":3,"amount":100}]},{"id":11,"items":[{"Item":279,"amount":1}]},
                 {"id":12,"items":[{"Item":21,"amount":5}]},{"id":13,"items":[{"Item":3,"amount":1000},{"Item":22,"amount":2}]}]})";
}

inline game::ChestHuntingData ReadDocument(const std::string& text) {
    auto data = game::ChestHuntingData::Parse(text);
    if (!data) throw std::runtime_error("the test document does not read");
    return *data;
}

class MemoryStates final : public game::IStateProvider {
public:
    // A key saved with empty text answers like a key never saved: false, with text left as it was.
    bool TryGetStateText(std::string_view key, std::string& text) override {
        auto it = texts.find(std::string(key));
        if (it == texts.end() || it->second.empty()) return false;
        text = it->second;
        return true;
    }
    void SaveStateText(std::string_view key, std::string_view text, bool toCloud) override {
        texts[std::string(key)] = std::string(text);
        ++saves;
        if (toCloud) ++cloudSaves;
    }
    game::ChestHuntingSave Saved() const {
        game::ChestHuntingSave save;
        platform::Json::ReadInto(texts.at(game::ChestHuntingSave::kKey), save);
        return save;
    }
    std::map<std::string, std::string> texts;
    int saves = 0;
    int cloudSaves = 0;
};

class HuntLedger final : public platform::Object {
    HF_TYPE_BODY(HuntLedger)
public:
    // One grant is kept three ways: grants holds each payment, granted the sum per item, and
    // sources the origin at the same index as in grants. Payments of 100 and 1000 of item 3 give
    // two entries in grants and granted[3] == 1100.
    void OnGrant(const game::RewardGrantEvent& e) { grants.push_back({e.ItemName, e.Amount}); granted[e.ItemName] += e.Amount; sources.push_back(e.Source); }
    void OnStarted(const game::ChestHuntingStartedEvent& e) { started.push_back(e.eventName); }
    void OnEnded(const game::ChestHuntingEndedEvent& e) { ended.push_back(e.eventName); }
    void OnCompleted(const game::ChestHuntingMissionCompletedEvent& e) { completed.push_back(e.missionId); }
    void OnClaimed(const game::ChestHuntingChestClaimedEvent& e) { claimed.push_back(e.Id); }
    void OnExpired(const game::ChestHuntingMissionExpiredEvent& e) { expired.push_back(e.missionId); }

    std::vector<std::pair<std::int32_t, std::int32_t>> grants;
    std::map<std::int32_t, std::int32_t> granted;  // item → amount
    std::vector<std::string> sources, started, ended;
    std::vector<std::int32_t> completed, claimed, expired;
};
HF_TYPE(HuntLedger, "Tests.Game.HuntLedger", HF_BASES(platform::Object))

class HuntWorld : public PrefsWorld {
protected:
    // The ledger subscribes before a manager exists, so events published during Init are recorded
    // too. The factory is built once with an empty task table and serves every Start.
    HuntWorld() {
        game::TaskFactoryContext context;
        context.bus = &bus;
        context.statistics = &noStatistics;
        context.inventoryCount = [](std::uint32_t) { return 0; };
        context.secondAction = &second;
        factory = std::make_unique<game::TaskFactory>(std::map<std::int64_t, game::TaskData>{}, context);
        bus.Subscribe<game::RewardGrantEvent>(&ledger, &HuntLedger::OnGrant);
        bus.Subscribe<game::ChestHuntingStartedEvent>(&ledger, &HuntLedger::OnStarted);
        bus.Subscribe<game::ChestHuntingEndedEvent>(&ledger, &HuntLedger::OnEnded);
        bus.Subscribe<game::ChestHuntingMissionCompletedEvent>(&ledger, &HuntLedger::OnCompleted);
        bus.Subscribe<game::ChestHuntingChestClaimedEvent>(&ledger, &HuntLedger::OnClaimed);
        bus.Subscribe<game::ChestHuntingMissionExpiredEvent>(&ledger, &HuntLedger::OnExpired);
    }
    // The manager goes first, while the bus, states, factory and clock fields it was given by
    // pointer or through lambdas are still alive.
    ~HuntWorld() override { hunt.reset(); }

    game::ChestHuntingManager& Start(const std::string& document = HuntDocument(), std::uint32_t seed = 7) {
        // The old manager is destroyed before the new one is built; assigning over it below would
        // leave both alive on the same bus during construction.
        hunt.reset();
        game::ChestHuntingContext context;
        context.bus = &bus;
        context.states = &states;
        // The lambdas read the fixture's fields at each call, so a test can change now or hasTime
        // without a new Start.
        context.clock = [this] { return now; };
        context.hasTime = [this] { return hasTime; };
        context.playerLevel = [] { return 4; };
        context.seed = seed;
        hunt = std::make_unique<game::ChestHuntingManager>(ReadDocument(document), factory.get(), context);
        hunt->Init();
        return *hunt;
    }
    void Kill(const std::string& enemy, int times = 1) {
        for (int i = 0; i < times; ++i) bus.Publish(game::EnemyKilledEvent(enemy));
    }
    void At(std::int64_t time) {
        now = time;
        hunt->Tick(now);
    }
    // Throws for an index past the last slot. The pointer belongs to the manager and must not be
    // kept across a Start.
    const game::MissionEntry* Slot(std::size_t i) const { return hunt->Missions().at(i).get(); }
    std::vector<game::ChestStatus> ChestStatuses() const {
        std::vector<game::ChestStatus> statuses;
        // An empty chest position counts as NotReady, which keeps the result aligned with the
        // chest indices.
        for (const auto& chest : hunt->Chests()) statuses.push_back(chest ? chest->Status() : game::ChestStatus::NotReady);
        return statuses;
    }

    framework::EventManager bus;
    game::TaskStatisticsTable noStatistics;
    platform::Event<> second;
    std::unique_ptr<game::TaskFactory> factory;
    MemoryStates states;
    HuntLedger ledger;
    std::int64_t now = kStart + 10 * 60 * 1000;  // ten minutes in
    bool hasTime = true;
    std::unique_ptr<game::ChestHuntingManager> hunt;
};

}  // namespace gametest
