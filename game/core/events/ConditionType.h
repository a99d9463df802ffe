#pragma once
// The condition type codes that offer tables name, and the one value every
// condition event carries. The numbers are stored in balance tables: never
// renumber them. There is no code 0 and no code 14; 34 and 35 exist for the
// tables only and no event carries them.
#include <cstdint>
#include <string>
#include <variant>

namespace game {

enum class ConditionType : std::int32_t {
    Level = 1,
    Location = 2,
    SessionsNumber = 3,
    Food = 4,
    Water = 5,
    Health = 6,
    UserPayment = 7,
    CraftValue = 8,
    PaymentQuantity = 9,
    FoodOrWater = 10,
    ResurrectionDroneCount = 11,
    Energy = 12,
    IsBagEquipped = 13,
    SessionTime = 15,
    HasBeenHorded = 16,
    HasBeenRaided = 17,
    IsEnergyBoostActive = 18,
    IsExpBoostActive = 19,
    InventoryFull = 20,
    DaySinceRegistration = 21,
    IsEnemyPursuePlayer = 22,
    QuestActive1 = 23,
    LocationExit = 24,
    EnterInFog = 25,
    ResurrectionWithoutDrone = 26,
    PremiumState = 27,
    ArmoryEmptySlots = 28,
    WeaponEquipped = 29,
    OfferBought = 30,
    DaysNoPayments = 31,
    QuestActive2 = 32,
    QuestActive3 = 33,
    DateCondition = 34,
    BundleName = 35,
    // Not a table code: the equipped bag's name, kept apart from CraftValue (8)
    // so that numeric craft-value conditions never receive a bag name.
    EquippedBag = 36,
};

// A condition value: a 32-bit integer, a float, a 64-bit integer, a boolean or a text.
using ConditionValue = std::variant<std::int32_t, float, std::int64_t, bool, std::string>;

// The text form the offers' "==" and "!=" comparers read: integers in decimal,
// booleans as "True"/"False", floats in the invariant shortest form.
std::string ConditionValueText(const ConditionValue& value);

} // namespace game
