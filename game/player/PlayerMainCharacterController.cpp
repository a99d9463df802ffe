/*
 * Runs the player character from waking to destruction: it keeps a single instance across scenes,
 * turns inventory stats into speed, armour, visuals and invisibility, tracks who has spotted the
 * player and hands interaction to the current location. Stat changes drive most of it: a handler
 * connected in Awake receives the new value and updates a field or the movement controller. Update
 * then works from those fields each frame. The component references must be found before the stats
 * are subscribed, because the handlers run at once. A scene change does not wake the character
 * again, so OnSceneLoaded resets it and reapplies the stats.
 */
#include "game/player/PlayerMainCharacterController.h"

#include "game/core/prefs/PrefsX.h"

#include "game/items/ItemWorld.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/player/ICharacterRagdoll.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventoryPlayer.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/equipment/EquipmentSlotKind.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/items/stats/Stat.h"
#include "game/items/stats/StatDefinition.h"
#include "game/player/ILocationInteraction.h"
#include "game/player/AmmunitionsController.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMovementController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/runtime/Log.h"

namespace game {

// A weak reference: it names the one character without owning it. The flags beside it are static
// too, so they are shared by the class and not tied to an instance.
platform::WeakRef<PlayerMainCharacterController> PlayerMainCharacterController::instance_;
bool PlayerMainCharacterController::controlsLocked_ = false;
bool PlayerMainCharacterController::invisible_ = false;
bool PlayerMainCharacterController::arrivingByVehicle_ = false;

namespace {

std::string Translate(const char* term) { return platform::LocalizationManager::GetTranslation(term); }

// A reference that is empty or whose object is gone is passed over, so callers can hand in
// optional visuals unchecked.
void SetActive(const platform::WeakRef<platform::GameObject>& object, bool active) {
    if (platform::GameObject* go = object.Get()) go->SetActive(active);
}

} // namespace

PlayerMainCharacterController::~PlayerMainCharacterController() = default;

void PlayerMainCharacterController::Awake() {
    if (instance_ && instance_.Get() != this) {
        // One character for the whole game: the one that came first stays.
        destroyedAsSecond_ = true;
        // Destruction takes effect later, not in this call, so destroyedAsSecond_ is set for Start
        // to see and leave at once.
        platform::Destroy(GetGameObject());
        return;
    }
    instance_ = this;
    platform::DontDestroyOnLoad(GetGameObject());
    BaseCharacterController::Awake();
    BuildEquipmentSlots();
    TakeItemDamage(true);

    // The event reports later language changes, so the texts are also loaded once directly below.
    connections_.push_back(platform::LocalizationManager::OnLocalizeEvent.Connect([this] { LoadMessages(); }));
    LoadMessages();
    if (platform::Animator* animator = GetAnimator()) animator->SetFloat("AttackSpeed", attackSpeed_);
    // These two references must be set before SubscribeStats: it looks stats up through
    // inventoryPlayer_ and runs handlers that use movement_. The pocket collection also comes from
    // inventoryPlayer_.
    movement_ = GetComponent<PlayerMovementController>();
    inventoryPlayer_ = GetComponent<InventoryPlayer>();
    SubscribeStats();
    if (ItemCollectionBase* pocket = PocketCollection()) {
        connections_.push_back(pocket->OnAddedItem.Connect([this](auto&&...) { RefreshPocketItem(); }));
        connections_.push_back(pocket->OnRemovedItem.Connect([this](auto&&...) { RefreshPocketItem(); }));
        connections_.push_back(pocket->OnSetItem.Connect([this](auto&&...) { RefreshPocketItem(); }));
    }
    // Reads what the pocket and the weapon slot already hold, since the connections above report
    // later changes.
    RefreshPocketItem();
    PublishSpottedCount();
}

void PlayerMainCharacterController::BuildEquipmentSlots() {
    // The position in this table is the numeric value of EquipmentSlotKind, as the cast below
    // shows. Reordering the table or the enum alone would tie visuals to the wrong slots, and the
    // loop bound must match the number of entries.
    const platform::WeakRef<platform::GameObject>* shown[] = {&Head, &Body, &Legs, &feetVisual, &visual4, &visual5};
    equipmentSlots_.clear();
    for (std::int32_t slot = 0; slot < 6; ++slot)
        equipmentSlots_.push_back({static_cast<EquipmentSlotKind>(slot), *shown[slot]});
}

void PlayerMainCharacterController::Start() {
    if (destroyedAsSecond_) return;
    // A character with a ragdoll starts with it still.
    if (auto* ragdoll = GetComponent<ICharacterRagdoll>()) ragdoll->Freeze();
    // The character outlives its scene, so this signal takes the place of a new Awake for the work
    // needed in each scene.
    sceneLoaded_ = platform::SceneManager::sceneLoaded().Connect(
        [this](platform::Scene scene, platform::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    if (GameManager* manager = GameManager::Instance())
        levelChanged_ = manager->Experience().OnLevelChanged.Connect([this](std::int32_t level) { OnLevelUp(level); });
}

// The new level itself does not matter, just that it changed. Without an effect set, nothing is
// shown.
void PlayerMainCharacterController::OnLevelUp(std::int32_t) {
    platform::GameObject* effect = levelUpEffect.Get();
    if (!effect) return;
    platform::Transform& body = GetGameObject().GetTransform();
    platform::GameObject& copy = platform::Instantiate(*effect, body.Position(), platform::Quaternion::Identity());
    // The copy is already at the body's position, and true keeps that world position while it is
    // attached, so the effect then moves with the player.
    copy.GetTransform().SetParent(&body, true);
    // A copy takes over the active state of its template, which may be switched off.
    copy.SetActive(true);
    platform::Destroy(copy, kLevelUpEffectSeconds);
}

// The connected handlers capture this, so the connections are dropped before the rest is torn
// down.
void PlayerMainCharacterController::OnDestroy() {
    sceneLoaded_.Disconnect();
    levelChanged_.Disconnect();
    connections_.clear();
    foodWaterConnections_.clear();
    if (weaponAmmunition_) weaponAmmunition_->Dispose();
    if (pocketAmmunition_) pocketAmmunition_->Dispose();
    weaponAmmunition_.reset();
    pocketAmmunition_.reset();
    TakeItemDamage(false);
    // A second character that was turned away in Awake is destroyed too. Without this check it
    // would clear the instance and the flags of the one that stays.
    if (instance_.Get() == this) {
        instance_ = nullptr;
        invisible_ = false;
        controlsLocked_ = false;
    }
}

// The world holds a plain pointer to the itemDamage_ member, so it must be withdrawn before this
// object dies. It is withdrawn only if it is still this character's own, which keeps a rejected
// second one from cutting off the first.
void PlayerMainCharacterController::TakeItemDamage(bool take) {
    ItemWorld* world = ItemWorld::Current();
    if (!world) return;
    if (take) world->damageIntake = &itemDamage_;
    else if (world->damageIntake == &itemDamage_) world->damageIntake = nullptr;
}

void PlayerMainCharacterController::LoadMessages() {
    armourBroken_ = Translate("EventShowMessage/Message_armor_broken");
    weaponBroken_ = Translate("EventShowMessage/Message_weapon_broken");
    ammunitionNeeded_ = Translate("EventShowMessage/Message_Ammo_need");
    spottedMessage_ = Translate("EventShowMessage/Message_Spotte");
    // The spotted message has a built-in English text, so its notice is not blank when the
    // translation is missing.
    if (spottedMessage_.empty()) spottedMessage_ = "I'm spotted!";
}

// Adds both lists. References to destroyed spotters count as well until PruneSpotters or a scene
// load removes them.
std::int32_t PlayerMainCharacterController::HuntingCount() const {
    return static_cast<std::int32_t>(spottingAIs_.size() + spottingCharacters_.size());
}

void PlayerMainCharacterController::PublishSpottedCount() const {
    if (framework::EventManager* bus = PlayerBus()) bus->Publish(SpottedCountChangedEvent(HuntingCount()));
}

void PlayerMainCharacterController::PublishSpottedMessage() const {
    if (framework::EventManager* bus = PlayerBus()) bus->Publish(ItemNoticeEvent(spottedMessage_, ""));
}

namespace {

// Compares by object identity. The result tells the caller whether the list really changed, and
// the spotter methods publish a count on that alone.
template <class T>
bool AddOnce(std::vector<platform::WeakRef<T>>& set, T& member) {
    for (const auto& held : set)
        if (held.Get() == &member) return false;
    set.emplace_back(member);
    return true;
}

// The counterpart of AddOnce: false means the member was not in the list, so no event is due.
template <class T>
bool RemoveIfHeld(std::vector<platform::WeakRef<T>>& set, T& member) {
    return std::erase_if(set, [&](const platform::WeakRef<T>& held) { return held.Get() == &member; }) > 0;
}

} // namespace

// An enemy may report the same sighting repeatedly; the second and later calls change nothing and
// publish nothing.
void PlayerMainCharacterController::AddSpotter(CharacterMovementController& enemyAI) {
    if (AddOnce(spottingAIs_, enemyAI)) PublishSpottedCount();
}

void PlayerMainCharacterController::RemoveSpotter(CharacterMovementController& enemyAI) {
    if (RemoveIfHeld(spottingAIs_, enemyAI)) PublishSpottedCount();
}

void PlayerMainCharacterController::AddSpotterCharacter(BaseCharacterController& character) {
    if (AddOnce(spottingCharacters_, character)) PublishSpottedCount();
}

void PlayerMainCharacterController::RemoveSpotterCharacter(BaseCharacterController& character) {
    if (RemoveIfHeld(spottingCharacters_, character)) PublishSpottedCount();
}

// Clears out references whose object is gone, AIs that are dead but still marked as spotting, and
// dead characters. It sends no count event.
void PlayerMainCharacterController::PruneSpotters() {
    std::erase_if(spottingAIs_, [](const platform::WeakRef<CharacterMovementController>& ai) {
        return !ai || (ai->IsSpotting() && ai->State() == CharacterState::Dead);
    });
    std::erase_if(spottingCharacters_, [](const platform::WeakRef<BaseCharacterController>& character) {
        return !character || character->IsDead();
    });
}

void PlayerMainCharacterController::SetFlashlight(bool /*enable*/, bool on, float intensity) {
    if (platform::Light* light = flashlight.Get()) {
        light->SetEnabled(on);
        // The argument is a factor on the configured brightness: with flashlightIntensity at 2 and
        // an argument of 0.5 the light shines at 1.
        light->intensity = flashlightIntensity * intensity;
    }
    for (const auto& model : {flashlightObject, flashlightObject2})
        if (platform::GameObject* shown = model.Get()) shown->SetActive(on);
}

void PlayerMainCharacterController::SetSecondLight(bool state) {
    if (platform::Light* light = secondLight.Get()) light->SetEnabled(state);
}

// Standing up is always allowed while the controls are free; starting to sneak can be refused with
// the spotted message.
void PlayerMainCharacterController::ToggleSneak() {
    if (controlsLocked_) return;
    PlayerMovementController* movement = movement_.Get();
    if (movement && movement->IsSneaking()) {
        movement->ToggleSneak();
    } else {
        // Pruned first, so that spotters already dead or destroyed do not stand in the way of
        // sneaking.
        PruneSpotters();
        if (!spottingAIs_.empty() && !spottingCharacters_.empty())
            PublishSpottedMessage();
        else if (movement)
            movement->ToggleSneak();
    }
    // Called after a refusal as well, so this call alone does not mean that the sneak state
    // changed.
    OnSneak();
}

// Order matters: the weapon visual and the food and water tracking run in every state, while
// targeting, interaction and the sneak check stop when the player is dead, auto-collecting or
// locked.
void PlayerMainCharacterController::Update() {
    // Turns a reference whose object has been destroyed into a plain empty one.
    if (interactionTarget_.Get() == nullptr) interactionTarget_ = nullptr;
    const InventoryManager* inventory = InventoryManager::Current();
    platform::GameObject* held =
        inventory && inventory->GetEquippedItem(EquipmentSlotKind::Weapon) ? weaponHolder.Get() : nullptr;
    // The holder is switched only when the answer differs from the last frame, not on every
    // update.
    if (held != weaponObject_.Get()) {
        weaponObject_ = held;
        SetActive(weaponHolder, held != nullptr);
    }
    FollowFoodAndWater();
    PlayerMovementController* movement = movement_.Get();
    const bool dead = movement && movement->State() == CharacterState::Dead;
    if (dead || autoCollect_ || controlsLocked_) return;
    SelectTargets();
    SelectInteractable();
    // While the player walks towards a target the attack is tried again each frame. If the target
    // disappears on the way, the walk is ended, otherwise the player would carry on to where it
    // was.
    if (movingToAttack_) {
        if (targetObject_) {
            TryAttack(attackHeld_, true, false);
        } else {
            movingToAttack_ = false;
            if (movement) movement->Stop();
        }
    }
    if (movement && movement->IsSneaking() && HuntingCount() > 0) {
        // Sneaking is known to be on here, so this call takes the branch that stands up, and the
        // message explains why.
        ToggleSneak();
        PublishSpottedMessage();
    }
}

void PlayerMainCharacterController::SelectInteractable() {
    // The choice holds while a use or the walk to it runs.
    PlayerMovementController* movement = movement_.Get();
    if ((movement && movement->State() == CharacterState::Interacting && interactionFlag_) || interacting_ ||
        movingToInteract_)
        return;
    // With no location loaded the target becomes empty instead of keeping one from before.
    ILocationInteraction* interaction = ILocationInteraction::Current();
    interactionTarget_ = interaction ? interaction->SelectNearest(GetTransform().Position()) : nullptr;
}

void PlayerMainCharacterController::OnSceneLoaded(const platform::Scene&, platform::LoadSceneMode) {
    interactionTarget_ = nullptr;
    PlayerMovementController* movement = movement_.Get();
    // With the controls locked the movement is left as it is, so a running ride is not forced to
    // idle.
    if (movement && !controlsLocked_) {
        movement->Stop();
        movement->SetIdle();
    }
    ResetTriggers();
    Relax();
    if (platform::Animator* animator = GetAnimator()) animator->SetBool("Attacking", false);
    // The spotters belong to the scene that was left and must not count in the new one.
    spottingAIs_.clear();
    spottingCharacters_.clear();
    if (movement && movement->IsSneaking()) ToggleSneak();
    ApplyStatsAgain();
    RefreshPocketItem();
}

// Splits at the last slash, so a category may contain slashes itself: "A/B/C" looks for stat "C"
// in category "A/B". Gives null without a slash, without an inventory player or when the lookup
// finds nothing.
Stat* PlayerMainCharacterController::FindStat(const std::string& categoryAndName) const {
    InventoryPlayer* player = inventoryPlayer_.Get();
    const std::size_t slash = categoryAndName.rfind('/');
    if (!player || slash == std::string::npos) return nullptr;
    return player->Stats().Get(std::string_view(categoryAndName).substr(0, slash),
                               std::string_view(categoryAndName).substr(slash + 1));
}

// A missing stat reads as 0, which the handlers treat as no buff and, for speed, as the normal
// pace.
float PlayerMainCharacterController::StatValue(const std::string& categoryAndName) const {
    const Stat* stat = FindStat(categoryAndName);
    return stat ? stat->currentValue() : 0.0f;
}

// Listens in two ways: directly to stats that exist now, and through the collection for weapon
// type and health, which may be created later.
void PlayerMainCharacterController::SubscribeStats() {
    if (!inventoryPlayer_) return;
    struct Binding {
        const std::string* name;
        void (PlayerMainCharacterController::*apply)(float);
        bool runNow;
    };
    const Binding bindings[] = {
        {&armourStat, &PlayerMainCharacterController::ApplyArmourStat, true},
        {&speedStat, &PlayerMainCharacterController::ApplySpeedStat, true},
        {&meleeBonusStat, &PlayerMainCharacterController::ApplyMeleeBonusStat, true},
        {&resistanceStat, &PlayerMainCharacterController::ApplyResistanceStat, true},
        {&invisibilityStat, &PlayerMainCharacterController::ApplyInvisibilityStat, true},
        {&regenerationStat, &PlayerMainCharacterController::ApplyRegenerationStat, true},
        {&speedBoosterStat, &PlayerMainCharacterController::ApplySpeedBoostStat, true},
    };
    for (const Binding& binding : bindings) {
        Stat* stat = FindStat(*binding.name);
        if (!stat) continue;
        const auto apply = binding.apply;
        // The handler pointer is copied into the lambda because the table is local and gone by the
        // time a stat changes.
        connections_.push_back(stat->OnValueChanged.Connect([this, apply](Stat& s) { (this->*apply)(s.currentValue()); }));
        if (binding.runNow) (this->*apply)(stat->currentValue());
    }
    // The inventory player makes its stats a few frames after this wakes (and
    // again on a later start), so the weapon-type and health stats may not
    // exist yet or be made anew: their changes (a weapon put on or taken off,
    // a blow or a heal) are heard through the collection, which passes on
    // every stat's change, and bring in the weapon's reach, damage and speed,
    // or float the health won or lost over the character.
    connections_.push_back(inventoryPlayer_.Get()->Stats().OnStatValueChanged.Connect([this](Stat& changed) {
        const StatDefinition& definition = changed.definition();
        // Rebuilt in the same "category/name" form that FindStat splits, so it can be compared
        // with the configured names.
        const std::string name = definition.Category + "/" + definition.StatName;
        if (name == weaponTypeStat) ApplyWeaponStats(changed.currentValue());
        else if (name == hpStat) ApplyHealthStat(changed.currentValue());
    }));
    // The collection reports changes from now on; a weapon type that already exists has to be
    // applied by hand.
    if (Stat* weaponType = FindStat(weaponTypeStat)) ApplyWeaponStats(weaponType->currentValue());
}

// Runs the handlers again with the current values after a scene change. Regeneration is left out,
// so a running heal is not restarted here; invisibility is reached through the armour handler, and
// the speed boost is still held in speedBonus_.
void PlayerMainCharacterController::ApplyStatsAgain() {
    if (!inventoryPlayer_) return;
    struct Binding {
        const std::string* name;
        void (PlayerMainCharacterController::*apply)(float);
    };
    const Binding bindings[] = {
        {&weaponTypeStat, &PlayerMainCharacterController::ApplyWeaponStats},
        {&hpStat, &PlayerMainCharacterController::ApplyHealthStat},
        {&armourStat, &PlayerMainCharacterController::ApplyArmourStat},
        {&speedStat, &PlayerMainCharacterController::ApplySpeedStat},
        {&meleeBonusStat, &PlayerMainCharacterController::ApplyMeleeBonusStat},
        {&resistanceStat, &PlayerMainCharacterController::ApplyResistanceStat},
    };
    for (const Binding& binding : bindings)
        if (Stat* stat = FindStat(*binding.name)) (this->*binding.apply)(stat->currentValue());
}

void PlayerMainCharacterController::ApplySpeedStat(float v) {
    PlayerMovementController* movement = movement_.Get();
    if (!movement) return;
    // The stat is a percentage and the bonus is added after the division: 120 with a boost of 0.3
    // gives 1.5. A value of 1 or less counts as not set and gives the normal pace of 1 plus the
    // bonus.
    movement->speedMultiplier = v > 1 ? v / 100 + speedBonus_ : 1 + speedBonus_;
    movement->UpdateSpeed();
}

void PlayerMainCharacterController::ApplySpeedBoostStat(float v) {
    // The boost is a fixed step: the size of the stat above 0.5 makes no difference. The speed is
    // then worked out again from its own stat, since the bonus is just one part of it.
    speedBonus_ = v > 0.5f ? 0.3f : 0.0f;
    ApplySpeedStat(StatValue(speedStat));
}

// A change of armour is also the cue that worn pieces may have changed, so this reports the
// durability of all four armour slots and switches the matching visuals before it stores the
// armour value.
void PlayerMainCharacterController::ApplyArmourStat(float v) {
    const InventoryManager* inventory = InventoryManager::Current();
    auto equipped = [inventory](EquipmentSlotKind kind) -> InventoryItemBase* {
        return inventory ? static_cast<InventoryItemBase*>(inventory->GetEquippedItem(kind)) : nullptr;
    };
    auto raise = [this](EquipmentSlotKind kind, const InventoryItemBase* item) {
        if (item)
            OnEquipmentDurabilityChanged(kind, item->DurabilityPercentage(), static_cast<float>(item->CurrentRepair));
        else
            OnEquipmentDurabilityChanged(kind, std::nullopt, std::nullopt);
    };
    const InventoryItemBase* body = equipped(EquipmentSlotKind::Body);
    raise(EquipmentSlotKind::Body, body);
    // The bare body shows when nothing is worn over it; visual5 and Head appear together with body
    // armour instead.
    SetActive(Body, body == nullptr);
    SetActive(visual5, body != nullptr);
    SetActive(Head, body != nullptr);
    const InventoryItemBase* head = equipped(EquipmentSlotKind::Head);
    raise(EquipmentSlotKind::Head, head);
    // The mask is recognised by its item ID. TakeDamage reads this flag, so it has to be refreshed
    // whenever the head slot may have changed, an empty slot included.
    gasMask_ = head && head->ID() == 173;
    const InventoryItemBase* legs = equipped(EquipmentSlotKind::Legs);
    raise(EquipmentSlotKind::Legs, legs);
    SetActive(Legs, legs == nullptr);
    const InventoryItemBase* boots = equipped(EquipmentSlotKind::Boots);
    raise(EquipmentSlotKind::Boots, boots);
    SetActive(feetVisual, boots == nullptr);
    // Rounded, not cut off: 12.6 becomes 13.
    armour_ = platform::Mathf::RoundToInt(v);
    ApplyInvisibilityStat(StatValue(invisibilityStat));
}

void PlayerMainCharacterController::ApplyInvisibilityStat(float v) {
    if (v > 0.5f)
        BecomeInvisible();
    else
        BecomeVisible();
}

// Leaves at once if already invisible, so repeated stat changes do not start further routines. The
// shader is set now and again at the end of the frame, to reach equipment that is put on in
// between.
void PlayerMainCharacterController::BecomeInvisible() {
    if (invisible_) return;
    SetShader(invisibleShader);
    StartRoutine(SetShaderInNextFrame(invisibleShader));
    invisible_ = true;
}

void PlayerMainCharacterController::BecomeVisible() {
    if (!invisible_) return;
    SetShader(normalShader);
    StartRoutine(SetShaderInNextFrame(normalShader));
    invisible_ = false;
}

// Starts from the parent of Body, so renderers beside it, such as worn equipment, change as well.
// Inactive ones are included; otherwise a piece shown later would still have the old shader.
void PlayerMainCharacterController::SetShader(const std::string& shader) {
    platform::GameObject* body = Body.Get();
    if (!body) return;
    platform::Transform* parent = body->GetTransform().Parent();
    platform::GameObject& root = parent ? parent->GetGameObject() : *body;
    for (platform::SkinnedMeshRenderer* renderer : root.GetComponentsInChildren<platform::SkinnedMeshRenderer>(true))
        for (const auto& material : renderer->materials())
            if (material) material->SetShader(shader);
}

// Takes the name by value because the routine resumes after the caller has returned, when a
// reference might no longer be valid.
platform::Routine PlayerMainCharacterController::SetShaderInNextFrame(std::string shader) {
    // The equipment shown on the character is put on during the frame.
    co_await platform::EndOfFrame();
    SetShader(shader);
}

// An empty result means that nothing is worn in the slot, which differs from a worn piece at 0.
std::optional<float> PlayerMainCharacterController::GetEquipmentDurability(EquipmentSlotKind slot) const {
    const InventoryManager* inventory = InventoryManager::Current();
    const auto* item = inventory ? static_cast<InventoryItemBase*>(inventory->GetEquippedItem(slot)) : nullptr;
    if (!item) return std::nullopt;
    return item->DurabilityPercentage();
}

ItemCollectionBase* PlayerMainCharacterController::PocketCollection() const {
    InventoryPlayer* player = inventoryPlayer_.Get();
    return player ? player->skillbarCollection() : nullptr;
}

ItemCollectionBase* PlayerMainCharacterController::AmmunitionCollection() const {
    InventoryPlayer* player = inventoryPlayer_.Get();
    if (!player) return nullptr;
    const auto collections = player->inventoryCollections();
    // Ammunition is counted in the first inventory collection; the others are not looked at.
    return collections.empty() ? nullptr : collections.front();
}

InventoryItemBase* PlayerMainCharacterController::PocketItem() const {
    ItemCollectionBase* pocket = PocketCollection();
    // The size is checked first because slot 0 does not exist in an empty collection.
    if (!pocket || pocket->CollectionSize() == 0) return nullptr;
    return pocket->Item(0u).item();
}

void PlayerMainCharacterController::RefreshPocketItem() {
    // The count goes to the HUD when the location's HUD shows it.
    GetSkillbarAmmunition();
    GetWeaponAmmunition();
}

// Shared by weapon and pocket. The same item ID keeps the controller and stays silent; going from
// ID 40 to 52 disposes of the old one, fetches a new one and reports it; going to no item reports
// an empty one. The result is also empty without a registry or an ammunition collection.
std::shared_ptr<IAmmunitionController> PlayerMainCharacterController::Refresh(
    std::shared_ptr<IAmmunitionController>& stored, InventoryItemBase* item,
    platform::Event<const std::shared_ptr<IAmmunitionController>&>& changed) {
    const std::shared_ptr<IAmmunitionController> previous = stored;
    std::shared_ptr<IAmmunitionController> result;
    if (item && previous && previous->WeaponId() == item->ID()) {
        result = previous;
    } else {
        if (previous) previous->Dispose();
        AmmunitionsController* registry = AmmunitionsController::Instance();
        ItemCollectionBase* collection = AmmunitionCollection();
        if (item && registry && collection) result = registry->Get(*collection, item->ID());
    }
    // Stored before the event fires, so a listener that asks for the controller gets the new one
    // and does not set off a second change.
    stored = result;
    if (result != previous) changed(result);
    return result;
}

std::shared_ptr<IAmmunitionController> PlayerMainCharacterController::GetWeaponAmmunition() {
    const InventoryManager* inventory = InventoryManager::Current();
    auto* weapon =
        inventory ? static_cast<InventoryItemBase*>(inventory->GetEquippedItem(EquipmentSlotKind::Weapon)) : nullptr;
    return Refresh(weaponAmmunition_, weapon, OnUpdateAmmunition);
}

std::shared_ptr<IAmmunitionController> PlayerMainCharacterController::GetSkillbarAmmunition() {
    return Refresh(pocketAmmunition_, PocketItem(), OnUpdatePocketAmmunition);
}

void PlayerMainCharacterController::Interact() {
    if (ILocationInteraction* interaction = ILocationInteraction::Current()) interaction->UseNearest(*this);
}

// TakeDamage calls this when a blow lands during an interaction. Without a location there is
// nothing to interrupt.
void PlayerMainCharacterController::InterruptInteraction() {
    if (ILocationInteraction* interaction = ILocationInteraction::Current()) interaction->Interrupt();
}

void PlayerMainCharacterController::HandleSceneArrival(platform::Transform* bunkerEntryPoint) {
    // A new location starts with the controls free (a lock left by sleep or
    // an earlier ride ends here); only a ride that starts locks them again, so
    // no arrival can leave them locked without an arrival to end the lock.
    SetControlsLocked(false);
    enteredBunker_ = false;
    if (!PrefsStore::HasKey("BunkerEnter")) return;
    // The stored value counts, not the key: a false one is no bunker door.
    // The key is used up by the first location entered after it.
    const bool throughBunkerDoor = PrefsX::GetBool("BunkerEnter", false);
    PrefsStore::DeleteKey("BunkerEnter");
    if (!throughBunkerDoor || !bunkerEntryPoint) return;
    // Reached only with a true stored value and an entry point; in the other cases the player
    // stays where the scene placed them and enteredBunker_ remains false.
    GetTransform().SetPosition(bunkerEntryPoint->Position());
    enteredBunker_ = true;
}

// Ends the ride: pose, lock, position and agent are put right in that order.
void PlayerMainCharacterController::ArrivalCompleted() {
    arrivingByVehicle_ = false;
    // Off the vehicle, out of the ride pose.
    if (platform::Animator* animator = GetAnimator(); animator && animator->GetCurrentAnimatorStateInfo(0).IsTag("arrival"))
        animator->SetTrigger("ArrivalStop");
    SetControlsLocked(false);
    platform::NavMeshHit hit;
    // Looks for walkable ground within 2 units and moves there before the agent is switched on,
    // since an agent needs the mesh under it. If none is found the position stays.
    if (platform::NavMesh::SamplePosition(GetTransform().Position(), hit, 2.0f, platform::NavMesh::AllAreas))
        GetTransform().SetPosition(hit.position);
    if (auto* agent = GetComponent<platform::NavMeshAgent>()) {
        agent->SetEnabled(true);
        // Brings the agent's own position in line with the transform, which was moved without it.
        agent->Warp(GetTransform().Position());
    }
    platform::Log::Info("[PlayerMainCharacterController] arrival completed", this);
}

// Die uses this to bring the weapon back into the hand and hide the tool. With no weapon equipped
// weaponObject_ is empty, so nothing appears.
void PlayerMainCharacterController::ResetAttack() {
    SetActive(weaponObject_, true);
    SetActive(toolObject_, false);
}


} // namespace game
