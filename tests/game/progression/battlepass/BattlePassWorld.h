#pragma once
// A battle pass on a scene object with the rows a test gives, the way the
// balance injection hands them over: the model, the controller, a clock and a
// player level the test sets, a small catalogue of item names, and a record of
// what the pass published. Reload builds the pass again over the saved data,
// as a restart of the game does.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/manager/ConstantsModel.h"
#include "framework/models/ModelManager.h"
#include "game/map/travel/TravelEvents.h"
#include "game/progression/battlepass/BattlePassController.h"
#include "game/progression/battlepass/BattlePassEvents.h"
#include "game/progression/battlepass/BattlePassModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/framework/FrameworkWorld.h"

namespace battlepasstest {

inline platform::DateTime Day(int year, int month, int day) { return platform::DateTime(year, month, day); }

// One season's rows: levels of the given points, one common reward per level
// ("wood", count = the level) and one premium ("gold", 10 x the level).
struct Season {
    game::BattlePassConfig config;
    std::vector<std::int32_t> points;
};

inline Season MakeSeason(std::string name, std::vector<std::int32_t> points,
                         platform::DateTime start = Day(2025, 1, 1), platform::DateTime end = Day(2031, 1, 1),
                         int days = 28) {
    Season season;
    season.config.Name = std::move(name);
    season.config.IsEnabled = true;
    season.config.StartTime = start;
    season.config.EndTime = end;
    season.config.Duration = platform::TimeSpan(days, 0, 0, 0);
    season.points = std::move(points);
    return season;
}

// What the pass published on the bus.
class BattlePassLedger : public platform::Object {
    HF_TYPE_BODY(BattlePassLedger)
public:
    void OnGrant(const game::RewardGrantEvent& e) {
        grants.push_back({e.ItemName, e.Amount});
        sources.push_back(e.Source);
    }
    void OnReached(const game::BattlePassLevelReachedEvent& e) { reached.push_back(e.Level); }
    void OnCollected(const game::BattlePassRewardCollectedEvent& e) { collected.push_back(e.ItemName); }
    void OnPremium(const game::BattlePassPremiumActivatedEvent& e) { premiumAt.push_back(e.Level); }

    std::vector<std::pair<std::int32_t, std::int32_t>> grants;
    std::vector<std::string> sources;
    std::vector<std::int32_t> reached;
    std::vector<std::string> collected;
    std::vector<std::int32_t> premiumAt;
};
HF_TYPE(BattlePassLedger, "Tests.BattlePass.BattlePassLedger", HF_BASES(platform::Object), .module = "Tests")

class BattlePassWorld : public frameworktest::FrameworkWorld {
protected:
    void SetUp() override {
        StartCore();
        Bus().Subscribe<game::RewardGrantEvent>(&ledger, &BattlePassLedger::OnGrant);
        Bus().Subscribe<game::BattlePassLevelReachedEvent>(&ledger, &BattlePassLedger::OnReached);
        Bus().Subscribe<game::BattlePassRewardCollectedEvent>(&ledger, &BattlePassLedger::OnCollected);
        Bus().Subscribe<game::BattlePassPremiumActivatedEvent>(&ledger, &BattlePassLedger::OnPremium);
    }

    // Adds a season's rows with the default rewards.
    void Add(const Season& season) {
        configs.push_back(season.config);
        for (std::size_t i = 0; i < season.points.size(); ++i) {
            const std::int32_t level = static_cast<std::int32_t>(i) + 1;
            levels.push_back({season.config.Name, level, season.points[i]});
            rewards.push_back({season.config.Name, level, level, "wood", false, false});
            rewards.push_back({season.config.Name, level, 10 * level, "gold", true, false});
        }
    }

    // Builds the pass over `data` (the saved state) and starts it.
    game::BattlePassController& Start() {
        platform::GameObject& go = platform::GameObject::Create("BattlePass");
        object = &go;
        model = &go.AddComponent<game::BattlePassModel>();
        model->InjectBalance(std::vector<game::BattlepassReward>(rewards));
        model->InjectBalance(std::vector<game::BattlepassLevel>(levels));
        model->InjectBalance(std::vector<game::BattlePassIncentiveReward>(incentives));
        model->InjectBalance(std::vector<game::BattlePassConfig>(configs));
        model->InjectData(data);
        // What the model reads when its object starts.
        Models().GetOrCreate<game::ConstantsModel>().InjectBalance(
            {{"BattlePass/IsEnabled", "true"},
             {"BattlePass/EndTime", "2030/12/31 23:59:59"},
             {"BattlePass/StartLevel", std::to_string(startLevel)}});
        model->SetStartLevel(startLevel);
        controller = &go.AddComponent<game::BattlePassController>();
        controller->SetClock([this]() -> std::optional<platform::DateTime> { return now; });
        controller->SetPlayerLevelReader([this] { return playerLevel; });
        controller->SetItemLookup([this](std::string_view name) -> std::optional<std::uint32_t> {
            auto found = catalogue.find(std::string(name));
            if (found == catalogue.end()) return std::nullopt;
            return found->second;
        });
        changed = controller->Changed.Connect([this] { ++changes; });
        std::vector<framework::IController*> list{controller};
        Controllers().AddAndStart(list);
        return *controller;
    }

    // Keeps the saved state, destroys the pass and builds it again.
    game::BattlePassController& Reload() {
        data = model->Data();
        changed.Disconnect();
        controller->Unsubscribe();
        platform::DestroyImmediate(*object);
        return Start();
    }

    // Destroys the pass and forgets every row, the saved state and the ledger.
    void TearDownPass() {
        if (object) {
            changed.Disconnect();
            controller->Unsubscribe();
            platform::DestroyImmediate(*object);
            object = nullptr;
        }
        configs.clear();
        levels.clear();
        rewards.clear();
        incentives.clear();
        data = {};
        changes = 0;
        ledger.grants.clear();
        ledger.sources.clear();
        ledger.reached.clear();
        ledger.collected.clear();
        ledger.premiumAt.clear();
    }

    void EnterLocation() {
        Bus().Publish(game::PlayerEnterLocationEvent(game::Difficulty::None, game::LocationsId("Forest")));
    }

    game::BattlePassEntity& Current() { return *controller->Current(); }
    game::BattlePassLevelEntity& Level(int number) { return *Current().FindLevel(number); }
    game::BattlePassRewardEntity& Common(int level, int index = 0) { return *Level(level).CommonRewards()[index]; }
    game::BattlePassRewardEntity& Premium(int level, int index = 0) { return *Level(level).PremiumRewards()[index]; }
    // Sum of the amounts granted of an item id.
    std::int32_t Granted(std::int32_t id) const {
        std::int32_t sum = 0;
        for (const auto& [item, amount] : ledger.grants)
            if (item == id) sum += amount;
        return sum;
    }

    static constexpr std::int32_t kWood = 21;
    static constexpr std::int32_t kGold = 3;
    static constexpr std::int32_t kNails = 26;

    std::map<std::string, std::uint32_t> catalogue{{"wood", kWood}, {"gold", kGold}, {"nails", kNails}};
    std::vector<game::BattlePassConfig> configs;
    std::vector<game::BattlepassLevel> levels;
    std::vector<game::BattlepassReward> rewards;
    std::vector<game::BattlePassIncentiveReward> incentives;
    game::BattlePassesData data;
    std::int32_t startLevel = 1;
    std::int32_t playerLevel = 5;
    std::optional<platform::DateTime> now = Day(2026, 6, 1);

    platform::GameObject* object = nullptr;
    game::BattlePassModel* model = nullptr;
    game::BattlePassController* controller = nullptr;
    platform::Connection changed;
    int changes = 0;
    BattlePassLedger ledger;
};

}  // namespace battlepasstest
