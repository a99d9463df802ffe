// Condition events: every table code with its value kind and text form, the
// delivery to listeners of all conditions and of one kind, and the records
// that compute their values.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/ConditionEvents.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Object.h"

namespace gametest {

// Keeps the latest value per code, as the offers do, and what each kind saw.
class ConditionListener : public platform::Object {
    HF_TYPE_BODY(ConditionListener)
public:
    // A later record of the same code overwrites the earlier one. A code that was never heard has
    // no entry, so at() throws for it and count() gives 0.
    std::map<game::ConditionType, game::ConditionValue> latest;
    // Filled in the order of delivery and only from the subscription to FoodCondition itself, so a
    // record of another kind that arrived here would show as an extra number.
    std::vector<float> food;
    // Takes the interface, so one subscription serves every condition; the code and the value are
    // read through virtual calls without knowing the record's class.
    void OnCondition(const game::IConditionEventData& event) { latest[event.Type()] = event.ConditionData(); }
    void OnFood(const game::FoodCondition& event) { food.push_back(event.Value()); }
};
HF_TYPE(ConditionListener, "Tests.Game.ConditionListener", HF_BASES(platform::Object))

namespace {

using game::ConditionType;
using Kind = std::size_t;  // the variant index: 0 int32, 1 float, 2 int64, 3 bool, 4 text
// These must match the order of the alternatives in ConditionValue. If one is inserted or moved
// there, the numbers shift and the table below compares against the wrong kind.
constexpr Kind kInt = 0, kFloat = 1, kLong = 2, kBool = 3, kText = 4;

// The records have different classes, so a row holds a function that builds its record instead of
// the record itself. The result is handed out as a pointer to the common interface.
struct RecordCase {
    const char* name;
    std::function<std::unique_ptr<game::IConditionEventData>()> make;
    int code;
    Kind kind;
    std::string text;
};

// R is named by the caller and V is deduced from the argument, which is why the rows spell out
// std::int32_t or std::string. The lambda keeps its own copy of the value, so the row does not
// depend on the argument's lifetime.
template <class R, class V>
std::function<std::unique_ptr<game::IConditionEventData>()> Make(V value) {
    return [value] { return std::make_unique<R>(value); };
}

TEST(ConditionEvents, EveryRecordCarriesItsCodeAndValueKind) {
    using namespace game;
    // Several rows guard an edge of the text form. Floats lose trailing zeros, 37.0 giving 37, and
    // 4.99 stays 4.99 despite its inexact float value. Bools read True and False with capitals,
    // and 5000000000 does not fit in 32 bits. Fog, deaths and premium carry text even where it
    // looks like a number or a bool. Energy reports its first argument, the new value 30, not the
    // change of -20. Quest priorities 1, 2 and 3 map to 23, 32 and 33, which are not consecutive.
    const RecordCase cases[] = {
        {"level", Make<LevelCondition>(std::int32_t{7}), 1, kInt, "7"},
        {"location", Make<LocationCondition>(std::string("Suburbs")), 2, kText, "Suburbs"},
        {"sessions", Make<SessionsNumberCondition>(std::int32_t{3}), 3, kInt, "3"},
        {"food", Make<FoodCondition>(37.0f), 4, kFloat, "37"},
        {"water", Make<WaterCondition>(12.5f), 5, kFloat, "12.5"},
        {"health", Make<HealthCondition>(99.25f), 6, kFloat, "99.25"},
        {"payments", Make<UserPaymentCondition>(std::int32_t{2}), 7, kInt, "2"},
        {"craft value", Make<CraftValueCondition>(std::int32_t{140}), 8, kInt, "140"},
        {"paid", Make<PaymentQuantityCondition>(4.99f), 9, kFloat, "4.99"},
        {"food or water", Make<FoodOrWaterCondition>(0.5f), 10, kFloat, "0.5"},
        {"revives", Make<ResurrectionDroneCountCondition>(std::int32_t{4}), 11, kInt, "4"},
        {"energy", [] { return std::make_unique<EnergyChangedCondition>(30.0f, -20.0f, "Cheat"); }, 12, kFloat, "30"},
        {"bag put on", Make<IsBagEquippedCondition>(std::string("Backpack")), 13, kText, "Backpack"},
        {"session time", Make<SessionTimeCondition>(std::int64_t{5'000'000'000}), 15, kLong, "5000000000"},
        {"horded", Make<HasBeenHordedCondition>(true), 16, kBool, "True"},
        {"raided", Make<HasBeenRaidedCondition>(true), 17, kBool, "True"},
        {"energy boost", Make<IsEnergyBoostActiveCondition>(true), 18, kBool, "True"},
        {"exp boost", Make<IsExpBoostActiveCondition>(true), 19, kBool, "True"},
        {"inventory full", Make<InventoryFullCondition>(false), 20, kBool, "False"},
        {"days registered", Make<DaySinceRegistrationCondition>(std::int32_t{9}), 21, kInt, "9"},
        {"spotted", Make<SpottedCountChangedEvent>(std::int32_t{2}), 22, kInt, "2"},
        {"quest 1", [] { return std::make_unique<QuestConditionEvent>(1, 900'000'000'001); }, 23, kLong, "900000000001"},
        {"location exit", Make<LocationExitCondition>(std::string("Home")), 24, kText, "Home"},
        {"fog", Make<EnterInFogCondition>(std::string("1")), 25, kText, "1"},
        {"deaths", Make<DeathCountConditionEvent>(std::string("3")), 26, kText, "3"},
        {"premium", Make<BoolConditionData>(std::string("False")), 27, kText, "False"},
        {"armory slots", Make<ArmoryEmptySlotsCondition>(std::int32_t{4}), 28, kInt, "4"},
        {"weapon", Make<WeaponEquippedCondition>(std::string("null")), 29, kText, "null"},
        {"offer", Make<OfferBoughtCondition>(std::int32_t{155}), 30, kInt, "155"},
        {"days no payment", Make<DaysNoPaymentsCondition>(std::int32_t{0}), 31, kInt, "0"},
        {"quest 2", [] { return std::make_unique<QuestConditionEvent>(2, 5); }, 32, kLong, "5"},
        {"quest 3", [] { return std::make_unique<QuestConditionEvent>(3, 6); }, 33, kLong, "6"},
    };
    for (const auto& c : cases) {
        // Adds the row's name to a failure message, since the checks below are the same code for
        // each row.
        SCOPED_TRACE(c.name);
        const auto record = c.make();
        EXPECT_EQ(static_cast<int>(record->Type()), c.code);
        // The kind is checked apart from the text because two kinds can print alike: a 7 stored as
        // a float would also read as 7.
        EXPECT_EQ(record->ConditionData().index(), c.kind);
        EXPECT_EQ(game::ConditionValueText(record->ConditionData()), c.text);
    }
}

// Two things are pinned for each entry: the enum member has the listed number, and the list itself
// climbs by one with a single gap. The list must stay in ascending order for the second check to
// work.
TEST(ConditionEvents, TableCodesAreFixedWithNoZeroAndNoFourteen) {
    const std::vector<std::pair<ConditionType, int>> codes = {
        {ConditionType::Level, 1}, {ConditionType::Location, 2}, {ConditionType::SessionsNumber, 3},
        {ConditionType::Food, 4}, {ConditionType::Water, 5}, {ConditionType::Health, 6},
        {ConditionType::UserPayment, 7}, {ConditionType::CraftValue, 8}, {ConditionType::PaymentQuantity, 9},
        {ConditionType::FoodOrWater, 10}, {ConditionType::ResurrectionDroneCount, 11}, {ConditionType::Energy, 12},
        {ConditionType::IsBagEquipped, 13}, {ConditionType::SessionTime, 15}, {ConditionType::HasBeenHorded, 16},
        {ConditionType::HasBeenRaided, 17}, {ConditionType::IsEnergyBoostActive, 18},
        {ConditionType::IsExpBoostActive, 19}, {ConditionType::InventoryFull, 20},
        {ConditionType::DaySinceRegistration, 21}, {ConditionType::IsEnemyPursuePlayer, 22},
        {ConditionType::QuestActive1, 23}, {ConditionType::LocationExit, 24}, {ConditionType::EnterInFog, 25},
        {ConditionType::ResurrectionWithoutDrone, 26}, {ConditionType::PremiumState, 27},
        {ConditionType::ArmoryEmptySlots, 28}, {ConditionType::WeaponEquipped, 29}, {ConditionType::OfferBought, 30},
        {ConditionType::DaysNoPayments, 31}, {ConditionType::QuestActive2, 32}, {ConditionType::QuestActive3, 33},
        {ConditionType::DateCondition, 34}, {ConditionType::BundleName, 35},
    };
    int expected = 1;
    for (const auto& [type, code] : codes) {
        // After 13 the counter stands at 14 and is moved on to 15 before the comparison, so an
        // entry with code 14 would fail. The walk ends at 35.
        if (expected == 14) ++expected;
        EXPECT_EQ(static_cast<int>(type), code);
        EXPECT_EQ(code, expected);
        ++expected;
    }
}

TEST(ConditionEvents, ListenersOfAllConditionsAndOfOneKind) {
    framework::EventManager bus;
    ConditionListener listener;
    // The same listener subscribes twice, by interface and by class, so the one food record below
    // must arrive through both routes while water, location and quest arrive only through the
    // first.
    bus.Subscribe<game::IConditionEventData>(&listener, &ConditionListener::OnCondition);
    bus.Subscribe<game::FoodCondition>(&listener, &ConditionListener::OnFood);
    bus.Publish(game::FoodCondition(40.0f));
    bus.Publish(game::WaterCondition(10.0f));
    bus.Publish(game::LocationCondition("CKS"));
    bus.Publish(game::QuestConditionEvent(2, 77));
    EXPECT_EQ(listener.food, (std::vector<float>{40.0f}));
    // std::get throws if the variant holds another alternative, so these lines check the kind of
    // each delivered value as well as its content.
    EXPECT_EQ(std::get<float>(listener.latest.at(ConditionType::Food)), 40.0f);
    EXPECT_EQ(std::get<float>(listener.latest.at(ConditionType::Water)), 10.0f);
    EXPECT_EQ(std::get<std::string>(listener.latest.at(ConditionType::Location)), "CKS");
    // Priority 2 decides the code the record is stored under, and 77 is its value.
    EXPECT_EQ(std::get<std::int64_t>(listener.latest.at(ConditionType::QuestActive2)), 77);
}

// The craft value stays a number whatever the equipment reports: the bag's name
// travels under a code of its own.
TEST(ConditionEvents, BagNameNeverBecomesTheCraftValue) {
    framework::EventManager bus;
    ConditionListener offers;
    bus.Subscribe<game::IConditionEventData>(&offers, &ConditionListener::OnCondition);
    // The craft value goes first and the bag records follow, so a bag name sent under the same
    // code would replace the 250. The std::get for an int32 below would then throw instead of
    // finding a number.
    bus.Publish(game::CraftValueCondition(250));
    bus.Publish(game::EquippedBagCondition(""));
    bus.Publish(game::IsBagEquippedCondition("Backpack"));
    // The bag's code was first filled with the empty name; this later record must replace it,
    // which the check for Backpack shows.
    bus.Publish(game::EquippedBagCondition("Backpack"));
    EXPECT_EQ(std::get<std::int32_t>(offers.latest.at(ConditionType::CraftValue)), 250);
    EXPECT_EQ(std::get<std::string>(offers.latest.at(ConditionType::EquippedBag)), "Backpack");
    EXPECT_NE(static_cast<int>(ConditionType::EquippedBag), 8);
    // Nothing here was published under these two codes, so an entry would mean that a bag record
    // had used one of them.
    EXPECT_FALSE(offers.latest.count(ConditionType::DateCondition));
    EXPECT_FALSE(offers.latest.count(ConditionType::BundleName));
}

// Change is a size without a sign, and the direction is kept in ChangeType. From 50 to 30 gives
// Spent and 20, not -20. No change at all counts as Earned with 0. Of the sources listed, only
// Regeneration is marked to be ignored, whichever way the energy moved.
TEST(ConditionEvents, EnergyChangeDescribesItselfForTheAnalytics) {
    struct Case {
        float from, to;
        const char* source;
        game::CurrencyChangeType type;
        std::int64_t change;
        bool ignore;
    };
    const Case cases[] = {
        {50, 30, "Regeneration", game::CurrencyChangeType::Spent, 20, true},
        {30, 50, "Regeneration", game::CurrencyChangeType::Earned, 20, true},
        {10, 200, "Shop_155", game::CurrencyChangeType::Earned, 190, false},
        {40, 40, "Cheat", game::CurrencyChangeType::Earned, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " " + std::to_string(c.from) + "->" + std::to_string(c.to));
        // The record takes the new value and the signed difference, and has to work out the
        // previous value from them: for the first row 30 and -20 give 50.
        const game::EnergyChangedCondition event(c.to, c.to - c.from, c.source);
        EXPECT_EQ(event.Value(), c.to);
        EXPECT_EQ(event.PreviousValue(), static_cast<std::int64_t>(c.from));
        EXPECT_EQ(event.Total(), static_cast<std::int64_t>(c.to));
        EXPECT_EQ(event.ChangeType(), c.type);
        EXPECT_EQ(event.Change(), c.change);
        EXPECT_EQ(event.Ignore(), c.ignore);
        EXPECT_EQ(event.Name(), "Energy");
        EXPECT_EQ(event.Source(), c.source);
    }
}

TEST(ConditionEvents, LocationIsATutorialTriggerAndQuestPriorityIsChecked) {
    const game::LocationCondition location("HomeLocation");
    // Read through the trigger interface on purpose, as a tutorial would hold it. The reference
    // does not own the record, so location has to outlive it.
    const game::ITriggerEvent& trigger = location;
    EXPECT_EQ(trigger.TriggerName(), "current_location");
    EXPECT_EQ(trigger.TriggerValue(), "HomeLocation");
    // Valid priorities are 1 to 3, so 0 and 4 are the nearest values outside the range on either
    // side. The record refuses them on construction, before any code could be derived from them.
    EXPECT_THROW(game::QuestConditionEvent(0, 1), platform::ArgumentError);
    EXPECT_THROW(game::QuestConditionEvent(4, 1), platform::ArgumentError);
}

} // namespace
} // namespace gametest
