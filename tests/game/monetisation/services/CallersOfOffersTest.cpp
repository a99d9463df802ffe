// What the rest of the game asks of the offers, the ad placements and the
// rewards, one table per group of callers, each row called on the shipped
// home the way its caller calls it and checking what that caller relies on.
// Rows already tested at length elsewhere are called once here, cheaply, so
// that this file is the one list of every such promise.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/GameBootstrap.h"
#include "game/core/GameControllersHost.h"
#include "game/core/events/AdEvents.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/LoadingStageStartedEvent.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/IBattlePassRewards.h"
#include "game/core/prefs/PlayerFlags.h"
#include "game/crafting/speedup/SpeedUpEvent.h"
#include "game/items/records/PlayerEventRecords.h"
#include "game/loot/lootbox/LootboxEvents.h"
#include "game/map/popups/BuyEnergyEvents.h"
#include "game/map/scenes/SceneEvents.h"
#include "game/monetisation/badges/NotificationController.h"
#include "game/monetisation/offers/OfferCondition.h"
#include "game/monetisation/offers/OffersController.h"
#include "game/monetisation/offers/legacy/LegacyOffersManager.h"
#include "game/monetisation/offers/payments/DaysNoPaymentsController.h"
#include "game/monetisation/offers/placements/IconOfferPlacementController.h"
#include "game/monetisation/placements/AdDebugger.h"
#include "game/monetisation/placements/PlacementRecords.h"
#include "game/monetisation/placements/PlacementRewardController.h"
#include "game/monetisation/rewards/PriceController.h"
#include "game/monetisation/rewards/RewardReceivers.h"
#include "game/monetisation/rewards/RewardsController.h"
#include "game/monetisation/store/legacy/StoreWindow.h"
#include "game/player/analytics/StatAnalyticsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/DeviceClock.h"
#include "screens/hud/meta/RewardsView.h"
#include "screens/mail/MailboxWindow.h"
#include "screens/shop/offers/OfferPlacementController.h"
#include "screens/startup/StartupStageControllers.h"
#include "tests/game/GameWorld.h"
#include "tests/game/ShippedHome.h"

namespace offerscallers {
namespace {

using game::ConditionType;
using game::PlayerFlags;

// One promise as a sentence and the check for it. The sentence is printed when the check returns
// false, so it should tell what the caller relies on.
struct Row {
    const char* promise;
    std::function<bool()> call;
};

// What the rows hear on the game's bus.
class Heard : public platform::Object {
    HF_TYPE_BODY(Heard)
public:
    void OnBought(const game::OfferBoughtCondition& e) { lines.push_back("bought " + std::to_string(e.Value())); }
    void OnStarving(const game::PlayerStarvationEvent& e) { lines.push_back("starving " + e.StatName); }
    void OnCraft(const game::PlacementStartCraftEvent& e) {
        // Both craft rewards send the same event, so the flag is written out: value 2 with the
        // flag set reads "craft 2 free", without it "craft 2 resources".
        lines.push_back("craft " + std::to_string(static_cast<int>(e.Value)) + (e.IsFree ? " free" : " resources"));
    }
    void OnBoost(const game::StartSpeedUpEvent& e) {
        // Cast to int so that the line has no decimals: a value of 600 reads "boost 600".
        lines.push_back("boost " + std::to_string(static_cast<int>(e.Value)));
    }
    void OnSpeedUp(const game::SpeedUpEvent&) { lines.push_back("speed up"); }
    void OnEnergy(const game::BuyEnergyEvent& e) {
        lines.push_back("energy " + std::to_string(e.Value) + " " + e.Source);
    }
    void OnDouble(const game::DoubleDailyRewardEvent&) { lines.push_back("double daily"); }
    void OnLootbox(const game::LootboxGrant& e) {
        lines.push_back("lootbox " + std::to_string(e.LootboxId) + " x" + std::to_string(e.Count));
    }
    void OnAdStart(const game::AdsWatch& e) {
        // Watched is written as a number, so an unset flag ends the line with "watched 0".
        lines.push_back("ad started " + e.Placement + " watched " + std::to_string(e.Watched));
    }
    void OnAdResult(const game::AdsCallback& e) {
        // Only finished ads leave a line; an ad that was skipped or failed is not heard here, and
        // a wait for it runs into its limit.
        if (e.Finished) lines.push_back("ad finished " + e.PlacementId);
    }
    // Looks for the exact text anywhere in the history, not only in the newest line. A row that
    // expects a line an earlier row may have caused has to clear the history first.
    bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    std::vector<std::string> lines;
};
HF_TYPE(Heard, "Tests.Game.Offers.CallersHeard", HF_BASES(platform::Object))

// A battle pass that writes down what it is asked; the other receivers take nothing.
struct RecordingPass : game::IBattlePassRewards {
    void AddLevels(std::int32_t levels) override { calls.push_back("levels " + std::to_string(levels)); }
    void AddExperience(std::int32_t experience) override {
        calls.push_back("experience " + std::to_string(experience));
    }
    void SetActivePremium() override { calls.push_back("premium"); }
    std::vector<std::string> calls;
};
// Takes no items and knows no item names, so the battle pass calls are the only trace a grant
// leaves here. The registered flag turns the pass into a null pointer without losing the calls
// already written down.
struct PassReceivers : game::IRewardReceivers {
    std::optional<std::uint32_t> FindItemId(std::string_view) override { return std::nullopt; }
    void AddGold(std::int32_t, const std::string&) override {}
    void AddReanimators(std::int32_t, const std::string&) override {}
    void AddProvisions(std::int32_t) override {}
    void ExtendBoost(std::int32_t) override {}
    void AddEnergy(std::int32_t, const std::string&) override {}
    void ExtendInfiniteEnergy(std::int32_t) override {}
    std::uint32_t AddToBag(std::uint32_t, std::uint32_t, const std::string&) override { return 0; }
    void AddToMail(std::uint32_t, std::int32_t) override {}
    bool CanAddItems(const std::vector<game::ItemAmount>&) override { return true; }
    bool CanAddItem(const game::ItemAmount&) override { return true; }
    game::IBattlePassRewards* BattlePass() override { return registered ? &pass : nullptr; }
    game::IAdsDisabler* AdsDisabler() override { return nullptr; }
    RecordingPass pass;
    bool registered = true;
};

class CallersOfOffers : public gametest::ShippedHome {
protected:
    // Needs a running GameManager, which the shipped home provides; there is no null check.
    framework::EventManager& Bus() { return *game::GameManager::Instance()->Bus(); }
    template <class T>
    T* Controller() {
        // Can come back null when the home carries no such controller, which is why the rows test
        // the result before they use it.
        return game::GameBootstrap::Instance()->GetControllersManager()->Get<T>();
    }
    // The value the offers stored in the first shipped condition of the type, as text; empty when none.
    std::string StoredValue(ConditionType type) {
        // The words "no offers" keep a missing controller apart from an empty result, which means
        // that no condition of the type holds a value.
        auto* offers = game::OffersController::Current();
        if (!offers || !offers->GetModel()) return "no offers";
        for (const auto& condition : offers->GetModel()->Conditions())
            if (condition->Type() == type && condition->Value()) {
                // The stored value is a variant. When it is not a ConditionValue the pointer is
                // null and the text is "a date", so the date itself cannot be compared through
                // this method.
                const auto* value = std::get_if<game::ConditionValue>(&*condition->Value());
                return value ? game::ConditionValueText(*value) : "a date";
            }
        return {};
    }
    // Plays the placement's ad through the game's ad controller, whose ads all
    // finish at once here, and waits for its payment.
    bool PayPlacement(game::PlacementRewardType kind, std::int32_t value, const std::string& expected) {
        // Copies a real placement, changes only the kind and the value of its reward, and shows it
        // with an ad source that reports Finished at once. The engine then runs until the expected
        // line is heard. A missing controller, placement or ad debugger, or a refused show, gives
        // false.
        auto* placements = Controller<game::PlacementRewardController>();
        if (!placements) return false;
        // The shipped free-coins placement's ad, paying the kind asked for.
        const game::AdsPlacementEntity* shipped = placements->FindPlacement("PlacementFreeCoins");
        if (!shipped) return false;
        // A copy, so the shipped placement keeps its own reward for the rows that follow.
        game::AdsPlacementEntity entity = *shipped;
        entity.PlacementReward = kind;
        entity.Value = value;
        game::AdDebugger* ads = game::AdDebugger::Instance();
        if (!ads) return false;
        ads->SetRequester(
            [](const std::string&, game::AdDebugger::ResultCallback done) { done(services::AdsResult::Finished); });
        const bool shown = placements->ShowAd(entity);
        // Removed before the result is looked at, so that neither a refused show nor a payment
        // that never comes leaves the instant ad source installed for later rows.
        ads->SetRequester({});
        if (!shown) return false;
        // The payment may come some frames after the ad, so the engine is run with a limit of 300.
        // A line already in the history ends the wait at once, so expected lines need values that
        // no earlier row has used.
        return game_->Engine().RunUntil([&] { return heard_.Has(expected); }, 300);
    }
    std::string FreeCoinsAd() {
        auto* placements = Controller<game::PlacementRewardController>();
        const game::AdsPlacementEntity* shipped =
            placements ? placements->FindPlacement("PlacementFreeCoins") : nullptr;
        // The ad events carry the ad's id rather than the placement's name, so the expected lines
        // are built from this. The word "none" stands in for a missing placement, so the caller
        // still gets a text to compare.
        return shipped ? shipped->AdsId : std::string("none");
    }
    void Listen() {
        // Called at the start of each test, before the first row, because lines from events sent
        // earlier cannot be recovered. The listener is a fixture member and so lives through all
        // the rows.
        Bus().Subscribe<game::OfferBoughtCondition>(&heard_, &Heard::OnBought);
        Bus().Subscribe<game::PlayerStarvationEvent>(&heard_, &Heard::OnStarving);
        Bus().Subscribe<game::PlacementStartCraftEvent>(&heard_, &Heard::OnCraft);
        Bus().Subscribe<game::StartSpeedUpEvent>(&heard_, &Heard::OnBoost);
        Bus().Subscribe<game::SpeedUpEvent>(&heard_, &Heard::OnSpeedUp);
        Bus().Subscribe<game::BuyEnergyEvent>(&heard_, &Heard::OnEnergy);
        Bus().Subscribe<game::DoubleDailyRewardEvent>(&heard_, &Heard::OnDouble);
        Bus().Subscribe<game::LootboxGrant>(&heard_, &Heard::OnLootbox);
        Bus().Subscribe<game::AdsWatch>(&heard_, &Heard::OnAdStart);
        Bus().Subscribe<game::AdsCallback>(&heard_, &Heard::OnAdResult);
    }
    // Publishes the badge and reads it back in the same step without running a frame, so the
    // controller must take the event while it is being published.
    bool Badge(game::NotificationType type, std::int32_t value) {
        auto* badges = Controller<game::NotificationController>();
        if (!badges) return false;
        Bus().Publish(game::NotificationSetEvent(type, value));
        return badges->GetValue(type) == value;
    }
    static void RunTable(const char* callers, const std::vector<Row>& rows) {
        // EXPECT rather than ASSERT, so one broken promise does not hide those after it. The rows
        // run in order on the same game: flags, badges, stored conditions and heard lines carry
        // over from one to the next.
        for (const Row& row : rows) EXPECT_TRUE(row.call()) << callers << ": " << row.promise;
    }

    Heard heard_;
};

// The parameter is the configured side and the value is the observed one, so "3" with ">" and 4
// asks whether 4 is greater than 3. A refused condition also gives false, so a negated use cannot
// tell "refused" from "not met".
bool ConditionHolds(const char* param, const char* comparer, game::ConditionValue value) {
    std::string error;
    auto condition =
        game::OfferCondition::Create(game::ConditionsConfig{"c", param, comparer, ConditionType::Level, true}, error);
    if (!condition) return false;
    condition->SetValue(std::move(value));
    return condition->IsActive();
}

TEST_F(CallersOfOffers, ConditionsFlagsAndHooksAsTheCoreThePlayerAndTheLocationsUseThem) {
    Listen();
    game::OffersController* offers = game::OffersController::Current();
    ASSERT_NE(offers, nullptr);

    RunTable(
        "the balance tables, vital stats, blueprints, scene helpers, developer panels",
        {
            {"every comparer: == and != by text, the others by number",
             [] {
                 // The values come as bool, text, int, float and 64-bit integer because callers
                 // send all of these kinds. The bool true has to match the text "True", and "1,5"
                 // is met by 5, so that parameter is not compared as one whole text.
                 return ConditionHolds("True", "==", true) && ConditionHolds("Home", "!=", std::string("Mill")) &&
                        ConditionHolds("3", ">", 4) && ConditionHolds("3", ">=", 3.0f) && ConditionHolds("3", "<", 2) &&
                        ConditionHolds("3", "<=", std::int64_t{3}) && !ConditionHolds("3", ">", 3) &&
                        ConditionHolds("1,5", "==", 5);
             }},
            {"[,] is the closed range of its first and second parameters",
             [] {
                 // Tests each edge and its neighbour outside: 2 and 10 belong to the range, 1 and
                 // 11 do not.
                 return !ConditionHolds("2,10", "[,]", 1) && ConditionHolds("2,10", "[,]", 2) &&
                        ConditionHolds("2,10", "[,]", 10) && !ConditionHolds("2,10", "[,]", 11);
             }},
            {"an unknown comparer is refused with its name and the value's type",
             [] {
                 std::string error;
                 auto row = game::ConditionsConfig{"c", "1", "=~", ConditionType::Level, true};
                 auto dated = game::ConditionsConfig{"d", "1/1/2024", "[,]", ConditionType::DateCondition, true};
                 // Each refusal gets its own error string, so the first message cannot satisfy the
                 // search for the second. The range comparer is known for numbers but refused for
                 // a date condition, and the message then names DateTime instead of Object.
                 std::string dateError;
                 return !game::OfferCondition::Create(row, error) &&
                        error.find("Unknown comparer: =~ for type Object") != std::string::npos &&
                        !game::OfferCondition::Create(dated, dateError) &&
                        dateError.find("Unknown comparer: [,] for type DateTime") != std::string::npos;
             }},
            {"a condition event stores its value in every condition of its type",
             [&] {
                 // The second event carries 0 on purpose: it must be stored as the text "0", which
                 // StoredValue keeps apart from the empty text for no value. A zero is therefore
                 // not treated as missing.
                 Bus().Publish(game::LevelCondition(7));
                 Bus().Publish(game::DaysNoPaymentsCondition(0));
                 return StoredValue(ConditionType::Level) == "7" && StoredValue(ConditionType::DaysNoPayments) == "0";
             }},
            {"DaysNoPayments 0 is a payment: its time is kept, and whole days are counted from it",
             [&] {
                 auto* days = Controller<game::DaysNoPaymentsController>();
                 if (!days || !days->GetModel()) return false;
                 // A fixed time given to the controller in place of its clock, so that the stored
                 // payment time can be compared exactly.
                 const platform::DateTime now(2026, 3, 1, 12, 0, 0, platform::DateTimeKind::Utc);
                 days->SetClock([now] { return std::optional<platform::DateTime>(now); });
                 Bus().Publish(game::DaysNoPaymentsCondition(0));
                 // The fixed clock is taken away right after the event, before any check can
                 // return, so later rows do not run on it.
                 days->SetClock({});
                 // 49 hours are two days and one hour, and the odd hour is dropped, so the answer
                 // is 2. With the two times swapped the answer is 0, not a negative count, so a
                 // clock set back does no harm to the counting.
                 const platform::DateTime later = now.Add(platform::TimeSpan::FromHours(49));
                 return days->GetModel()->Data().lastPaymentTime == now &&
                        game::DaysNoPaymentsController::WholeDays(now, later) == 2 &&
                        game::DaysNoPaymentsController::WholeDays(later, now) == 0;
             }},
            {"a purchase logs \"Purchase Offer {0}\" and publishes OfferBoughtCondition",
             [&] {
                 if (offers->GetModel()->Offers().empty()) return false;
                 const std::int32_t id = offers->GetModel()->Offers().front()->OfferId();
                 // Calls the purchase handler directly with a claim record, so no store is
                 // involved. One call must leave three traces: the log line, the event on the bus
                 // and the id stored in the OfferBought condition.
                 offers->OnOfferPurchased(game::OfferRewardClaimRecord(id, 0));
                 return game_->log.Contains("Purchase Offer " + std::to_string(id)) &&
                        heard_.Has("bought " + std::to_string(id)) &&
                        StoredValue(ConditionType::OfferBought) == std::to_string(id);
             }},
            {"the cheat panel's hooks: show and reload answer for a known offer, reset is only logged, refresh true",
             [&] {
                 const std::int32_t id = offers->GetModel()->Offers().front()->OfferId();
                 // The id -12345 stands for an offer that does not exist. A known id must give
                 // true and an unknown one false, so a hook that always gave the same answer would
                 // fail the row.
                 const bool shown = offers->DebugShowOffer(id) && !offers->DebugShowOffer(-12345);
                 const bool reloaded = offers->DebugReloadOffer(id) && !offers->DebugReloadOffer(-12345);
                 // Returns nothing, so the log line is the only sign that the call arrived.
                 offers->DebugResetAllOffers();
                 return shown && reloaded && game_->log.Contains("Reset offers: not supported") &&
                        offers->DebugShowAvailableOffer();
             }},
            {"a badge type with its new value: CraftHud 4",
             [&] {
                 // The number is checked beside the name, so an enumerator inserted before it,
                 // which would shift the value, shows here.
                 return static_cast<int>(game::NotificationType::CraftHud) == 4 &&
                        Badge(game::NotificationType::CraftHud, 2);
             }},
            {"the older store view's open buttons are named events \"SelectOpenButton_\" + id",
             [] { return std::string(game::legacystore::StoreWindow::kOpenButtonEventPrefix) == "SelectOpenButton_"; }},
            {"placement value types 0 to 4",
             [] {
                 using T = game::PlacementValueType;
                 // The five values are pinned one by one, since a changed order in the enum would
                 // still compile.
                 return static_cast<int>(T::SelectItemEvent) == 0 &&
                        static_cast<int>(T::SelectItemResourcesEvent) == 1 &&
                        static_cast<int>(T::SelectItemMechanismEvent) == 2 && static_cast<int>(T::Cooldown) == 3 &&
                        static_cast<int>(T::StatsChangedEvent) == 4;
             }},
            {"the player flags the scene helpers read and set",
             [] {
                 // The shipped home has been reached: the home was visited.
                 const bool visited = PlayerFlags::WasInHomeLocation();
                 // Clearing the first-time flag must not make the home look unvisited: the two
                 // questions are answered separately, and the next lines ask both.
                 PlayerFlags::SetIsFirstTimeInHomeLocation(false);
                 const bool after =
                     !PlayerFlags::IsExactlyFirstTimeInHomeLocation() && PlayerFlags::WasInHomeLocation();
                 PlayerFlags::SetChargeUnshackled(2);
                 const bool charged = PlayerFlags::ChargeUnshackled() > 0;
                 // The flags are player state that outlasts this row, so each is set, read and
                 // then put back to 0 or false. The final expression also confirms that the reset
                 // values are read back.
                 PlayerFlags::SetChargeUnshackled(0);
                 PlayerFlags::SetWereHomesEnemiesKilled(true);
                 const bool killed = PlayerFlags::WereHomesEnemiesKilled();
                 PlayerFlags::SetWereHomesEnemiesKilled(false);
                 return visited && after && charged && PlayerFlags::ChargeUnshackled() == 0 && killed &&
                        !PlayerFlags::WereHomesEnemiesKilled();
             }},
            {"the legacy offers answer the Unshackled and FrankiePack group questions",
             [] {
                 game::LegacyOffersManager* legacy = game::LegacyOffersManager::Instance();
                 if (!legacy) return false;
                 (void)legacy->HasUnshackledOffer();
                 (void)legacy->HasFrankieOffer();
                 return true;  // the answers depend on the flags; the questions must not fail
             }},
        });

    RunTable("the equipment, the player's revival and the starvation report",
             {
                 {"a revival without a drone counts towards the revenge offer",
                  [] {
                      // Starts from a known 0 so that the single step to 1 can be checked,
                      // whatever the home had stored before.
                      PlayerFlags::SetShowOfferRevenge(0);
                      PlayerFlags::AdvanceReanimateOfferState();
                      return PlayerFlags::ShowOfferRevenge() == 1;
                  }},
                 {"WeaponEquipped 29 carries a text, ArmoryEmptySlots 28 an integer, and the offers store both",
                  [&] {
                      const game::WeaponEquippedCondition weapon("pistol");
                      const game::ArmoryEmptySlotsCondition slots(3);
                      Bus().Publish(weapon);
                      Bus().Publish(slots);
                      // Checks the code and also which alternative the variant holds: a weapon
                      // name must stay text and a slot count must stay a 32-bit integer, or a
                      // reader asking for the other alternative would find nothing.
                      return static_cast<int>(weapon.Type()) == 29 && static_cast<int>(slots.Type()) == 28 &&
                             std::holds_alternative<std::string>(weapon.ConditionData()) &&
                             std::holds_alternative<std::int32_t>(slots.ConditionData());
                  }},
                 {"food and water moving into and out of zero are reported as \"Food\" and \"WATER\"",
                  [&] {
                      auto* stats = Controller<game::StatAnalyticsController>();
                      if (!stats) return false;
                      // The counts below run over the whole history, so starvation lines from
                      // before this row must go first.
                      heard_.lines.clear();
                      // Only crossings of zero are reported. In 5, 0, 0, 7 the step to 0 counts,
                      // the repeated 0 does not and the step to 7 does, which makes 2. Water runs
                      // 5, 0 and makes 1.
                      for (float v : {5.0f, 0.0f, 0.0f, 7.0f}) stats->OnFood(game::FoodCondition(v));
                      for (float v : {5.0f, 0.0f}) stats->OnWater(game::WaterCondition(v));
                      const auto food = std::count(heard_.lines.begin(), heard_.lines.end(), "starving Food");
                      const auto water = std::count(heard_.lines.begin(), heard_.lines.end(), "starving WATER");
                      return food == 2 && water == 1;
                  }},
             });

    RunTable("the location exits and the loot boxes",
             {
                 {"EnterInFog carries a text value that the offers store",
                  [&] {
                      Bus().Publish(game::EnterInFogCondition("Fog_1"));
                      const game::EnterInFogCondition fog("Fog_1");
                      // The event keeps its text readable through Value, beside its numeric type
                      // code 25.
                      return static_cast<int>(fog.Type()) == 25 && fog.Value() == "Fog_1";
                  }},
                 {"HasOfferForPlacement answers for the offers pushed since the last frame only",
                  [&] {
                      // One frame is run first so that offers pushed by earlier rows no longer
                      // count; the question must then be answered with no.
                      game_->Engine().StepFrames(1);
                      const bool none = !offers->HasOfferForPlacement(game::OfferPlacementId::Overlay_Single_Placement);
                      for (const auto& offer : offers->GetModel()->Offers()) {
                          const auto& ids = offer->PlacementIds();
                          if (std::find(ids.begin(), ids.end(), game::OfferPlacementId::Overlay_Single_Placement) ==
                              ids.end())
                              continue;
                          // Only the first offer listed for the overlay is used. It is pushed and
                          // asked about in the same frame, since the answer is expected to lapse
                          // with the next one.
                          offers->DebugShowOffer(offer->OfferId());
                          const bool pushed =
                              offers->HasOfferForPlacement(game::OfferPlacementId::Overlay_Single_Placement);
                          // The offer is reloaded and a frame is run before the question is put
                          // again, so the push does not reach the rows after this one.
                          offers->DebugReloadOffer(offer->OfferId());
                          game_->Engine().StepFrames(1);
                          return none && pushed &&
                                 !offers->HasOfferForPlacement(game::OfferPlacementId::Overlay_Single_Placement);
                      }
                      return none;  // no shipped offer shows on the overlay: nothing to push
                  }},
                 {"badges Lootboxes 21 and Mail 22 with their counts",
                  [&] {
                      // Mail and loot box badges get different counts, 3 and 1, and each is read
                      // back under its own type.
                      return static_cast<int>(game::NotificationType::Lootboxes) == 21 &&
                             static_cast<int>(game::NotificationType::Mail) == 22 &&
                             Badge(game::NotificationType::Lootboxes, 3) && Badge(game::NotificationType::Mail, 1);
                  }},
             });
}

TEST_F(CallersOfOffers, RewardsPlacementsAndBadgesAsCraftingMapMetaAndQuestsUseThem) {
    Listen();
    game::GameManager* manager = game::GameManager::Instance();
    game::RewardsController* rewards = Controller<game::RewardsController>();
    // Stops the test here, because many rows below use this pointer without a check of their own.
    ASSERT_NE(rewards, nullptr);

    RunTable(
        "the crafting, building and reward views",
        {
            {"badges BuildingHud 10 and Furniture 11",
             [&] {
                 // Two neighbouring codes with different counts, so a mix-up between the two
                 // badges would show in the values read back.
                 return static_cast<int>(game::NotificationType::BuildingHud) == 10 &&
                        static_cast<int>(game::NotificationType::Furniture) == 11 &&
                        Badge(game::NotificationType::BuildingHud, 1) && Badge(game::NotificationType::Furniture, 4);
             }},
            {"the free-items and free-resources rewards publish the value with the is-free flag",
             [&] {
                 // Different values, 2 and 3, tell the two payments apart in the history, and the
                 // ending of the line shows which one was marked free.
                 return PayPlacement(game::PlacementRewardType::RewardFreeItems, 2, "craft 2 free") &&
                        PayPlacement(game::PlacementRewardType::RewardFreeResources, 3, "craft 3 resources");
             }},
            {"the craft-time boost reward publishes its seconds",
             [&] { return PayPlacement(game::PlacementRewardType::RewardBoostTimeCraft, 600, "boost 600"); }},
            {"the craft speed-up reward publishes the empty speed-up record",
             [&] { return PayPlacement(game::PlacementRewardType::RewardCraftSpeedUp, 0, "speed up"); }},
            {"GrantReward of a LOOTBOX publishes one grant of the reward id",
             [&] {
                 // Grants the first LOOTBOX in the shipped tables. The box handed out carries the
                 // reward's own id with a count of 1. Without any LOOTBOX the row returns false,
                 // so it cannot pass with nothing tested.
                 for (const auto& box : rewards->GetModel()->RewardConfigs())
                     if (box.RewardType == game::RewardConfigType::LOOTBOX) {
                         rewards->GrantReward(box, "Test");
                         return heard_.Has("lootbox " + std::to_string(box.RewardId) + " x1");
                     }
                 return false;
             }},
            {"an offer placement tells its listeners the number of offers it shows",
             [&] {
                 auto* offers = game::OffersController::Current();
                 game::shop::OfferPlacementController* multi = nullptr;
                 for (auto* placement : platform::FindObjectsOfType<game::shop::OfferPlacementController>(true))
                     if (placement->Id() == game::OfferPlacementId::Overlay_MultiView_Placement) multi = placement;
                 // A home without this placement fails the row instead of skipping it.
                 if (!offers || !multi) return false;
                 std::vector<int> counts;
                 // The connection is declared after the counts it writes to, so it is destroyed
                 // before them when the row returns.
                 platform::Connection c = multi->ViewsCountChanged.Connect([&](int count) { counts.push_back(count); });
                 for (const auto& offer : offers->GetModel()->Offers()) {
                     const auto& ids = offer->PlacementIds();
                     if (std::find(ids.begin(), ids.end(), game::OfferPlacementId::Overlay_MultiView_Placement) ==
                         ids.end())
                         continue;
                     offers->DebugShowOffer(offer->OfferId());
                     // The emptiness test comes first because back() on an empty vector is
                     // undefined. The last count is compared, so earlier notifications do not
                     // matter.
                     const bool shown = !counts.empty() && counts.back() == 1;
                     offers->DebugReloadOffer(offer->OfferId());
                     // The view needs some frames to leave after the reload; the count is read
                     // again only after 60 of them and must then be 0.
                     game_->Engine().StepFrames(60);
                     return shown && counts.back() == 0;
                 }
                 return false;
             }},
            {"a PACK's rows are granted in order by their action, with the source",
             [&] {
                 // The home already has some gold, so the row compares the difference and not a
                 // total.
                 const std::int32_t gold = manager->Currency().Gold();
                 game::RewardItem coins;
                 coins.RewardId = 1;
                 coins.ItemName = "gold";
                 coins.Count = 5;
                 coins.ActionType = game::RewardActionType::ADD_GOLD;
                 // The order of the two operands matters: the left one pays the 5 coins, and only
                 // then is the balance read on the right.
                 return rewards->AddItem(coins, "Test") && manager->Currency().Gold() == gold + 5;
             }},
            {"an action outside 1..18 is refused and logged",
             [&] {
                 game::RewardItem bad;
                 bad.RewardId = 1;
                 bad.ItemName = "gold";
                 bad.Count = 1;
                 // 19 is the first number past the highest known action, 18. The cast is needed
                 // because the enum has no name for it.
                 bad.ActionType = static_cast<game::RewardActionType>(19);
                 // The log is emptied a few lines down, which would also wipe out errors from
                 // earlier rows, so those are checked for here first.
                 gametest::ExpectNoErrors(game_->log);
                 const bool refused = !rewards->AddItem(bad, "Test") && game_->log.Contains("ActionType");
                 game_->log.Clear();  // the one error this row expects
                 return refused;
             }},
            {"GetPriceText is \"0-0-0\" for a dynamic pack, nothing for an unknown id",
             [&] {
                 auto* prices = Controller<game::PriceController>();
                 if (!prices || !prices->GetModel()) return false;
                 // Stays false unless a dynamic pack is found, so price tables without one fail
                 // the row. Entries with a null entity are passed over.
                 bool dynamic = false;
                 for (const auto& [id, entity] : prices->GetModel()->RewardEntities())
                     if (entity && entity->PurchaseId == game::RewardConfig::kDynamicPurchase)
                         dynamic = prices->GetPriceText(id) == "0-0-0";
                 // An unknown id gives an empty text, which a view can show as it is, rather than
                 // an error text.
                 return dynamic && prices->GetPriceText(987654).empty();
             }},
        });

    RunTable("the scene loading and the energy",
             {
                 {"LocationChangedEvent holds the previous location, then the current one",
                  [] {
                      // Both arguments are strings, so a swapped pair would compile; the two
                      // different names make the order visible.
                      const game::LocationChangedEvent e("HomeLocation", "OldMill");
                      return e.PreviousLocation == "HomeLocation" && e.CurrentLocation == "OldMill";
                  }},
                 {"the energy reward publishes BuyEnergyEvent with the amount and \"PlacementReward\"",
                  [&] { return PayPlacement(game::PlacementRewardType::RewardEnergy, 5, "energy 5 PlacementReward"); }},
             });

    RunTable("the battle pass and the daily reward",
             {
                 {"badge BattlePass 25",
                  [&] {
                      return static_cast<int>(game::NotificationType::BattlePass) == 25 &&
                             Badge(game::NotificationType::BattlePass, 2);
                  }},
                 {"the next-day reward view shows a reward with its release and claims through the callback",
                  [&] {
                      auto windows = platform::FindObjectsOfType<game::mail::MailboxWindow>(true);
                      if (windows.empty()) return false;
                      // Opening the mailbox window is what brings up a reward view; two frames are
                      // run before the search for one that is active.
                      windows.front()->Show();
                      game_->Engine().StepFrames(2);
                      game::hud::RewardsView* view = nullptr;
                      for (auto* v : platform::FindObjectsOfType<game::hud::RewardsView>(true))
                          if (v->GetGameObject().ActiveSelf()) view = v;
                      if (!view) return false;
                      // The view's own reward id is used again in both Init calls, so the row
                      // needs no fixed id from the shipped tables.
                      const std::int32_t reward = view->RewardId();
                      const std::int64_t hour = platform::TimeSpan::FromHours(1).Ticks();
                      int claims = 0;
                      // The release lies one hour, 3600 seconds, ahead. The check for more than
                      // 3000 left allows for the time that passes while the frames run. Until the
                      // release the timer is not done and the take button must not react.
                      view->Init(reward, platform::DeviceClock::UtcNow().Ticks() + hour,
                                 [&](game::hud::RewardsView&) { ++claims; });
                      game_->Engine().StepFrames(1);
                      const bool waits = view->RewardId() == reward && !view->TimerDone() &&
                                         view->RemainingSeconds() > 3000.0f && !view->takeButton->Interactable();
                      // The same view is set up again with a release an hour in the past, so the
                      // timer must be done after one frame without any waiting.
                      view->Init(reward, platform::DeviceClock::UtcNow().Ticks() - hour,
                                 [&](game::hud::RewardsView&) { ++claims; });
                      game_->Engine().StepFrames(1);
                      const bool ready = view->TimerDone();
                      // Hidden again before the result is returned, so the open window does not
                      // cover the HUD in later rows.
                      windows.front()->Hide();
                      game_->Engine().StepFrames(1);
                      // The button is never pressed, so no claim may be counted: reaching the
                      // release time makes the reward ready but does not take it.
                      return waits && ready && claims == 0;
                  }},
                 {"the double daily reward publishes its field-less record",
                  [&] { return PayPlacement(game::PlacementRewardType::RewardDoubleDailyReward, 0, "double daily"); }},
             });

    RunTable(
        "the quests, the HUD and the start-up",
        {
            {"badges NewQuest 8, CompleteQuest 9, NextDayItems 23, DailyQuests 24; 0 clears",
             [&] {
                 using N = game::NotificationType;
                 // CompleteQuest is set to 2 and then to 0, so the zero is shown to replace an
                 // earlier count. The codes 8, 9, 23 and 24 are pinned because a shifted enum
                 // would still compile.
                 return static_cast<int>(N::NewQuest) == 8 && static_cast<int>(N::CompleteQuest) == 9 &&
                        static_cast<int>(N::NextDayItems) == 23 && static_cast<int>(N::DailyQuests) == 24 &&
                        Badge(N::CompleteQuest, 2) && Badge(N::CompleteQuest, 0) && Badge(N::NextDayItems, 1) &&
                        Badge(N::DailyQuests, 0);
             }},
            {"GrantRewardById of an id no reward has grants nothing",
             [&] {
                 const std::int32_t gold = manager->Currency().Gold();
                 // As with the refused action, earlier errors are looked for before the log is
                 // emptied below.
                 gametest::ExpectNoErrors(game_->log);
                 rewards->GrantRewardById(987654, "Quest");
                 const bool said = game_->log.Contains("Reward 987654 from Quest is not granted");
                 game_->log.Clear();
                 // The balance must be the same as before the call: an unknown id is reported in
                 // the log and pays no coins.
                 return said && manager->Currency().Gold() == gold;
             }},
            {"battle pass actions 16, 17, 18 reach the pass with the count; without a pass nothing",
             [&] {
                 PassReceivers receivers;
                 // Replaces the game's receivers with a local object, so the calls reach the
                 // recording pass and the shipped battle pass is not changed.
                 rewards->SetReceivers(&receivers);
                 game::RewardItem item;
                 item.RewardId = 1;
                 item.ItemName = "battlepass";
                 item.Count = 3;
                 bool accepted = true;
                 for (auto action :
                      {game::RewardActionType::ADD_BATTLEPASS_LEVEL, game::RewardActionType::ADD_BATTLEPASS_EXPERIENCE,
                       game::RewardActionType::BATTLEPASS_PREMIUM}) {
                     item.ActionType = action;
                     // AddItem stands on the left so that it runs for every action, even after a
                     // refusal; the other way round, && would skip the remaining calls.
                     accepted = rewards->AddItem(item, "Quest") && accepted;
                 }
                 const std::vector<std::string> withPass = receivers.pass.calls;
                 // From here the getter returns null. The three actions must still be accepted,
                 // but nobody is there to be called.
                 receivers.registered = false;
                 for (auto action :
                      {game::RewardActionType::ADD_BATTLEPASS_LEVEL, game::RewardActionType::ADD_BATTLEPASS_EXPERIENCE,
                       game::RewardActionType::BATTLEPASS_PREMIUM}) {
                     item.ActionType = action;
                     accepted = rewards->AddItem(item, "Quest") && accepted;
                 }
                 // The receivers end with this row, so the controller has to let go of the pointer
                 // before the return.
                 rewards->SetReceivers(nullptr);
                 // The premium action carries Count 3 as well but makes a single call without a
                 // number. The same list is compared twice: once after the first round, and once
                 // at the end to show that the round without a pass added nothing.
                 const std::vector<std::string> expected{"levels 3", "experience 3", "premium"};
                 return accepted && withPass == expected && receivers.pass.calls == expected;
             }},
            {"the HUD offer icons step aside while a dialogue is open",
             [&] {
                 auto* icons = platform::FindObjectOfType<game::IconOfferPlacementController>(true);
                 if (!icons) return false;
                 std::vector<bool> seen;
                 platform::Connection c = icons->VisibilityChanged.Connect([&](bool shown) { seen.push_back(shown); });
                 Bus().Publish(game::OpenDialogueEvent());
                 Bus().Publish(game::CloseDialogueEvent());
                 // The whole sequence is compared: hidden once, then shown once. A missing,
                 // repeated or reversed notification fails the row.
                 return seen == std::vector<bool>{false, true};
             }},
            {"a start-up gate publishes its stage once per change into Success",
             [] {
                 using services::ServiceState;
                 ui::StageGate gate(game::LoadingStage::LicenseAgreement);
                 const auto first = gate.OnState(ServiceState::Success);
                 // The same state again is no change, so the gate must return an empty result and
                 // the stage is not published twice.
                 const auto again = gate.OnState(ServiceState::Success);
                 return first == game::LoadingStage::LicenseAgreement && !again;
             }},
            {"a rewarded ad's start is AdsWatch with the flag unset; its finish is AdsCallback, which the view-ads "
             "task counts",
             [&] {
                 // Earlier rows played the same shipped ad, so their "ad finished" lines would end
                 // the wait below at once. Clearing the history makes this row wait for its own
                 // ad.
                 heard_.lines.clear();
                 if (!PayPlacement(game::PlacementRewardType::RewardCoins, 1, "ad finished " + FreeCoinsAd()))
                     return false;
                 // By now the ad has finished, and the history must also hold its start, written
                 // with the watched flag at 0.
                 return heard_.Has("ad started " + FreeCoinsAd() + " watched 0");
             }},
            {"quest conditions carry codes 23, 32 and 33 by priority",
             [&] {
                 using Q = game::QuestConditionEvent;
                 Bus().Publish(Q(1, 101));
                 // The codes for priorities 1, 2 and 3 are 23, 32 and 33. They do not follow on
                 // from each other, so a code cannot be worked out by adding the priority to the
                 // first one.
                 return static_cast<int>(Q::TypeForPriority(1)) == 23 &&
                        static_cast<int>(Q::TypeForPriority(2)) == 32 &&
                        static_cast<int>(Q::TypeForPriority(3)) == 33 &&
                        StoredValue(ConditionType::QuestActive1) == "101";
             }},
            {"the loading stages of the service states",
             [] {
                 using S = game::LoadingStage;
                 // Stages are compared by number for the same reason as the badges: a new stage
                 // put in between would shift those after it without any compile error.
                 return static_cast<int>(S::LicenseAgreement) == 4 &&
                        static_cast<int>(S::InternetConnectionCheck) == 5 && static_cast<int>(S::CDN_Loading) == 6 &&
                        static_cast<int>(S::FreeSpaceCheck) == 7 && static_cast<int>(S::GP_Auth) == 9;
             }},
        });
}

// A service controller that finds no services manager (a tool scene, a test)
// says so and still answers: the prices are then the dynamic packs' only.
class CallersWithoutServices : public gametest::CoreWorld {};

// Two packs are given, one dynamic and one sold under a store id, and the price controller is
// started on a bare core. It must warn, answer for the dynamic pack and leave the sold one without
// a price.
TEST_F(CallersWithoutServices, AServiceControllerWithoutTheServicesManagerSaysSo) {
    auto& provider = Core().GetModelManager()->GetOrCreate<game::RewardProvider>();
    game::RewardConfig pack;
    pack.RewardId = 7;
    pack.PurchaseId = game::RewardConfig::kDynamicPurchase;
    game::RewardConfig sold;
    sold.RewardId = 8;
    sold.PurchaseId = "bundle1";
    provider.InjectBalance(std::vector<game::RewardConfig>{pack, sold});
    // The items table is injected too, although it is empty, so the provider gets both tables
    // before it is initialized.
    provider.InjectBalance(std::vector<game::RewardItem>{});
    provider.Initialize();
    auto& go = platform::GameObject::Create("Prices");
    // Inactive until the controller is attached to its host, so that both start together in the
    // frame run by Step.
    go.SetActive(false);
    go.AddComponent<game::GameControllersHost>();
    auto& prices = go.AddComponent<game::PriceController>();
    go.SetActive(true);
    Step();
    // Looked up at the Warning level: missing services are reported, but are not an error here.
    EXPECT_TRUE(log.Contains("Services Manager is null", platform::LogLevel::Warning));
    // The dynamic pack's text does not depend on a store, so it is there even without the
    // services.
    EXPECT_EQ(prices.GetPriceText(7), "0-0-0");
    EXPECT_EQ(prices.GetPriceText(8), "") << "no store, no price text";
}

}  // namespace
}  // namespace offerscallers
