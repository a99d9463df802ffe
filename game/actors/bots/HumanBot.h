#pragma once
// An armed survivor on a location. At start it picks one of its models and
// dresses from its option lists (head, body, legs, boots, weapon), each item
// worn to its option's durability; the armour pieces add to its armour and the
// weapon gives its reach, damage, attack speed and animation kind. Its corpse
// holds fresh copies of everything it wore. Its blows land on the "Hit" of the
// attack animation, its shots on "Shoot"; the decisions are its HumanBotAI's.
// A list where no option passes the draw leaves that slot empty (unarmed for
// the weapon) and says so in the log.
//
// The outfit is in HumanBotEquipment.cpp.

#include <cstdint>
#include <string>
#include <vector>

#include "game/actors/bots/BotEquipmentOption.h"
#include "game/actors/character/EnemyCharacter.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BotBodyModel;
class IPlayerCorpseBox;
class HumanBotAI;
class InventoryItemBase;
class IWeaponHitFeedback;

class HumanBot : public EnemyCharacter {
    HF_TYPE_BODY(HumanBot)
public:
    static constexpr float kUnarmedRange = 1.0f;
    static constexpr std::int32_t kUnarmedDamage = 9;
    static constexpr float kUnarmedAttackSpeed = 0.8f;
    static constexpr float kAttackSpeedDivisor = 1.5f;
    // A blow or shot reaches this far past the weapon's range.
    static constexpr float kRangeSlack = 0.25f;
    static constexpr float kEyeHeight = 1.25f;
    static constexpr const char* kPlayerKilledBotKey = "PlayerKilledBot";

    // Scene fields.
    std::vector<platform::Prefab*> appearanceModels;
    std::int32_t appearanceIndex = -1;
    std::vector<BotEquipmentOption> headOptions, bodyOptions, legsOptions, bootsOptions, weaponOptions;
    std::int32_t headIndex = -1, bodyIndex = -1, legsIndex = -1, bootsIndex = -1, weaponIndex = -1;
    // The stat definitions read from the items, by category and name.
    std::string armourStat = "Combat/Armor";
    std::string weaponTypeStat = "Combat/WeaponType";
    std::string rangeStat = "Combat/Range";
    std::string damageStat = "Combat/Damage";
    std::string attackSpeedStat = "Combat/AttackSpeed";

    // Chosen at start.
    std::uint32_t headItemId = 0, bodyItemId = 0, legsItemId = 0, bootsItemId = 0, weaponItemId = 0;
    float attackRange = kUnarmedRange;
    std::int32_t damage = kUnarmedDamage;
    float attackSpeedValue = kUnarmedAttackSpeed;

    // f = 1 - (21.523 ln(armour) - 9.3826) / 100 (1 at armour 0), kept in
    // 0.2..1; the damage left is f × damage rounded half to even.
    static float ArmourFactor(std::int32_t armour);
    static std::int32_t DamageThroughArmour(std::int32_t armour, std::int32_t damage);
    // "5" gives (5, 0), "5-3" (5, 3), anything else (-1, 0).
    static std::pair<std::int32_t, std::int32_t> WeaponKinds(const std::string& text);
    // The option the list gives: the stored index, or a draw among the options
    // whose roll in 0..100 is within their Chance (null when none passes or
    // the list is empty). A drawn index is stored.
    static const BotEquipmentOption* ChooseOption(std::vector<BotEquipmentOption>& options, std::int32_t& index);
    // The wear a new item gets: base = (1 - percent / 100) × max rounded half
    // to even, plus a draw in [-spread, spread), never below 0.
    static std::int32_t WearFor(const BotEquipmentOption& option, std::int32_t maxDurability);

    HumanBotAI* BotAI() const { return botAI_.Get(); }
    BotBodyModel* Body() const { return body_.Get(); }
    platform::GameObject* AppearanceModel() const { return appearance_.Get(); }
    platform::GameObject* WeaponObject() const { return weaponObject_.Get(); }
    // The corpse's loot box while it lasts (an emptied box may go).
    IPlayerCorpseBox* CorpseContainer() const { return corpseObject_ ? corpse_ : nullptr; }
    // The items the bot wears, weapon last.
    std::vector<InventoryItemBase*> EquipmentItems() const;

    // Nothing between the bot's eyes and the player within the weapon's
    // range is nearer than the player.
    bool LineToPlayerClear(float playerDistance) const;
    void LoadEquipment();
    std::int32_t TakeDamage(const DamageInfo& info) override;
    void ResetHealth() override;
    // Animation events.
    void Hit() override;
    void Shoot() override;
    void IdleCompleted();
    void Aim();
    void Relax();

protected:
    void Awake() override;
    void OnStarted() override;
    void OnDestroy() override;
    // The blood, the cut through armour (written back into the hit) and the
    // hurt sound; shared with the raider.
    std::int32_t TakeHit(DamageInfo& info);
    void ShowDamage(std::int32_t taken);
    // The player struck or shot for the bot's damage; false when the player
    // is gone or already dead.
    bool DamagePlayer(DamageType type);
    IWeaponHitFeedback* WeaponFeedback() const;
    platform::Transform* HandPoint();
    // A copy of the template in the hand, stripped to its model and feedback.
    platform::GameObject* HoldInHand(const platform::Prefab* model, const std::string& name);

private:
    void ChooseAppearance();
    std::uint32_t EquipFromOptions(std::vector<BotEquipmentOption>& options, std::int32_t& index, const char* list);
    void EquipWeapon();
    InventoryItemBase* MakeItem(const BotEquipmentOption& option);
    void ReadWeaponStats(const InventoryItemBase& item);
    void ApplyUnarmed();
    void WriteWeaponKinds(std::int32_t kind, std::int32_t rightKind);

    platform::WeakRef<HumanBotAI> botAI_;
    platform::WeakRef<BotBodyModel> body_;
    platform::WeakRef<platform::GameObject> appearance_;
    platform::WeakRef<platform::GameObject> weaponObject_;
    IPlayerCorpseBox* corpse_ = nullptr;
    platform::WeakRef<platform::GameObject> corpseObject_;
    std::vector<platform::WeakRef<InventoryItemBase>> equipment_;
    std::vector<platform::WeakRef<platform::GameObject>> pieces_;
};
HF_TYPE(HumanBot, "Survival.Bots.HumanBot", HF_BASES(EnemyCharacter), .module = "Game")
HF_RECORD_DERIVED(HumanBot, EnemyCharacter, appearanceModels, appearanceIndex, headOptions, bodyOptions, legsOptions,
                  bootsOptions, weaponOptions, headIndex, bodyIndex, legsIndex, bootsIndex, weaponIndex, armourStat,
                  weaponTypeStat, rangeStat, damageStat, attackSpeedStat)

} // namespace game
