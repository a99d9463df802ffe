#pragma once
// Condition events: facts about the player and the session, each with a fixed
// condition type code and one value, published on the game core's bus. The
// offers subscribe to IConditionEventData and receive every record; a listener
// interested in one kind subscribes to its record class.
//
// The records are small immutable classes. Which code carries which value kind
// is part of the contract with the offer tables (see ConditionType.h).
#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "game/core/events/ConditionType.h"
#include "platform/runtime/TypeInfo.h"
#include "services/analytics/events/AccrualEvents.h"
#include "ui/events/ITriggerEvent.h"

namespace game {

class IConditionEventData : public virtual framework::IEvent {
public:
    virtual ConditionType Type() const = 0;
    virtual const ConditionValue& ConditionData() const = 0;
};
HF_TYPE(IConditionEventData, "Survival.Conditions.IConditionEventData", HF_BASES(framework::IEvent),
        .module = "Game")

// The accrual record and its kinds of change live with the analytics.
using CurrencyChangeType = services::CurrencyChangeType;
using ICurrencyChangeEvent = services::IAccrualEvent;

// The shared body of the records: a code fixed by the record class and the value.
template <ConditionType Code>
class ConditionRecord : public IConditionEventData {
public:
    static constexpr ConditionType kType = Code;
    ConditionType Type() const override { return Code; }
    const ConditionValue& ConditionData() const override { return value_; }

protected:
    explicit ConditionRecord(ConditionValue value) : value_(std::move(value)) {}

private:
    ConditionValue value_;
};

// One record class per published kind; V is the value's C++ type.
#define HF_CONDITION_RECORD(Name, Code, V, FullName)                                                     \
    class Name final : public ConditionRecord<ConditionType::Code> {                                 \
        HF_EVENT_BODY(Name)                                                                          \
        explicit Name(V value) : ConditionRecord(ConditionValue(std::in_place_type<V>, std::move(value))) {} \
        const V& Value() const { return std::get<V>(ConditionData()); }                              \
    };                                                                                               \
    HF_TYPE(Name, FullName, HF_BASES(IConditionEventData), .module = "Game")

HF_CONDITION_RECORD(LevelCondition, Level, std::int32_t, "Survival.Conditions.LevelCondition")
HF_CONDITION_RECORD(SessionsNumberCondition, SessionsNumber, std::int32_t, "Survival.Conditions.SessionsNumberCondition")
HF_CONDITION_RECORD(FoodCondition, Food, float, "Survival.Conditions.FoodCondition")
HF_CONDITION_RECORD(WaterCondition, Water, float, "Survival.Conditions.WaterCondition")
HF_CONDITION_RECORD(HealthCondition, Health, float, "Survival.Conditions.HealthCondition")
HF_CONDITION_RECORD(UserPaymentCondition, UserPayment, std::int32_t, "Survival.Conditions.UserPaymentCondition")
HF_CONDITION_RECORD(CraftValueCondition, CraftValue, std::int32_t, "Survival.Conditions.CraftValueCondition")
HF_CONDITION_RECORD(EquippedBagCondition, EquippedBag, std::string, "Survival.Conditions.EquippedBagCondition")
HF_CONDITION_RECORD(PaymentQuantityCondition, PaymentQuantity, float, "Survival.Conditions.PaymentQuantityCondition")
HF_CONDITION_RECORD(FoodOrWaterCondition, FoodOrWater, float, "Survival.Conditions.FoodOrWaterCondition")
HF_CONDITION_RECORD(ResurrectionDroneCountCondition, ResurrectionDroneCount, std::int32_t,
                    "Survival.Conditions.ResurrectionDroneCountCondition")
HF_CONDITION_RECORD(IsBagEquippedCondition, IsBagEquipped, std::string, "Survival.Conditions.IsBagEquippedCondition")
HF_CONDITION_RECORD(SessionTimeCondition, SessionTime, std::int64_t, "Survival.Conditions.SessionTimeCondition")
HF_CONDITION_RECORD(HasBeenHordedCondition, HasBeenHorded, bool, "Survival.Conditions.HasBeenHordedCondition")
HF_CONDITION_RECORD(HasBeenRaidedCondition, HasBeenRaided, bool, "Survival.Conditions.HasBeenRaidedCondition")
HF_CONDITION_RECORD(IsEnergyBoostActiveCondition, IsEnergyBoostActive, bool,
                    "Survival.Conditions.IsEnergyBoostActiveCondition")
HF_CONDITION_RECORD(IsExpBoostActiveCondition, IsExpBoostActive, bool, "Survival.Conditions.IsExpBoostActiveCondition")
HF_CONDITION_RECORD(InventoryFullCondition, InventoryFull, bool, "Survival.Conditions.InventoryFullCondition")
HF_CONDITION_RECORD(DaySinceRegistrationCondition, DaySinceRegistration, std::int32_t,
                    "Survival.Conditions.DaySinceRegistrationCondition")
HF_CONDITION_RECORD(SpottedCountChangedEvent, IsEnemyPursuePlayer, std::int32_t,
                    "Survival.Conditions.SpottedCountChangedEvent")
HF_CONDITION_RECORD(LocationExitCondition, LocationExit, std::string, "Survival.Conditions.LocationExitCondition")
HF_CONDITION_RECORD(EnterInFogCondition, EnterInFog, std::string, "Survival.Conditions.EnterInFogCondition")
HF_CONDITION_RECORD(DeathCountConditionEvent, ResurrectionWithoutDrone, std::string,
                    "Survival.Conditions.DeathCountConditionEvent")
HF_CONDITION_RECORD(BoolConditionData, PremiumState, std::string, "Survival.Conditions.BoolConditionData")
HF_CONDITION_RECORD(ArmoryEmptySlotsCondition, ArmoryEmptySlots, std::int32_t,
                    "Survival.Conditions.ArmoryEmptySlotsCondition")
HF_CONDITION_RECORD(WeaponEquippedCondition, WeaponEquipped, std::string, "Survival.Conditions.WeaponEquippedCondition")
HF_CONDITION_RECORD(OfferBoughtCondition, OfferBought, std::int32_t, "Survival.Conditions.OfferBoughtCondition")
HF_CONDITION_RECORD(DaysNoPaymentsCondition, DaysNoPayments, std::int32_t, "Survival.Conditions.DaysNoPaymentsCondition")

#undef HF_CONDITION_RECORD

// Code 2: the new current location; also a tutorial trigger "current_location".
class LocationCondition final : public ConditionRecord<ConditionType::Location>, public ITriggerEvent {
    HF_EVENT_BODY(LocationCondition)
    static constexpr const char* kTriggerName = "current_location";
    explicit LocationCondition(std::string location) : ConditionRecord(ConditionValue(std::move(location))) {}
    const std::string& Value() const { return std::get<std::string>(ConditionData()); }
    std::string TriggerName() const override { return kTriggerName; }
    std::string TriggerValue() const override { return Value(); }
};
HF_TYPE(LocationCondition, "Survival.Conditions.LocationCondition", HF_BASES(IConditionEventData, ITriggerEvent),
        .module = "Game")

// Codes 23, 32 and 33: the smallest active quest id of quest priority 1, 2 or 3.
class QuestConditionEvent final : public IConditionEventData {
    HF_EVENT_BODY(QuestConditionEvent)
    // Throws ArgumentError for a priority other than 1, 2 or 3.
    QuestConditionEvent(std::int32_t priority, std::int64_t smallestQuestId);
    ConditionType Type() const override { return type_; }
    const ConditionValue& ConditionData() const override { return value_; }
    static ConditionType TypeForPriority(std::int32_t priority);

private:
    ConditionType type_;
    ConditionValue value_;
};
HF_TYPE(QuestConditionEvent, "Survival.Conditions.QuestConditionEvent", HF_BASES(IConditionEventData),
        .module = "Game")

// Code 12: an energy change, also a currency change for the analytics.
class EnergyChangedCondition final : public ConditionRecord<ConditionType::Energy>, public ICurrencyChangeEvent {
    HF_EVENT_BODY(EnergyChangedCondition)
    static constexpr const char* kRegenerationSource = "Regeneration";
    // change: new minus previous value. The analytics ignore exactly the
    // regeneration changes.
    EnergyChangedCondition(float newValue, float change, std::string source);
    float Value() const { return std::get<float>(ConditionData()); }
    std::int64_t PreviousValue() const { return previous_; }
    bool Ignore() const override { return ignore_; }
    std::string Name() const override { return "Energy"; }
    std::int64_t Change() const override { return change_; }
    CurrencyChangeType ChangeType() const override { return changeType_; }
    const std::string& Source() const override { return source_; }
    std::int64_t Total() const override { return total_; }

private:
    std::string source_;
    std::int64_t previous_;
    std::int64_t total_;
    std::int64_t change_;
    CurrencyChangeType changeType_;
    bool ignore_;
};
HF_TYPE(EnergyChangedCondition, "Survival.Conditions.EnergyChangedCondition",
        HF_BASES(IConditionEventData, ICurrencyChangeEvent), .module = "Game")

} // namespace game
