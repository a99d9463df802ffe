/*
 * Runs a glass tank that holds a pickup out of reach until the glass breaks. OnStarted matches the
 * scene to the saved fields, then chooses and builds the pickup; damage goes through TakeDamage to
 * Die, which frees the pickup, and the pickup's own event at last marks the tank empty. The fields
 * brokenState, isEmptyContainer, herbTag and nameChosenPrefab carry this progress and must be
 * restored before OnStarted reads them.
 */
#include "game/locations/objects/PickupCarrierCharacter.h"

#include "game/locations/hud/MapMarker.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/pickups/OneTouchPickups.h"
#include "game/player/ILocationRoster.h"
#include "game/player/hud/FloatingTextController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {
const int kDeadHash = platform::Animator::StringToHash("Dead");
// Where the pickup floats inside the glass, and its size there.
const platform::Vector3 kPickupOffset(0, 1.14f, 0);
constexpr float kPickupScale = 0.4f;

// A blood leaf is looked for first, then a bush. Any other pickup gives null, and the tank then
// does not hear of its taking.
platform::Event<>* PickedUpEventOf(platform::GameObject& pickup) {
    if (auto* leaf = pickup.GetComponentInChildren<BloodLeadObject>(true)) return &leaf->PickedUp;
    if (auto* bush = pickup.GetComponentInChildren<BushObject>(true)) return &bush->PickedUp;
    return nullptr;
}
} // namespace

std::size_t& PickupCarrierCharacter::RotationIndex() {
    // Shared by every tank of the running game, as the templates are.
    static std::size_t index = 0;
    return index;
}

// A missing or empty translation falls back to the raw id. The text is kept in a member because a
// reference is returned, and the next call overwrites it.
const std::string& PickupCarrierCharacter::CharacterName() const {
    std::string text;
    localisedName_ =
        platform::LocalizationManager::TryGetTranslation("NPCs/" + EnemyId, text) && !text.empty() ? text : EnemyId;
    return localisedName_;
}

void PickupCarrierCharacter::OnStarted() {
    BaseCharacterController::OnStarted();
    ownMarker_ = GetComponent<MapMarker>();
    StartRoutine(StationaryCalculateDistanceToPlayer());
    if (platform::GameObject* broken = brokenObject.Get()) broken->SetActive(brokenState);
    if (platform::GameObject* alive = aliveObject.Get()) alive->SetActive(!brokenState);
    // The base start made an intact tank one of the location's targets.
    if (brokenState) {
        Unregister();
        if (MapMarker* marker = ownMarker_.Get()) marker->Hide();
    }
    // An emptied tank, or one whose pickup lies free and is kept on its own.
    if (isEmptyContainer || herbTag == kResource) return;
    const platform::Prefab* chosen = ChooseTemplate();
    if (!chosen) return;
    CreatePickup(*chosen);
}

const platform::Prefab* PickupCarrierCharacter::ChooseTemplate() {
    if (nameChosenPrefab.empty()) {
        if (pickupTemplates.empty()) {
            platform::Log::Warning(GetGameObject().Name() + ": the glass tank has no pickup templates", this);
            return nullptr;
        }
        std::size_t& index = RotationIndex();
        // Tanks may have lists of different lengths, so the shared index can be too large here: 4
        // with three templates starts over at 0.
        if (index >= pickupTemplates.size()) index = 0;
        chosen_ = pickupTemplates[index];
        // With three templates, index 2 is followed by 0, so tanks starting in turn get the first,
        // second, third and again the first.
        index = (index + 1) % pickupTemplates.size();
        // Recording the name fixes the choice: a later start finds the same template by name and
        // does not move the rotation.
        if (chosen_) nameChosenPrefab = chosen_->Name();
        return chosen_;
    }
    for (const platform::Prefab* candidate : pickupTemplates)
        if (candidate && candidate->Name() == nameChosenPrefab) return chosen_ = candidate;
    platform::Log::Warning(GetGameObject().Name() + ": the glass tank's saved pickup \"" + nameChosenPrefab +
                               "\" is none of its templates; it stays empty",
                           this);
    return nullptr;
}

void PickupCarrierCharacter::CreatePickup(const platform::Prefab& chosen) {
    platform::GameObject* made = platform::Instantiate(chosen, &GetTransform());
    if (!made) return;
    // The pickup is a child of the tank, so offset and scale are relative to the tank.
    made->GetTransform().SetLocalPosition(kPickupOffset);
    made->GetTransform().SetLocalScale(platform::Vector3(kPickupScale, kPickupScale, kPickupScale));
    made->SetTag(kUntagged);
    pickup_ = made;
    pickupMarker_ = made->GetComponentInChildren<MapMarker>(true);
    // Both branches use the pickup and marker stored just above, so those assignments must come
    // first.
    if (brokenState) {
        MakePickupCollectable();
    } else {
        if (MapMarker* marker = pickupMarker_.Get()) marker->Hide();
        // Behind the glass it cannot be taken.
        if (auto* interactable = made->GetComponentInChildren<InteractableObject>(true)) interactable->usable = false;
    }
    ListenToPickup();
}

void PickupCarrierCharacter::ListenToPickup() {
    platform::GameObject* made = pickup_.Get();
    // CreatePickup and OnEnable both lead here. The test lets a call before the pickup exists do
    // nothing, and keeps a second handler from being connected.
    if (!made || pickedUp_.Connected()) return;
    if (platform::Event<>* pickedUp = PickedUpEventOf(*made)) {
        // The handler holds a weak reference, so an event that arrives after the tank is gone does
        // nothing.
        const platform::WeakRef<PickupCarrierCharacter> self(this);
        pickedUp_ = pickedUp->Connect([self] {
            if (PickupCarrierCharacter* tank = self.Get()) tank->OnPickedUp();
        });
    }
}

void PickupCarrierCharacter::OnPickedUp() {
    // This flag keeps OnStarted from building a new pickup in the emptied tank.
    isEmptyContainer = true;
    herbTag = kUntagged;
}

void PickupCarrierCharacter::MakePickupCollectable() {
    // Set before the pickup is looked up, so the mark is kept even when there is none; from then
    // on OnStarted builds no pickup.
    herbTag = kResource;
    platform::GameObject* made = pickup_.Get();
    if (!made) return;
    made->SetTag(kResource);
    if (auto* interactable = made->GetComponentInChildren<InteractableObject>(true)) interactable->usable = true;
    if (MapMarker* marker = pickupMarker_.Get()) marker->Show();
}

std::int32_t PickupCarrierCharacter::TakeDamage(const DamageInfo& damage) {
    // The glass breaks once; its shards take no more blows.
    if (brokenState) return 0;
    // The full blow is shown and returned even when it exceeds what was left: with Health 10, a
    // blow of 25 gives -15, Die sets it to 0, and 25 is returned.
    Health -= damage.damage;
    FloatingTextController::Show("-" + std::to_string(damage.damage), GetTransform(), damage.isSneaking,
                                 damage.isPlayer);
    if (Health < 1) Die();
    return damage.damage;
}

void PickupCarrierCharacter::Die() {
    if (brokenState) return;
    // Set before anything else, so a further Die or TakeDamage call during the steps below returns
    // at once.
    brokenState = true;
    Health = 0;
    Unregister();
    // The breaking object is switched on before its trigger is set; ShowBroken later swaps it for
    // the broken one.
    if (platform::Animator* breaking = breakingAnimator.Get()) {
        breaking->GetGameObject().SetActive(true);
        breaking->SetTrigger(kDeadHash);
    }
    if (platform::GameObject* alive = aliveObject.Get()) alive->SetActive(false);
    StartRoutine(ShowBroken());
    if (MapMarker* marker = ownMarker_.Get()) marker->Hide();
    StartRoutine(PlayBreakingSound());
    MakePickupCollectable();
    platform::Log::Info(GetGameObject().Name() + ": the glass tank broke", this);
    // Raised last, so listeners find the tank already broken, unregistered and its pickup
    // released.
    RaiseDied();
}

platform::Routine PickupCarrierCharacter::ShowBroken() {
    // The objects are looked up after the wait, as they may have gone meanwhile. A tank that
    // starts out broken skips this, since OnStarted shows its broken object directly.
    co_await platform::WaitSeconds(kBreakSeconds);
    if (platform::Animator* breaking = breakingAnimator.Get()) breaking->GetGameObject().SetActive(false);
    if (platform::GameObject* broken = brokenObject.Get()) broken->SetActive(true);
}

platform::Routine PickupCarrierCharacter::PlayBreakingSound() {
    co_await platform::WaitSeconds(soundDelay);
    if (auto* source = GetComponentInChildren<platform::AudioSource>(true)) source->Play();
}

void PickupCarrierCharacter::Unregister() {
    // With no roster, or for a tank that is not registrable, this does nothing.
    if (ILocationRoster* location = ILocationRoster::Current(); location && IsRegistrable())
        location->UnregisterEnemy(*this);
}

// A tank enabled again hears its pickup again: one taken while nobody listened
// would come back on the next visit.
void PickupCarrierCharacter::OnEnable() { ListenToPickup(); }

// Leaves an empty connection, so ListenToPickup finds it unconnected on the next enable and can
// connect again.
void PickupCarrierCharacter::OnDisable() { pickedUp_ = platform::Connection(); }

void PickupCarrierCharacter::OnDestroy() {
    pickedUp_ = platform::Connection();
    BaseCharacterController::OnDestroy();
}

} // namespace game
