#pragma once
// The player's character on a location: one for the whole game (it survives
// scene loads; a second one destroys itself). It owns the spotters and the
// sneaking, turns the player's stats into speed, armour, looks and
// invisibility, keeps the pocket item and the two ammunition controllers, and
// re-applies its stats on every scene load.
//
// Its fighting (target selection, attacks, the weapon's stats and wear) is in
// PlayerCharacterAttack.cpp, the damage it takes, its regeneration, death,
// corpse and revivals in PlayerCharacterDamage.cpp. The interaction, auto
// rules come with the character's later features: Interact uses the nearest
// object of the location (LocationInteraction). Auto collect, where the
// character fights and gathers by itself, is in PlayerCharacterAuto.cpp.
//
// Scene fields: "targetTags", "interactableTags", "HeadTransform", "attackRange" (1.5),
// "enemySearchRadius" (7.5), "areaHitEffect", "weaponHolder", "hurtClip", "Head",
// "Body", "Legs", "feetVisual", "visual4", "visual5", "normalShader",
// "invisibleShader", and the stat names ("Category/Name") read from the
// player's stats.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/items/kinds/ItemKindServices.h"
#include "game/items/records/PlayerEventRecords.h"
#include "game/player/BaseCharacterController.h"
#include "game/player/CharacterState.h"
#include "game/player/EquipmentSlotObject.h"
#include "game/player/WeaponAnimationTypes.h"
#include "platform/codec/Record.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/Collider.h"
#include "platform/engine/Light.h"

namespace game {

class IPlayerCorpseBox;
class CharacterMovementController;
class IAmmunitionController;
class InventoryItemBase;
class InventoryPlayer;
class ItemCollectionBase;
class PlayerMovementController;
class Stat;
class IWeaponHitFeedback;
enum class EquipmentSlotKind : std::int32_t;

enum class WeaponKind { Melee = 0, Ranged = 1 };

class PlayerMainCharacterController : public BaseCharacterController {
    HF_TYPE_BODY(PlayerMainCharacterController)
public:
    ~PlayerMainCharacterController() override;

    static PlayerMainCharacterController* Instance() { return instance_.Get(); }
    static bool ControlsLocked() { return controlsLocked_; }
    static void SetControlsLocked(bool value) { controlsLocked_ = value; }
    static bool IsInvisible() { return invisible_; }

    // Settings.
    std::vector<std::string> targetTags;
    // The tags of the objects the player may use: the selection passes over
    // every other one (an open door, a live enemy).
    std::vector<std::string> interactableTags{"Resource"};
    platform::WeakRef<platform::Transform> HeadTransform;
    // Where the status markers (hunger, thirst, radiation) hang; none: the
    // character's own transform.
    platform::WeakRef<platform::Transform> statusAnchor;
    float attackRange = 1.5f;
    float enemySearchRadius = 7.5f;
    // Auto collect looks for usable objects this far (it widens both radii).
    float interactableSearchRadius = 10.0f;
    platform::WeakRef<platform::GameObject> areaHitEffect;
    // Shown on the character for four seconds at every level reached.
    platform::WeakRef<platform::GameObject> levelUpEffect;
    static constexpr float kLevelUpEffectSeconds = 4.0f;
    // The weapon model in the hand while a weapon is held (its feedback answers
    // the blows), until the equipment shows each weapon's own model.
    platform::WeakRef<platform::GameObject> weaponHolder;
    platform::AudioClip* hurtClip = nullptr;
    // The lights the character carries: the flashlight the day-night cycle
    // switches, its second light (the character screen's light at night), the
    // two models shown with the flashlight, and the flashlight's base intensity.
    platform::WeakRef<platform::Light> flashlight, secondLight;
    platform::WeakRef<platform::GameObject> flashlightObject, flashlightObject2;
    float flashlightIntensity = 3.0f;
    platform::WeakRef<platform::GameObject> Head, Body, Legs, feetVisual, visual4, visual5;
    std::string normalShader = "Standard";
    std::string invisibleShader = "Invisible";
    std::string hpStat = "Vitals/HP";
    std::string weaponTypeStat = "Combat/WeaponType";
    std::string armourStat = "Combat/Armor";
    std::string speedStat = "Combat/Speed";
    std::string meleeBonusStat = "Buff/DamageColdWeapons";
    std::string resistanceStat = "Buff/ResistanceDamage";
    std::string invisibilityStat = "Buff/InvisibleGenom";
    std::string regenerationStat = "Buff/HealthRegenerator";
    std::string speedBoosterStat = "Buff/SpeedAccelerator";
    std::string rangeStat = "Combat/Range";
    std::string damageStat = "Combat/Damage";
    std::string attackSpeedStat = "Combat/AttackSpeed";

    // Durability percentage and repair of the slot's item, or none for both.
    platform::Event<EquipmentSlotKind, std::optional<float>, std::optional<float>> OnEquipmentDurabilityChanged;
    platform::Event<> OnSneak;
    platform::Event<bool> OnAutoCollectChanged;
    platform::Event<const std::shared_ptr<IAmmunitionController>&> OnUpdateAmmunition;
    platform::Event<const std::shared_ptr<IAmmunitionController>&> OnUpdatePocketAmmunition;

    // State read by the rest of the game.
    std::int32_t HuntingCount() const;
    platform::Transform& StatusAnchor() const {
        platform::Transform* anchor = statusAnchor.Get();
        return anchor ? *anchor : GetTransform();
    }
    PlayerMovementController* Movement() const { return movement_.Get(); }
    bool IsImmune() const { return immunity_ > 0; }
    bool IsMovingToAttack() const { return movingToAttack_; }
    bool IsMovingToInteract() const { return movingToInteract_; }
    bool InteractionFlag() const { return interactionFlag_; }
    void SetInteractionFlag(bool value) { interactionFlag_ = value; }
    bool AttackHeld() const { return attackHeld_; }
    bool IsAutoCollectEnabled() const { return autoCollect_; }
    void SetAutoCollectEnabled(bool value) { autoCollect_ = value; }
    // Whether the hint on gathering by itself was given; the companion's
    // quests clear it when they ask for wood and stone.
    bool autoHintGiven = true;
    bool Interacting() const { return interacting_; }
    void SetInteracting(bool value) { interacting_ = value; }
    platform::GameObject* TargetObject() const { return targetObject_.Get(); }
    platform::GameObject* InteractionTarget() const { return interactionTarget_.Get(); }
    float AttackRange() const { return attackRange; }
    BaseCharacterController* Target() const { return target_.Get(); }
    std::int32_t Damage() const { return damage_; }
    float AttackSpeed() const { return attackSpeed_; }
    WeaponKind HeldWeaponKind() const { return weaponKind_; }
    WeaponAnimationTypes WeaponTypes() const { return {firstWeaponType_, secondWeaponType_}; }
    bool SneakAttack() const { return sneakAttack_; }
    bool HitLanded() const { return hitLanded_; }
    std::int32_t LastDamage() const { return lastDamage_; }
    std::int32_t Armour() const { return armour_; }
    float SpeedBonus() const { return speedBonus_; }
    float MeleeMultiplier() const { return meleeMultiplier_; }
    float Resistance() const { return resistance_; }
    bool Aiming() const { return aiming_; }
    bool GasMask() const { return gasMask_; }
    const std::string& SpottedMessage() const { return spottedMessage_; }

    // Spotters: an event with the count only when the set changed.
    void AddSpotter(CharacterMovementController& enemyAI);
    void RemoveSpotter(CharacterMovementController& enemyAI);
    void AddSpotterCharacter(BaseCharacterController& character);
    void RemoveSpotterCharacter(BaseCharacterController& character);

    // Switches the flashlight and its models to `on`, at the base intensity
    // times `intensity`. `enable` is kept for the callers' sake and not read.
    void SetFlashlight(bool enable, bool on, float intensity);
    // Switches the second light, when the character has one.
    void SetSecondLight(bool state);
    void ToggleSneak();
    void RefreshPocketItem();
    std::shared_ptr<IAmmunitionController> GetWeaponAmmunition();
    std::shared_ptr<IAmmunitionController> GetSkillbarAmmunition();
    std::optional<float> GetEquipmentDurability(EquipmentSlotKind slot) const;
    // The head, body, legs, boots, weapon and bag slots, in slot order, each
    // with the object that shows it; built when the character wakes.
    const std::vector<EquipmentSlotObject>& EquipmentSlots() const { return equipmentSlots_; }
    void AddInvulnerability() { ++immunity_; }
    void RemoveInvulnerability() { --immunity_; }
    void ClearInvulnerability() { immunity_ = 0; }
    void ClearAttackApproach() { movingToAttack_ = false; }
    void ClearInteractApproach() { movingToInteract_ = false; }
    void OnSceneLoaded(const platform::Scene& scene, platform::LoadSceneMode mode);
    // Arrival on a location: after a bunker door ("BunkerEnter") the character
    // goes to the entry point and the key is cleared; a vehicle arrival is the
    // vehicle's to place. The location root places the player otherwise.
    static bool ArrivingByVehicle() { return arrivingByVehicle_; }
    static void SetArrivingByVehicle(bool value) { arrivingByVehicle_ = value; }
    // The pushed vehicle has come to a stop: the arrival is over.
    void ArrivalStop() { arrivingByVehicle_ = false; }
    // The ride is over: the character steps onto the nearest walkable point
    // within 2, its agent and controls come back on.
    void ArrivalCompleted();
    // While set, the location camera does not follow the player.
    bool FollowOff = false;
    bool JustEnteredBunker() const { return enteredBunker_; }
    // Frees the controls, then places the player at the bunker entry after a
    // bunker door; a vehicle ride that starts after it locks them again.
    void HandleSceneArrival(platform::Transform* bunkerEntryPoint);

    // Fighting (PlayerCharacterAttack.cpp).
    // Picks the nearest enemy in reach of the search as the target.
    void SelectTargets(bool isSkipMsg = false);
    // Walks to the target or strikes it; true when an attack started.
    bool TryAttack(bool attackFlag, bool disableAuto, bool isInput);
    void StopAttack();
    void ResetTriggers();
    // Animation events of the attack.
    void Hit() override;
    void Shoot() override;
    void Aim();
    void Relax();
    void HitMiss();
    void AttackCompleted();
    // The swing clip's cue for the tool's particles (a tree's chips, a stone's dust).
    void PlayInstrumentEffect();
    void ShowWeaponBroken(const std::string& name, const std::string& icon);
    void ShowAmmoNeeded(const std::string& name, const std::string& icon);

    // Building mode (PlayerCharacterBuilding.cpp): while the building window
    // is open the character holds its building tool in the blueprint pose,
    // taken once it stands still; closing the window puts the tool away.
    platform::WeakRef<platform::GameObject> buildingTool;
    void StartBuilding();
    void StopBuilding();
    bool InBuildingPose() const { return buildingPose_; }

    // Sleep at home (PlayerCharacterBuilding.cpp): falling asleep, lying
    // asleep and waking play their animations; the controls are locked from
    // the first two until waking.
    void StartSleep();
    void SetSleeping();
    void StopSleep();

    // Each frame: the object the use key would use becomes the interaction
    // target (the HUD shows its icon and the tool's durability).
    void SelectInteractable();

    void Interact();
    // Ends the use of the object last used (the player moved, was hit or backed out).
    void InterruptInteraction();
    void ResetAttack();

    // Auto collect (PlayerCharacterAuto.cpp): the auto button's toggle, the
    // stop for a reason ("Player", "Death", "Talk with NPC",
    // "NothingToCollect", or empty when food or water ran out).
    static constexpr float kAutoSearchRadius = 500.0f;
    static constexpr float kNormalEnemySearchRadius = 7.5f;
    static constexpr float kNormalInteractableSearchRadius = 10.0f;
    void StartAuto();
    void StopAuto(const std::string& reason);
    void SetAutoCollect(bool value);
    void OnFoodOrWaterChanged(float value);
    void OnLevelUp(std::int32_t level);
    // The time service's Unix milliseconds, for the run's duration; tests set their own.
    std::function<std::int64_t()> AutoClock;

    // The stat handlers.
    void ApplySpeedStat(float v);
    void ApplySpeedBoostStat(float v);
    void ApplyMeleeBonusStat(float v) { meleeMultiplier_ = v / 100 + 1; }
    void ApplyResistanceStat(float v) { resistance_ = v / 100; }
    void ApplyArmourStat(float v);
    void ApplyInvisibilityStat(float v);
    void ApplyWeaponStats(float v);
    void ApplyHealthStat(float v);
    void ApplyRegenerationStat(float v);

    // Damage, death and revival (PlayerCharacterDamage.cpp).
    std::int32_t TakeDamage(const DamageInfo& damage) override;
    void Die() override;
    void ResetHealth() override;
    // Wears the piece in the slot by one; a piece that breaks is announced.
    void WearArmourPiece(EquipmentSlotKind slot, const char* slotText);
    void ShowArmourBroken(const std::string& name, const std::string& icon);
    // Revived where it fell (by a drone): the corpse box hides, the items stay.
    void ReviveInPlace();
    // Revived at home without a drone: the corpse box is emptied.
    void ResetAfterRespawn();
    bool Regenerating() const { return regenerationRoutine_.IsRunning(); }
    // Whether health is on in the game (a developer switch turns it off).
    static bool& HealthEnabled();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Items that hurt when used (raw meat, bad mushrooms) reach the character through this.
    class ItemDamageIntake final : public IDamageIntake {
    public:
        explicit ItemDamageIntake(PlayerMainCharacterController& owner) : owner_(owner) {}
        void TakeDamage(const DamageInfo& damage) override { owner_.TakeDamage(damage); }

    private:
        PlayerMainCharacterController& owner_;
    };
    void TakeItemDamage(bool take);

    void SubscribeStats();
    platform::Routine AutoRoutine();
    bool AutoStep();
    void SelectAutoInteractable();
    void InteractAuto();
    void FollowFoodAndWater();
    bool WarnIfStarving(bool stop);
    void ApplyStatsAgain();
    Stat* FindStat(const std::string& categoryAndName) const;
    float StatValue(const std::string& categoryAndName) const;
    void PublishSpottedCount() const;
    void PublishSpottedMessage() const;
    void PruneSpotters();
    void LoadMessages();
    void BecomeInvisible();
    void BecomeVisible();
    void SetShader(const std::string& shader);
    platform::Routine SetShaderInNextFrame(std::string shader);
    ItemCollectionBase* PocketCollection() const;
    ItemCollectionBase* AmmunitionCollection() const;
    InventoryItemBase* PocketItem() const;
    // Attack helpers.
    IWeaponHitFeedback* WeaponFeedback() const;
    InventoryItemBase* WeaponItem() const;
    bool LineOfSightClear(platform::GameObject& target, float maxDistance) const;
    bool WalkToTarget();
    void WearWeapon();
    void ReplaceBrokenWeapon(std::uint32_t brokenId);
    void CostWater() const;
    void SetAttackSpeed(float value);
    // Damage helpers.
    float SectionHp() const;
    void WriteHp(std::int32_t value) const;
    platform::Routine HealthRegen(std::int32_t amount, float interval);
    void CreateCorpse();
    void ForEachItemBox(const std::function<void(IPlayerCorpseBox&)>& visit);

    std::shared_ptr<IAmmunitionController> Refresh(
        std::shared_ptr<IAmmunitionController>& stored, InventoryItemBase* item,
        platform::Event<const std::shared_ptr<IAmmunitionController>&>& changed);

    static platform::WeakRef<PlayerMainCharacterController> instance_;
    ItemDamageIntake itemDamage_{*this};
    static bool controlsLocked_;
    static bool invisible_;
    static bool arrivingByVehicle_;
    bool enteredBunker_ = false;

    std::vector<platform::WeakRef<CharacterMovementController>> spottingAIs_;
    std::vector<platform::WeakRef<BaseCharacterController>> spottingCharacters_;
    platform::WeakRef<PlayerMovementController> movement_;
    platform::WeakRef<InventoryPlayer> inventoryPlayer_;
    platform::WeakRef<platform::GameObject> targetObject_;
    platform::WeakRef<BaseCharacterController> target_;
    std::vector<BaseCharacterController*> candidates_;
    std::vector<platform::Collider*> hitBuffer_;
    std::int32_t damage_ = 3;
    std::int32_t firstWeaponType_ = -1;
    std::int32_t secondWeaponType_ = 0;
    bool sneakAttack_ = false;
    bool hitLanded_ = false;
    std::int32_t lastDamage_ = 0;
    std::int32_t lastHealthShown_ = 0;
    platform::RoutineHandle regenerationRoutine_;
    platform::WeakRef<platform::GameObject> interactionTarget_;
    platform::WeakRef<platform::GameObject> weaponObject_;
    platform::WeakRef<platform::GameObject> toolObject_;
    std::int32_t armour_ = 0;
    bool movingToAttack_ = false;
    bool movingToInteract_ = false;
    bool interactionFlag_ = false;
    bool interacting_ = false;
    bool attackHeld_ = false;
    bool autoCollect_ = false;
    platform::RoutineHandle autoRoutine_;
    platform::Routine BuildingRoutine();
    platform::RoutineHandle buildingRoutine_;
    bool buildingPose_ = false;
    PlayerAutoPlayEvent autoRecord_;
    std::vector<platform::WeakRef<platform::GameObject>> autoRefused_;
    std::vector<platform::Connection> foodWaterConnections_;
    const void* followedStats_ = nullptr;
    bool aiming_ = false;
    bool gasMask_ = false;
    float speedBonus_ = 0;
    float meleeMultiplier_ = 1;
    float resistance_ = 0;
    float attackSpeed_ = 1;
    std::int32_t immunity_ = 0;
    WeaponKind weaponKind_ = WeaponKind::Melee;
    std::shared_ptr<IAmmunitionController> weaponAmmunition_;
    std::shared_ptr<IAmmunitionController> pocketAmmunition_;
    std::string armourBroken_, weaponBroken_, ammunitionNeeded_, spottedMessage_;
    std::vector<platform::Connection> connections_;
    platform::Connection sceneLoaded_;
    platform::Connection levelChanged_;
    bool destroyedAsSecond_ = false;
    std::vector<EquipmentSlotObject> equipmentSlots_;
    void BuildEquipmentSlots();
};
HF_TYPE(PlayerMainCharacterController, "Survival.Player.PlayerMainCharacterController",
        HF_BASES(BaseCharacterController), .module = "Game", .executionOrder = -200)
HF_RECORD_DERIVED(PlayerMainCharacterController, BaseCharacterController, targetTags, interactableTags, HeadTransform, attackRange,
                  enemySearchRadius, interactableSearchRadius, areaHitEffect, levelUpEffect, weaponHolder, hurtClip, Head,
                  Body, Legs, feetVisual, visual4, visual5, normalShader, invisibleShader, hpStat, weaponTypeStat,
                  armourStat, speedStat, meleeBonusStat, resistanceStat, invisibilityStat, regenerationStat,
                  speedBoosterStat, rangeStat, damageStat, attackSpeedStat, statusAnchor, buildingTool, flashlight,
                  secondLight, flashlightObject, flashlightObject2, flashlightIntensity)

} // namespace game
