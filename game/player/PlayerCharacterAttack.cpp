// The player character's fighting: the target, the walk into reach, the blow
// or the shot, the held weapon's stats, water cost and wear.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventoryPlayer.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/equipment/EquipmentSlotKind.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/items/records/EquipmentEventRecords.h"
#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDecorator.h"
#include "game/items/stats/StatDefinition.h"
#include "game/player/ILocationInteraction.h"
#include "game/player/ILocationRoster.h"
#include "game/player/ITargetMark.h"
#include "game/player/CombatEvents.h"
#include "game/player/CombatRules.h"
#include "game/player/IAmmunitionController.h"
#include "game/player/IWeaponHitFeedback.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HierarchyRevision.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/assets/Sprite.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

namespace game {

using platform::Vector3;

namespace {

const int kAttacking = platform::Animator::StringToHash("Attacking");
const int kAttackPrepare = platform::Animator::StringToHash("AttackPrepare");
const int kAttackSpeed = platform::Animator::StringToHash("AttackSpeed");

// A null target is published as well, to say that there is none to show; without a bus the event
// is dropped.
void Publish(BaseCharacterController* target) {
    if (framework::EventManager* bus = PlayerBus()) bus->Publish(TargetEnemyEvent(target));
}

// Every enemy's mark is asked for twice a frame; the casts through each of its
// components are made once while the object tree keeps its shape (nothing made,
// destroyed or given a component since), so the plain pointers stay good.
ITargetMark* MarkOf(BaseCharacterController& character) {
    static std::uint64_t knownAt = 0;
    static std::unordered_map<const BaseCharacterController*, ITargetMark*> known;
    // The whole table goes at any change, which also covers a new character created at the address
    // of a destroyed one.
    if (knownAt != platform::HierarchyRevision()) {
        known.clear();
        knownAt = platform::HierarchyRevision();
    }
    auto it = known.find(&character);
    // A null result is stored too, so a character without a mark is not searched again until the
    // tree changes.
    if (it == known.end()) it = known.emplace(&character, character.GetComponent<ITargetMark>()).first;
    return it->second;
}

bool HasTag(const std::vector<std::string>& tags, const platform::GameObject& object) {
    return std::any_of(tags.begin(), tags.end(), [&](const std::string& tag) { return object.CompareTag(tag); });
}

// Climbs from the hit transform through its parents, so a collider on a child bone counts as the
// object. A null transform gives false.
bool IsPartOf(const platform::Transform* hit, const platform::GameObject& object) {
    for (; hit; hit = hit->Parent())
        if (&hit->GetGameObject() == &object) return true;
    return false;
}

} // namespace

InventoryItemBase* PlayerMainCharacterController::WeaponItem() const {
    const InventoryManager* inventory = InventoryManager::Current();
    return inventory ? inventory->GetEquippedItem(EquipmentSlotKind::Weapon) : nullptr;
}

IWeaponHitFeedback* PlayerMainCharacterController::WeaponFeedback() const {
    platform::GameObject* weapon = weaponObject_.Get();
    return weapon ? weapon->GetComponentInChildren<IWeaponHitFeedback>(true) : nullptr;
}

// One pass switches off the marks of the listed enemies, gathers those that qualify, then marks
// the nearest and publishes it. target_ and targetObject_ are set together and belong to the same
// enemy; TryAttack, Hit and Shoot work from that pair.
void PlayerMainCharacterController::SelectTargets(bool) {
    ILocationRoster* location = ILocationRoster::Current();
    if (!location) return;
    PlayerMovementController* movement = movement_.Get();
    try {
        // During an attack with the input no longer held the choice stays frozen, so the blow
        // lands on the enemy it was started against.
        if (!movement || movement->State() != CharacterState::Attacking || attackHeld_) {
            // The dead are removed before the loop below, which must not change the list it walks.
            location->RemoveEnemiesWhere([](BaseCharacterController& enemy) { return enemy.IsDead(); });
            candidates_.clear();
            for (const auto& entry : location->Enemies()) {
                BaseCharacterController* enemy = entry.Get();
                if (!enemy) continue;
                if (ITargetMark* mark = MarkOf(*enemy)) mark->SetState(false);
                const float distance = enemy->DistanceToPlayer();
                // An enemy at exactly the search radius qualifies; one at distance 0 or without a
                // path to the player does not.
                if (HasTag(targetTags, enemy->GetGameObject()) && enemy->isPathToPlayerAvailable() && distance != 0 &&
                    distance <= enemySearchRadius)
                    candidates_.push_back(enemy);
            }
            if (candidates_.empty()) {
                targetObject_ = nullptr;
                target_ = nullptr;
                Publish(nullptr);
            } else {
                // The first of equal distances, in the location's order.
                BaseCharacterController* nearest = candidates_.front();
                for (BaseCharacterController* candidate : candidates_)
                    if (candidate->DistanceToPlayer() < nearest->DistanceToPlayer()) nearest = candidate;
                target_ = nearest;
                targetObject_ = &nearest->GetGameObject();
                ITargetMark* mark = MarkOf(*nearest);
                if (mark) {
                    mark->SetState(true);
                    const float distance = nearest->DistanceToPlayer();
                    // The enemy stays the target and keeps its mark even when null is published.
                    // With a range of 1.1, one at 9 is marked but not announced; with a range of
                    // 12 it is announced.
                    Publish(distance < combat::kTargetShownDistance || distance < attackRange ? nearest : nullptr);
                } else {
                    Publish(nullptr);
                }
            }
        }
    } catch (const std::exception& error) {
        platform::Log::Exception(error, this);
    }
    // Reached after an exception too, so no candidate is carried over into the next pass.
    candidates_.clear();
}

bool PlayerMainCharacterController::LineOfSightClear(platform::GameObject& target, float maxDistance) const {
    const Vector3 origin = GetTransform().Position() + Vector3::Up() * combat::kEyeHeight;
    // The direction joins the two positions, not the eye and the target, so the ray runs parallel
    // to the line between them at eye height.
    const Vector3 toTarget = target.GetTransform().Position() - GetTransform().Position();
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(origin, toTarget, &hit, maxDistance, platform::Physics::AllLayers,
                                    platform::QueryTriggerInteraction::Ignore))
        return true;
    // The target's own body is not in its way.
    if (IsPartOf(hit.transform, target)) return true;
    // An obstacle behind the target does not block: a hit at 6 with the target at 4 leaves the
    // sight clear.
    return hit.distance > Vector3::Distance(target.GetTransform().Position(), GetTransform().Position());
}

// Starts a walk that ends in an attack; true means that the walk is under way. The closures hold
// the player weakly because the movement may call them after the player is gone, and they read
// targetObject_ at each call, so the walk follows a newly selected target.
bool PlayerMainCharacterController::WalkToTarget() {
    PlayerMovementController* movement = movement_.Get();
    if (!movement) return false;
    platform::WeakRef<PlayerMainCharacterController> self(this);
    auto position = [self]() -> Vector3 {
        PlayerMainCharacterController* player = self.Get();
        if (!player) return Vector3();
        platform::GameObject* target = player->targetObject_.Get();
        return target ? target->GetTransform().Position() : player->GetTransform().Position();
    };
    auto stopDistance = [self]() -> float {
        PlayerMainCharacterController* player = self.Get();
        platform::GameObject* target = player ? player->targetObject_.Get() : nullptr;
        if (!target) return 0;
        const float distance =
            Vector3::Distance(target->GetTransform().Position(), player->GetTransform().Position());
        // A stop distance of 0 keeps the player walking while the target is out of range or
        // hidden. With a range of 10, a target at 12 gives 0, and one at 9.5 in clear view gives
        // 9.9, which lets the walk end there. The factor makes it end slightly inside the range
        // that TryAttack asks for.
        if (distance > player->attackRange || !player->LineOfSightClear(*target, player->attackRange)) return 0;
        return 0.99f * player->attackRange;
    };
    auto arrived = [self](MoveResult result) {
        PlayerMainCharacterController* player = self.Get();
        // A walk that fails or is replaced by another move starts no attack.
        if (!player || result != MoveResult::Success) return;
        if (PlayerMovementController* m = player->movement_.Get()) m->StartAttack(player->targetObject_.Get(), false);
    };
    return movement->MoveTo(position, stopDistance, arrived);
}

// Decides between striking now, walking to the target and doing nothing. The result is true only
// when this call itself started an attack; a walk that has just begun gives false, and the attack
// follows from its callback or from a later call.
bool PlayerMainCharacterController::TryAttack(bool attackFlag, bool disableAuto, bool isInput) {
    // Input, and calls that leave auto collect on, set the flag outright. Other calls can only
    // clear it, so they cannot make the attack look held. This comes before the returns below so
    // that a release is recorded even when no attack is possible.
    attackHeld_ = !disableAuto || isInput ? attackFlag : attackFlag && attackHeld_;
    PlayerMovementController* movement = movement_.Get();
    if (!movement || movement->IsStickActive()) return false;
    if (controlsLocked_ || movement->State() == CharacterState::Dead) {
        attackHeld_ = attackHeld_ && attackFlag;
        return false;
    }
    // A release goes no further than this, and neither does a press while the movement does not
    // allow a new attack yet.
    if (!attackFlag || !movement->CanRelease()) return false;
    // An attack takes precedence over walking to something to use, so that walk is broken off
    // first.
    if (movingToInteract_) {
        movingToInteract_ = false;
        movement->Stop();
    }
    // An attack asked for with disableAuto ends auto collect; any auto branch further down is
    // therefore reached only by calls that left it on.
    if (autoCollect_ && disableAuto) StopAuto("Player");
    // A use in progress is not cut short: the press withdraws the interaction request and the
    // attack has to be asked for again.
    if (movement->State() == CharacterState::Interacting) {
        interactionFlag_ = false;
        return false;
    }
    if (autoCollect_ && movement->IsSneaking()) movement->ToggleSneak();
    ResetAttack();

    platform::GameObject* targetObject = targetObject_.Get();
    BaseCharacterController* target = target_.Get();
    // Both references are weak and may have gone null since the last selection, and a dead enemy
    // can stay selected until the next one.
    const bool liveTarget = targetObject && target && !target->IsDead();
    if (liveTarget && movement->State() != CharacterState::Moving) {
        const float distance =
            Vector3::Distance(targetObject->GetTransform().Position(), GetTransform().Position());
        platform::NavMeshAgent* agent = Agent();
        // Starting needs a distance strictly below the range, while Hit also accepts kHitTolerance
        // beyond it. With fists an attack starts below 1.1 and still lands at 1.2, which allows
        // for a target that steps back during the swing.
        if (attackRange > distance && LineOfSightClear(*targetObject, attackRange)) {
            // Avoidance is switched off for the walk to the target, so it has to come back on once
            // the player stands and fights.
            if (agent) agent->obstacleAvoidanceType = platform::ObstacleAvoidanceType::LowQualityObstacleAvoidance;
            movement->StartAttack(targetObject, false);
            movingToAttack_ = false;
            return true;
        }
        if (autoCollect_) {
            // Auto collect does not swing at the air when no walk can be started; it just gives up
            // this attempt.
            if (WalkToTarget()) {
                if (agent) agent->obstacleAvoidanceType = platform::ObstacleAvoidanceType::NoObstacleAvoidance;
            } else {
                movingToAttack_ = false;
            }
            return false;
        }
        if (movement->State() != CharacterState::Moving || movingToAttack_) {
            // A pressed attack is always answered: if the target cannot be walked to, the player
            // swings without one.
            if (!WalkToTarget()) {
                movement->StartAttack(nullptr, false);
                attackHeld_ = false;
                movingToAttack_ = false;
                return true;
            }
            if (agent) agent->obstacleAvoidanceType = platform::ObstacleAvoidanceType::NoObstacleAvoidance;
            movingToAttack_ = true;
        }
        return false;
    }
    if (!liveTarget) {
        // With nobody to fight, auto collect does nothing, whereas a press still gives a swing at
        // the air.
        if (autoCollect_) return false;
        movement->StartAttack(nullptr, false);
        attackHeld_ = false;
        return true;
    }
    // Walking to a live target: the walk goes on.
    return false;
}

void PlayerMainCharacterController::StopAttack() {
    attackHeld_ = false;
    movingToAttack_ = false;
    if (PlayerMovementController* movement = movement_.Get()) movement->Stop();
}

void PlayerMainCharacterController::ResetTriggers() {
    if (PlayerMovementController* movement = movement_.Get()) movement->ResetAttackTriggers();
}

// The value is kept in attackSpeed_ even when there is no animator to receive it.
void PlayerMainCharacterController::SetAttackSpeed(float value) {
    attackSpeed_ = value;
    if (platform::Animator* animator = GetAnimator()) animator->SetFloat(kAttackSpeed, value);
}

// Rebuilds the fighting values from the weapon now in the slot: it cancels the aim and any running
// attack, reads the weapon's stats, fills the gaps from the player's own, and finally settles the
// cases without a weapon animation. The argument is ignored; the values are read afresh.
void PlayerMainCharacterController::ApplyWeaponStats(float) {
    if (!FindStat(weaponTypeStat)) return;
    platform::Animator* animator = GetAnimator();
    PlayerMovementController* movement = movement_.Get();
    if (animator) animator->SetBool(kAttackPrepare, false);
    aiming_ = false;
    if (movement && movement->State() == CharacterState::Attacking) {
        // The attack is cut off here, so permission for the next one is given by hand; without it
        // TryAttack could go on refusing.
        movement->SetCanRelease(true);
        if (animator) animator->SetBool(kAttacking, false);
    }
    ResetTriggers();

    InventoryItemBase* weapon = WeaponItem();
    std::string typeText;
    // Flags rather than values record what the weapon provides, so a stat of 0 on the weapon
    // counts and is not replaced by the player's own.
    bool hasRange = false, hasDamage = false, hasSpeed = false;
    if (weapon) {
        for (const StatDecorator& stat : weapon->ItemStats()) {
            if (!stat.StatDefinition) continue;
            // The configured names have the form category, slash, stat name, and both parts must
            // match.
            const std::string name = stat.StatDefinition->Category + "/" + stat.StatDefinition->StatName;
            if (name == weaponTypeStat) {
                typeText = stat.stringValue();
            } else if (name == rangeStat) {
                attackRange = stat.floatValue();
                hasRange = true;
            } else if (name == damageStat) {
                damage_ = stat.intValue();
                hasDamage = true;
            } else if (name == attackSpeedStat) {
                SetAttackSpeed(stat.floatValue());
                hasSpeed = true;
            }
        }
    }
    // What the weapon lacks comes from the player's own stats.
    if (!hasSpeed)
        if (const Stat* own = FindStat(attackSpeedStat)) SetAttackSpeed(own->currentValue());
    if (!hasRange)
        if (const Stat* own = FindStat(rangeStat)) attackRange = own->currentValue();
    if (!hasDamage)
        if (const Stat* own = FindStat(damageStat)) damage_ = static_cast<std::int32_t>(own->currentValue());

    const WeaponAnimationTypes types = WeaponAnimationTypes::Parse(typeText);
    if (movement) movement->SetWeaponTypes(types.First, types.Second, movement->State() != CharacterState::Interacting);
    // A first type of -1 means there is no weapon animation, as with bare hands or the
    // flamethrower. The slot is first reported as having no durability and the weapon object is
    // let go; the flamethrower then reports its own durability again.
    if (types.First == -1) {
        OnEquipmentDurabilityChanged(EquipmentSlotKind::Weapon, std::nullopt, std::nullopt);
        weaponObject_ = nullptr;
        if (weapon && weapon->ID() == combat::kFlamethrowerId) {
            SetAttackSpeed(attackSpeed_);
            OnEquipmentDurabilityChanged(EquipmentSlotKind::Weapon, weapon->DurabilityPercentage(),
                                         static_cast<float>(weapon->CurrentRepair));
            weaponKind_ = WeaponKind::Melee;
        } else {
            // These replace the range, damage and speed set just above, so the player's own stats
            // do not count for bare hands, nor for any other item without an animation type.
            attackRange = combat::kFistRange;
            damage_ = combat::kFistDamage;
            SetAttackSpeed(combat::kFistAttackSpeed);
        }
    } else if (weapon) {
        weaponKind_ = combat::IsRangedType(types.First) ? WeaponKind::Ranged : WeaponKind::Melee;
        OnEquipmentDurabilityChanged(EquipmentSlotKind::Weapon, weapon->DurabilityPercentage(),
                                     static_cast<float>(weapon->CurrentRepair));
    }
    firstWeaponType_ = types.First;
    secondWeaponType_ = types.Second;
    GetWeaponAmmunition();
}

// Takes one unit of water. Hit calls it only for a blow that lands, and Shoot only for a shot with
// its target in reach, so misses cost none.
void PlayerMainCharacterController::CostWater() const {
    if (GameManager* manager = GameManager::Instance()) {
        GameManagerStatsController& stats = manager->Stats();
        stats.SetWater(stats.Water() - 1, true);
    }
}

// The moment a swing connects. Everything is checked again here, because the target may have
// moved, died or vanished since the attack started.
void PlayerMainCharacterController::Hit() {
    PlayerMovementController* movement = movement_.Get();
    if (!movement) return;
    // Sneaking is noted before the blow is worked out, since toggling it off would otherwise lose
    // the bonus for this very blow.
    if (movement->IsSneaking()) {
        movement->ToggleSneak();
        sneakAttack_ = true;
    } else {
        sneakAttack_ = false;
    }
    // Cleared for each swing, so the feedback at the end reports this one and not the last.
    hitLanded_ = false;
    // A swing at a tree or a stone: the location's interaction lands the blow.
    if (movement->State() == CharacterState::Interacting) {
        if (ILocationInteraction* interaction = ILocationInteraction::Current()) interaction->SwingHit();
        return;
    }
    platform::GameObject* targetObject = targetObject_.Get();
    BaseCharacterController* target = target_.Get();
    if (movement->State() == CharacterState::Attacking && targetObject && target && !target->IsDead() &&
        combat::InReach(attackRange,
                        Vector3::Distance(targetObject->GetTransform().Position(), GetTransform().Position()))) {
        DamageInfo blow;
        // With damage 10 and a melee multiplier of 1.5, a blow from sneaking does 30 when the
        // hunting count is 0, and 15 otherwise.
        blow.damage = combat::BlowDamage(damage_, meleeMultiplier_, weaponKind_ == WeaponKind::Ranged, sneakAttack_,
                                         HuntingCount());
        blow.type = DamageType::Hit;
        blow.source = "Player";
        blow.isSneaking = sneakAttack_;
        blow.isPlayer = true;
        target->TakeDamage(blow);
        hitLanded_ = true;
        // Read again through the weak reference, because the damage may have destroyed the target;
        // the event then carries null.
        Publish(target_.Get());
        CostWater();
        WearWeapon();
    }
    // A swing that hits nothing gets its feedback too, with false. The state is read afresh, as
    // the damage and the wear may have changed it.
    if (movement->State() != CharacterState::Interacting)
        if (IWeaponHitFeedback* feedback = WeaponFeedback()) feedback->OnHit(hitLanded_);
}

// Spends ammunition first, then plays the shot, and only then looks for somebody to hit. A weapon
// without an ammunition controller fires without spending anything.
void PlayerMainCharacterController::Shoot() {
    // The local copy keeps the controller alive even if weaponAmmunition_ is replaced while
    // Consume runs.
    const std::shared_ptr<IAmmunitionController> ammunition = weaponAmmunition_;
    if (ammunition && !ammunition->Consume()) {
        StopAttack();
        return;
    }
    PlayerMovementController* movement = movement_.Get();
    if (!movement) return;
    if (movement->IsSneaking()) movement->ToggleSneak();
    if (invisible_) BecomeVisible();
    // Played before the target is checked, so a shot at nothing is still seen and heard.
    if (IWeaponHitFeedback* feedback = WeaponFeedback()) feedback->OnHit(false);
    platform::GameObject* targetObject = targetObject_.Get();
    // The ammunition is already spent at this point, but a shot without a target in reach costs
    // neither water nor wear.
    if (movement->State() != CharacterState::Attacking || !targetObject ||
        !combat::InReach(attackRange,
                         Vector3::Distance(targetObject->GetTransform().Position(), GetTransform().Position())))
        return;
    DamageInfo shot;
    // The plain weapon damage: neither the melee multiplier nor the sneak bonus applies to a shot.
    shot.damage = damage_;
    shot.type = DamageType::Shoot;
    shot.source = "Player";
    const InventoryItemBase* weapon = WeaponItem();
    BaseCharacterController* target = target_.Get();
    // The selected enemy gets no hit of its own here; it is struck as one of the bodies found
    // around its position.
    if (weapon && weapon->ID() == combat::kAreaWeaponId) {
        const Vector3 at = targetObject->GetTransform().Position();
        if (platform::GameObject* effect = areaHitEffect.Get())
            platform::Instantiate(*effect, at + Vector3::Up(), platform::Quaternion::Identity());
        // The query fills only the slots that exist, so the buffer is brought to its full size
        // first, which also wipes the pointers of the previous shot.
        hitBuffer_.assign(combat::kAreaColliders, nullptr);
        // Bodies only: a creature's trigger volume (a slam's reach) is not where it stands.
        const int found = platform::Physics::OverlapSphereNonAlloc(at, combat::kAreaRadius, hitBuffer_,
                                                                   platform::Physics::AllLayers,
                                                                   platform::QueryTriggerInteraction::Ignore);
        // Victims are collected before anyone is hurt, because a hit may destroy objects whose
        // colliders the buffer still points to.
        std::vector<platform::WeakRef<BaseCharacterController>> victims;
        for (int i = 0; i < found; ++i) {
            platform::Collider* collider = hitBuffer_[static_cast<std::size_t>(i)];
            if (!collider || !collider->GetGameObject().CompareTag("Enemy")) continue;
            auto* victim = collider->GetComponent<BaseCharacterController>();
            // A creature with more than one body collider is one victim, hit once.
            if (victim && std::none_of(victims.begin(), victims.end(),
                                       [victim](const auto& held) { return held.Get() == victim; }))
                victims.emplace_back(victim);
        }
        // A victim's death may take others with it: each is checked when its turn comes.
        for (const auto& victim : victims)
            if (victim && !victim->IsDead()) victim->TakeDamage(shot);
    } else if (target && !target->IsDead()) {
        target->TakeDamage(shot);
    }
    Publish(target_.Get());
    CostWater();
    WearWeapon();
}

// Charges one use to the weapon in the slot and, when that use breaks it, announces the break and
// puts on a replacement. The slot's durability is reported in either case.
void PlayerMainCharacterController::WearWeapon() {
    InventoryItemBase* weapon = WeaponItem();
    if (!weapon) return;
    const std::int32_t wear = weapon->CurrentDurability;
    const std::int32_t max = weapon->MaxDurability();
    // Everything needed after the change is copied first, since a weapon that breaks may no longer
    // exist once its durability has changed.
    const std::uint32_t id = weapon->ID();
    const std::string name = weapon->ItemName();
    const std::string localized = weapon->NameLocalize();
    const std::string icon = weapon->ItemIcon() ? weapon->ItemIcon()->Name() : std::string();
    weapon->ChangeDurability(-1);
    InventoryItemBase* shown = weapon;
    // The count runs upwards to the maximum: with 49 already used of 50, this use is the last. The
    // value from before the change is used, so the weapon is not touched again.
    if (wear + 1 >= max) {
        if (framework::EventManager* bus = PlayerBus()) {
            EquipmentBrokenEvent broken;
            broken.SlotID = EquipmentEventConstants::Weapon;
            broken.ItemID = name;
            bus->Publish(broken);
        }
        ShowWeaponBroken(localized, icon);
        ReplaceBrokenWeapon(id);
        // The old pointer is dropped for whatever now lies in the slot, which may be nothing; the
        // durability is then reported as absent.
        shown = WeaponItem();
    }
    if (shown)
        OnEquipmentDurabilityChanged(EquipmentSlotKind::Weapon, shown->DurabilityPercentage(),
                                     static_cast<float>(shown->CurrentRepair));
    else
        OnEquipmentDurabilityChanged(EquipmentSlotKind::Weapon, std::nullopt, std::nullopt);
}

void PlayerMainCharacterController::ReplaceBrokenWeapon(std::uint32_t brokenId) {
    // One weapon goes on: a spare of the same weapon first, else the weapon the
    // skill bar points at. Either is equipped from the stack it lies in, so it
    // leaves that slot: the skill bar only points at a stack of the bag, and
    // moving its slot into the equipment would leave the object in two slots.
    InventoryManager* inventory = InventoryManager::Current();
    // Acts only when the slot is really empty, so a weapon that is already there is not pushed
    // out.
    if (!inventory || WeaponItem()) return;
    if (InventoryItemBase* spare = inventory->FindInLootCollections(brokenId)) {
        spare->Use();
        // Using the spare does not guarantee that it was equipped, so the slot decides whether the
        // skill bar's item is tried as well.
        if (WeaponItem()) return;
    }
    auto* pocket = dynamic_cast<EquippableInventoryItem*>(PocketItem());
    const EquipmentType* type = pocket ? pocket->EquipmentType() : nullptr;
    // Only an item whose equipment type is the weapon slot's is used; a tool, food or an item
    // already worn is left alone.
    if (pocket && type && type->name == EquipmentEventConstants::Weapon && !pocket->IsEquipped()) pocket->Use();
}

void PlayerMainCharacterController::AttackCompleted() {
    aiming_ = false;
    // The end of a swing at a tree or a stone: the next one, or the end of the work.
    PlayerMovementController* movement = movement_.Get();
    if (movement && movement->State() == CharacterState::Interacting)
        if (ILocationInteraction* interaction = ILocationInteraction::Current()) interaction->SwingCompleted();
}

// Aim and Relax are a pair that changes the model's pose, the animator flag and aiming_ together.
// ApplyWeaponStats resets the last two when the weapon changes, so a new weapon does not start out
// aimed.
void PlayerMainCharacterController::Aim() {
    if (IWeaponHitFeedback* feedback = WeaponFeedback()) feedback->MoveToAimPose();
    if (platform::Animator* animator = GetAnimator()) animator->SetBool(kAttackPrepare, true);
    aiming_ = true;
}

void PlayerMainCharacterController::Relax() {
    if (IWeaponHitFeedback* feedback = WeaponFeedback()) feedback->MoveToRelaxPose();
    aiming_ = false;
    if (platform::Animator* animator = GetAnimator()) animator->SetBool(kAttackPrepare, false);
}

// Feedback for a miss only: no damage, water or wear.
void PlayerMainCharacterController::HitMiss() {
    if (IWeaponHitFeedback* feedback = WeaponFeedback()) feedback->OnHit(false);
}

void PlayerMainCharacterController::ShowWeaponBroken(const std::string& name, const std::string& icon) {
    // The text takes the name as its first argument and the icon as its second; the icon also
    // travels separately in the event.
    if (framework::EventManager* bus = PlayerBus())
        bus->Publish(ItemNoticeEvent(platform::Format(weaponBroken_, name, icon), icon));
}

void PlayerMainCharacterController::ShowAmmoNeeded(const std::string& name, const std::string& icon) {
    if (framework::EventManager* bus = PlayerBus())
        bus->Publish(ItemNoticeEvent(platform::Format(ammunitionNeeded_, name, icon), icon));
}

void PlayerMainCharacterController::PlayInstrumentEffect() {
    PlayerMovementController* movement = Movement();
    // Outside an interaction the clip's event is ignored, so the tool's particles do not appear
    // during a fight.
    if (!movement || movement->State() != CharacterState::Interacting) return;
    if (ILocationInteraction* interaction = ILocationInteraction::Current()) interaction->SwingEffect();
}

} // namespace game
