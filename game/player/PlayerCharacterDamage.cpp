// The damage the player character takes (immunity, the gas mask, armour,
// resistance, armour wear), the health the HP stat and the regeneration buff
// give back, death with the corpse that holds the player's items, and the two
// revivals.

#include <cmath>
#include <set>

#include "framework/events/EventManager.h"
#include "game/player/ICharacterRagdoll.h"
#include "game/core/NamedEventRegistry.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PlayerFlags.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/equipment/EquipmentSlotKind.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/items/records/EquipmentEventRecords.h"
#include "game/items/records/PlayerEventRecords.h"
#include "game/player/ILocationRoster.h"
#include "game/player/IPlayerCorpseBox.h"
#include "game/player/ITargetMark.h"
#include "game/player/CombatEvents.h"
#include "game/player/CombatRules.h"
#include "game/player/DyingMark.h"
#include "game/player/hud/FloatingTextController.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {

const int kHitTrigger = platform::Animator::StringToHash("HitTrigger");
const int kIdleChangeTrigger = platform::Animator::StringToHash("IdleChangeTrigger");
const int kInstantSwitchTrigger = platform::Animator::StringToHash("InstantSwitchTrigger");

// Gives null when no GameManager exists, so the callers below need a fallback or a skip.
GameManagerStatsController* Section() {
    GameManager* manager = GameManager::Instance();
    return manager ? &manager->Stats() : nullptr;
}

} // namespace

// One switch shared by the whole program, on at start. It returns a reference so that a caller can
// assign to it; while it is false, TakeDamage returns 0 before any sound, armour wear or event.
bool& PlayerMainCharacterController::HealthEnabled() {
    static bool enabled = true;
    return enabled;
}

// The HP held by the stats section is the source of truth, and Health is a whole-number copy of
// it. The copy is what counts while there is no section.
float PlayerMainCharacterController::SectionHp() const {
    GameManagerStatsController* section = Section();
    return section ? section->HP() : static_cast<float>(Health);
}

// Writing HP can re-enter this class through the HP stat and ApplyHealthStat, which sets Health
// again. Code that calls it should have its own fields settled first. Without a section nothing is
// written.
void PlayerMainCharacterController::WriteHp(std::int32_t value) const {
    if (GameManagerStatsController* section = Section()) section->SetHp(static_cast<float>(value), true);
}

// Pulls the copy back in line with the section. The cast drops the fraction, so 57.8 becomes 57.
// Without a section Health keeps its value.
void PlayerMainCharacterController::ResetHealth() {
    if (Section()) Health = static_cast<std::int32_t>(SectionHp());
}

// Returns the damage after armour and resistance, not the health actually lost: a blow of 12
// against 5 health still returns 12. A result of 0 also covers immunity, disabled health and gas
// stopped by the mask.
std::int32_t PlayerMainCharacterController::TakeDamage(const DamageInfo& damage) {
    if (IsImmune() || !HealthEnabled()) return 0;
    // gasMask_ is kept by ApplyArmourStat from the item on the head. The mask stops the gas
    // completely but pays for it with one point of head durability per call.
    if (damage.type == DamageType::ToxicGas && gasMask_) {
        WearArmourPiece(EquipmentSlotKind::Head, EquipmentEventConstants::Head);
        return 0;
    }
    platform::AudioSource* hurt = GetComponent<platform::AudioSource>();
    // A clip still playing is left to finish, so rapid blows do not restart the sound over and
    // over.
    if (hurt && !hurt->IsPlaying() && hurtClip) {
        hurt->clip = hurtClip;
        hurt->volume = 0.3f;
        hurt->Play();
    }
    PlayerMovementController* movement = movement_.Get();
    if (movement && movement->State() == CharacterState::Interacting) InterruptInteraction();
    if (damage.type != DamageType::Radiation) NamedEventRegistry::TriggerEvent("PlayerDamageTaken");

    // Resistance is passed as 0 here because this figure just decides whether the flinch plays;
    // the health loss is worked out separately below. A blow that reaches Health on this figure
    // skips the flinch, and so do damage types that bypass armour.
    const std::int32_t armoured = combat::DamageTaken(damage.damage, damage.type, armour_, 0);
    if (!combat::BypassesArmour(damage.type) && armoured < Health)
        if (platform::Animator* animator = GetAnimator()) animator->SetTrigger(kHitTrigger);
    const std::int32_t taken = combat::DamageTaken(damage.damage, damage.type, armour_, resistance_);

    lastDamage_ = taken;
    // Starts from the section's HP instead of the local copy, so changes made there since the last
    // blow are kept. The result can drop below zero, for example 5 - 12 = -7; Die then sets it to
    // 0 or 1.
    Health = static_cast<std::int32_t>(SectionHp()) - taken;
    WriteHp(Health);
    // Wear comes after the damage is computed, so a piece that breaks on this blow has still
    // counted against it. Damage that bypasses armour does not wear it.
    if (!combat::BypassesArmour(damage.type)) {
        WearArmourPiece(EquipmentSlotKind::Head, EquipmentEventConstants::Head);
        WearArmourPiece(EquipmentSlotKind::Body, EquipmentEventConstants::Body);
        WearArmourPiece(EquipmentSlotKind::Legs, EquipmentEventConstants::Legs);
        WearArmourPiece(EquipmentSlotKind::Boots, EquipmentEventConstants::Boots);
    }
    // The Dead check keeps a body that is hit again from dying twice, which would build a second
    // corpse and repeat the death events.
    if (Health < 1 && movement && movement->State() != CharacterState::Dead) {
        // Published ahead of Die, while the spotter lists, the position and the corpse box are
        // still as the blow found them. This event carries the source of the damage; the one Die
        // publishes does not.
        if (framework::EventManager* bus = PlayerBus()) {
            PlayerDeathEvent death;
            death.Source = damage.source;
            bus->Publish(death);
        }
        Die();
    }
    return taken;
}

// Takes one point of durability from the piece in the slot and then finds out whether it broke by
// looking at the slot again. An empty slot is ignored.
void PlayerMainCharacterController::WearArmourPiece(EquipmentSlotKind slot, const char* slotText) {
    InventoryManager* inventory = InventoryManager::Current();
    EquippableInventoryItem* piece = inventory ? inventory->GetEquippedItem(slot) : nullptr;
    if (!piece) return;
    // Name, text and icon are copied before the durability changes, because a piece that breaks
    // leaves its slot and must not be read afterwards.
    const std::string name = piece->ItemName();
    const std::string localized = piece->NameLocalize();
    const std::string icon = piece->ItemIcon() ? piece->ItemIcon()->Name() : std::string();
    piece->ChangeDurability(-1);
    // The old pointer is compared first and read again only when the slot still holds that same
    // object. An empty slot or a different object means the piece broke.
    if (EquippableInventoryItem* still = inventory->GetEquippedItem(slot); still == piece) {
        OnEquipmentDurabilityChanged(slot, piece->DurabilityPercentage(), static_cast<float>(piece->CurrentRepair));
        return;
    }
    if (framework::EventManager* bus = PlayerBus()) {
        EquipmentBrokenEvent broken;
        broken.SlotID = slotText;
        broken.ItemID = name;
        bus->Publish(broken);
    }
    ShowArmourBroken(localized, icon);
    // Two empty values tell listeners that the slot has no piece, which differs from a piece with
    // zero durability.
    OnEquipmentDurabilityChanged(slot, std::nullopt, std::nullopt);
}

void PlayerMainCharacterController::ShowArmourBroken(const std::string& name, const std::string& icon) {
    if (framework::EventManager* bus = PlayerBus())
        bus->Publish(ItemNoticeEvent(platform::Format(armourBroken_, name, icon), icon));
}

// Runs on a change of the HP stat and again from ApplyStatsAgain. It copies the value into Health
// and floats the difference from the last value shown: 80 followed by 65 gives "- 15". If the stat
// cannot be found, v is ignored and Health stays.
void PlayerMainCharacterController::ApplyHealthStat(float v) {
    const Stat* stat = FindStat(hpStat);
    const std::int32_t h = stat ? static_cast<std::int32_t>(v) : Health;
    Health = h;
    // Zero in lastHealthShown_ stands for nothing shown yet, so the first value after start does
    // not float as a large gain.
    if (h != lastHealthShown_ && lastHealthShown_ != 0) {
        PlayerMovementController* movement = movement_.Get();
        if (!movement || movement->State() != CharacterState::Dead) {
            const std::int32_t change = h - lastHealthShown_;
            const std::string text = (change >= 1 ? "+ " : "- ") + std::to_string(std::abs(change));
            if (framework::EventManager* bus = PlayerBus()) bus->Publish(ItemNoticeEvent(text, ""));
            FloatingTextController::Show(text, GetTransform(), false, true);
        }
        // The write comes back here through the health stat: shown first, it
        // is heard as no change.
        lastHealthShown_ = Health;
        WriteHp(Health);
    }
    lastHealthShown_ = Health;
}

// The running routine is stopped first, otherwise two buffs in a row would heal side by side. A
// value of 3 gives 3 health per second; a value of 0.5 or less just ends the healing.
void PlayerMainCharacterController::ApplyRegenerationStat(float v) {
    if (regenerationRoutine_.IsRunning()) StopRoutine(regenerationRoutine_);
    if (v > 0.5f) regenerationRoutine_ = StartRoutine(HealthRegen(static_cast<std::int32_t>(v), 1.0f));
}

// The loop has no exit of its own and runs until ApplyRegenerationStat stops it.
platform::Routine PlayerMainCharacterController::HealthRegen(std::int32_t amount, float interval) {
    // Starting at a full interval makes the first heal happen at once instead of one interval
    // later.
    float elapsed = interval;
    for (;;) {
        if (elapsed >= interval) {
            elapsed = 0;
            // The section is read afresh at each tick, so damage taken in between is not undone.
            // The clamp stops at 100: 98 + 5 gives 100.
            Health = std::clamp(static_cast<std::int32_t>(SectionHp()) + amount, 0, 100);
            WriteHp(Health);
        }
        co_await platform::NextFrame();
        elapsed += platform::Time::deltaTime();
    }
}

// Order matters here: spotters are released before their lists are emptied, the corpse is filled
// before PlayerHealthZeroEvent goes out, and RaiseDied comes last, when state, animator and
// position are settled.
void PlayerMainCharacterController::Die() {
    ILocationRoster* location = ILocationRoster::Current();
    if (!location) {
        // Off a location the player cannot die.
        Health = 1;
        WriteHp(1);
        return;
    }
    DyingMark::Set(true);
    for (const auto& ai : spottingAIs_)
        if (ai) ai->SetSpotting(false);
    for (const auto& character : spottingCharacters_)
        if (character)
            if (CharacterMovementController* m = character->MovementController()) m->SetSpotting(false);
    spottingAIs_.clear();
    spottingCharacters_.clear();
    // Copies the carried items while they are still in the inventory, so a listener of the next
    // event may empty it without losing the loot.
    CreateCorpse();
    if (auto* ragdoll = GetComponent<ICharacterRagdoll>()) ragdoll->Activate();
    if (framework::EventManager* bus = PlayerBus()) bus->Publish(PlayerHealthZeroEvent());
    if (platform::Transform* point = location->PlayerDeathPoint()) {
        platform::NavMeshAgent* agent = Agent();
        // The agent is off during the jump because an enabled one steers the transform itself and
        // could pull it back. It is switched on again at the new place.
        if (agent) agent->SetEnabled(false);
        GetTransform().SetPosition(point->Position());
        if (agent) agent->SetEnabled(true);
    }
    location->ForgetDestroyedInteractables();
    for (const auto& entry : location->Enemies())
        if (entry)
            if (auto* mark = entry->GetComponent<ITargetMark>()) mark->SetState(false);
    if (framework::EventManager* bus = PlayerBus()) bus->Publish(TargetEnemyEvent(nullptr));

    PlayerMovementController* movement = movement_.Get();
    if (movement) movement->SetWeaponTypes(firstWeaponType_, secondWeaponType_, false);
    ResetAttack();
    StopAuto("Death");
    ResetTriggers();
    Relax();
    if (platform::Animator* animator = GetAnimator()) {
        animator->SetBool("Attacking", false);
        animator->SetBool("Interacting", false);
        animator->SetBool("AttackPrepare", false);
        animator->SetTrigger(kInstantSwitchTrigger);
    }
    // Set directly, without WriteHp, so this step does not send the zero round through the HP
    // stat.
    Health = 0;
    if (movement) movement->SetDead(true);
    // Priority 0 is the most important in navigation avoidance, so other agents go round the body.
    // Both revivals put it back to 50.
    if (platform::NavMeshAgent* agent = Agent()) agent->avoidancePriority = 0;
    RaiseDied();
}

// Inactive children are included, since the corpse box stays switched off outside of a death.
void PlayerMainCharacterController::ForEachItemBox(const std::function<void(IPlayerCorpseBox&)>& visit) {
    for (IPlayerCorpseBox* box : GetGameObject().GetComponentsInChildren<IPlayerCorpseBox>(true)) visit(*box);
}

// Fills the player's own corpse box with copies of everything carried and switches it on. The
// originals stay in the inventory here. Without a box nothing happens; without a catalogue the box
// appears empty.
void PlayerMainCharacterController::CreateCorpse() {
    IPlayerCorpseBox* box = GetGameObject().GetComponentInChildren<IPlayerCorpseBox>(true);
    InventoryManager* inventory = InventoryManager::Current();
    ItemController* catalogue = ItemController::Controller();
    if (!box) return;
    // Each carried object once: the skill bar points at a stack of the bag,
    // which the loot collections already hold.
    std::vector<const InventoryItemBase*> carried;
    // Duplicates are judged by object, not by item ID, so two separate stacks of the same item
    // both reach the corpse.
    std::set<const InventoryItemBase*> seen;
    auto take = [&](const InventoryItemBase* item) {
        if (item && seen.insert(item).second) carried.push_back(item);
    };
    if (inventory) {
        for (const InventoryItemBase* item : inventory->GetAllLootItems()) take(item);
        for (EquipmentSlotKind kind : {EquipmentSlotKind::Weapon, EquipmentSlotKind::Head, EquipmentSlotKind::Body,
                                       EquipmentSlotKind::Legs, EquipmentSlotKind::Boots, EquipmentSlotKind::Bag})
            take(inventory->GetEquippedItem(kind));
        take(PocketItem());
    }
    box->Clear();
    for (const InventoryItemBase* item : catalogue ? carried : std::vector<const InventoryItemBase*>{}) {
        // A new view starts from the catalogue entry, so stack size, durability and repair are
        // carried over by hand. Any further state per item must be copied here too, or it is lost
        // on death.
        InventoryItemBase& copy = catalogue->InstantiateItemView(item->ID());
        copy.CurrentStackSize(item->CurrentStackSize());
        copy.CurrentDurability = item->CurrentDurability;
        copy.CurrentRepair = item->CurrentRepair;
        box->Add(copy);
    }
    // The time alone would repeat for two deaths in one second, so a random number follows it.
    // With 5000 seconds and 42 the name is "Corpse500042".
    box->SetUniqueName("Corpse" + std::to_string(GameManagerTimeController::CurrentDateSeconds()) +
                       std::to_string(platform::Random::Range(0, 1000)));
    box->BoxObject().SetActive(true);
}

// Revival where the player lies. The boxes are hidden but not emptied, unlike in
// ResetAfterRespawn, and PlayerRestoredEvent is published. Health is not written here.
void PlayerMainCharacterController::ReviveInPlace() {
    DyingMark::Set(false);
    // The body that fell at death stands again under the animator.
    if (auto* ragdoll = GetComponent<ICharacterRagdoll>()) ragdoll->Freeze();
    PlayerMovementController* movement = movement_.Get();
    if (movement) movement->SetIdle();
    if (platform::Animator* animator = GetAnimator()) animator->SetTrigger(kIdleChangeTrigger);
    ForEachItemBox([](IPlayerCorpseBox& box) { box.BoxObject().SetActive(false); });
    if (platform::NavMeshAgent* agent = Agent()) agent->avoidancePriority = 50;
    // A revival with a drone counts towards the revenge offer as well.
    PlayerFlags::AdvanceReanimateOfferState();
    if (framework::EventManager* bus = PlayerBus()) bus->Publish(PlayerRestoredEvent());
}

// Revival after a respawn. The boxes are emptied as well as hidden, so the old loot is gone from
// them, and no PlayerRestoredEvent is sent.
void PlayerMainCharacterController::ResetAfterRespawn() {
    DyingMark::Set(false);
    // The body that fell at death stands again under the animator.
    if (auto* ragdoll = GetComponent<ICharacterRagdoll>()) ragdoll->Freeze();
    PlayerMovementController* movement = movement_.Get();
    if (movement) movement->SetIdle();
    if (platform::Animator* animator = GetAnimator()) animator->SetTrigger(kIdleChangeTrigger);
    ForEachItemBox([](IPlayerCorpseBox& box) {
        box.Clear();
        box.BoxObject().SetActive(false);
    });
    if (platform::NavMeshAgent* agent = Agent()) agent->avoidancePriority = 50;
    // So does a revival without one.
    PlayerFlags::AdvanceReanimateOfferState();
}

} // namespace game
