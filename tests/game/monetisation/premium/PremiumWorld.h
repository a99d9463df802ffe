/*
 * Builds a small world in which a premium account runs against time the test controls. The
 * constructor sets up the shop and the stats, StartAccount adds an account that reads both clocks
 * through the fixture, and Grant and Advance then drive it over the event bus and frame by frame.
 * What the account signals and the conditions sent on the bus end in one shared list, so tests can
 * check their order. Shop and stats outlive an account, which lets StopAccount and a second
 * StartAccount act as a restart.
 */
#pragma once
// The premium account on a clock the test moves: the trusted time (none until
// `trusted` is set), game seconds, the status stats, a shop holding the
// premium lot 501 and a game manager for the experience and energy bonuses.

#include <optional>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameControllersHost.h"
#include "game/core/events/ConditionEvents.h"
#include "game/items/grants/StatusStatsProvider.h"
#include "game/monetisation/premium/PremiumAccountController.h"
#include "game/monetisation/premium/PremiumAccountModel.h"
#include "game/monetisation/rewards/RewardGrantEvents.h"
#include "game/monetisation/promo/PromoModel.h"
#include "game/monetisation/promo/PromotionController.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/PurchaseLotsModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/GameWorld.h"

namespace premiumtest {

inline constexpr std::int32_t kPremiumLot = 501;
// A minute in ticks of 100 ns: 60 seconds * 10,000,000.
inline constexpr std::int64_t kMinute = 600'000'000;

// The values are percentages: 20 on experience turns a gain of 10 into 12. Path is negative, so
// tests also cover a bonus that lowers its stat.
inline std::vector<game::PremiumConfig> Bonuses() {
    auto row = [](std::int32_t id, float value, std::string stat) {
        game::PremiumConfig config;
        config.BonusId = id;
        config.Value = value;
        config.StatName = std::move(stat);
        return config;
    };
    return {row(1, 20, "Experience"), row(2, 25, "Energy"), row(3, -15, "Path")};
}

// What the account said, in order: "changed", "extended", "premium True".
class PremiumRecorder : public platform::Object {
    HF_TYPE_BODY(PremiumRecorder)
public:
    std::vector<std::string> heard;
    // Takes every bool condition on the bus without looking at its name, and the value arrives as
    // text, "True" or "False".
    void OnState(const game::BoolConditionData& e) { heard.push_back("premium " + e.Value()); }
    // Hands over the list and leaves an empty one, so each call covers only the time since the
    // last.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};
HF_TYPE(PremiumRecorder, "Tests.Game.Premium.PremiumRecorder", HF_BASES(platform::Object))

class PremiumWorld : public gametest::CoreWorld {
protected:
    PremiumWorld() {
        Bus().Subscribe<game::BoolConditionData>(&recorder, &PremiumRecorder::OnState);
        auto& shop = platform::GameObject::Create("Shop");
        // The shop stays inactive until its lots and clock are set, so its components do not wake
        // half configured.
        shop.SetActive(false);
        lots = &shop.AddComponent<game::PurchaseLotsModel>();
        shop.AddComponent<game::PromoModel>();
        shop.AddComponent<game::GameControllersHost>();
        shop.AddComponent<game::PromotionController>();
        purchases = &shop.AddComponent<game::PurchaseController>();
        game::LotConfig lot;
        lot.LotId = kPremiumLot;
        lot.Category = "Best";
        lot.Currency = game::CurrencyType::Free;
        lot.PurchaseLimit = 1;
        lots->InjectBalance(std::vector<game::PurchaseOptionConfig>{});
        lots->InjectBalance(std::vector<game::LotConfig>{lot});
        lots->InjectBalance(std::vector<game::CategoryConfig>{{"Best", 0}});
        // Reads the clock anew at each call. While the trusted time is unknown the shop gets the
        // default date, whereas the account is given the empty value itself.
        purchases->SetClock([this] { return trusted.value_or(platform::DateTime()); });
        shop.SetActive(true);
        stats = &platform::GameObject::Create("Stats").AddComponent<game::StatusStatsProvider>();
        Step();
    }

    // The account woken over the saved record, started in the next frame.
    void StartAccount(game::PremiumAccountData saved = {}, std::vector<game::PremiumConfig> rows = Bonuses()) {
        auto& go = platform::GameObject::Create("Premium");
        go.SetActive(false);
        model = &go.AddComponent<game::PremiumAccountModel>();
        go.AddComponent<game::GameControllersHost>();
        account = &go.AddComponent<game::PremiumAccountController>();
        account->SetClock([this] { return trusted; });
        account->SetGameTime([this] { return seconds; });
        go.SetActive(true);
        // The record and the rows go in after the object is active but before its first frame, so
        // the account's start already sees them.
        model->InjectData(saved);
        model->InjectBalance(std::move(rows));
        account->Use(stats, purchases);
        account->SetPremiumLot(kPremiumLot);
        // Connected before the frame below, so signals sent during the start are recorded too.
        changed = account->Changed.Connect([this] { recorder.heard.push_back("changed"); });
        extended = account->Extended.Connect([this] { recorder.heard.push_back("extended"); });
        Step();
    }

    void StopAccount() {
        changed.Disconnect();
        extended.Disconnect();
        // The frame after this lets the destruction finish. Until the next StartAccount the
        // account and model pointers must not be used.
        platform::Destroy(account->GetGameObject());
        Step();
    }

    // Moves both clocks by the seconds and runs a frame.
    void Advance(double by) {
        // Both clocks move by the same amount before the frame runs. With no trusted time only the
        // game seconds advance.
        seconds += by;
        if (trusted) trusted = trusted->AddSeconds(by);
        Step();
    }

    void Grant(std::int32_t minutes) { Bus().Publish(game::AddPremiumEvent(minutes)); }
    float Bonus(const char* stat) { return stats->GetStat(stat).Value; }
    std::int32_t LotCount() { return purchases->GetLot(kPremiumLot)->Data().PurchaseCount; }

    // Tests write their expected dates out from this moment, so changing it breaks them.
    std::optional<platform::DateTime> trusted = platform::DateTime(2027, 1, 2, 10, 0, 0, platform::DateTimeKind::Utc);
    double seconds = 100;
    PremiumRecorder recorder;
    game::PurchaseLotsModel* lots = nullptr;
    game::PurchaseController* purchases = nullptr;
    game::StatusStatsProvider* stats = nullptr;
    game::PremiumAccountModel* model = nullptr;
    game::PremiumAccountController* account = nullptr;
    // One pair of connections serves one account, so stop the running account before starting
    // another.
    platform::Connection changed;
    platform::Connection extended;
};

} // namespace premiumtest
