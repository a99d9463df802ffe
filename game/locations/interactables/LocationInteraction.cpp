/*
 * Picks an object from the location's registry, walks the character to it where needed and carries
 * out the use. UseNearest and UseAutoTarget both lead to WalkAndUse, which calls Use at once or
 * leaves that to the callback of a walk. Use checks the tool and the room in the bag, then starts
 * a swing or calls Strike, which interacts, wears the tool and publishes the result. Both entries
 * share nextUseAt_ for their pace, while walk_ records the walk that Update watches for a stall. A
 * use may destroy its object, so weak references and copies carry what is needed afterwards.
 */
#include "game/locations/interactables/LocationInteraction.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "framework/events/EventManager.h"
#include "game/locations/interactables/ICompanionErrand.h"
#include "game/locations/interactables/IToolEffect.h"
#include "game/core/events/GameEvents.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/ItemAmount.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/items/equipment/EquipmentSlotKind.h"
#include "game/items/records/EquipmentEventRecords.h"
#include "platform/localization/LocalizationManager.h"
#include "game/locations/interactables/ApproachPlan.h"
#include "game/locations/interactables/InteractionAnimation.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/ItemEvents.h"
#include "platform/animation/Animator.h"
#include "platform/codec/EnumNames.h"
#include "platform/runtime/Format.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/root/SelectionMarkerController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/engine/Time.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "ui/general/ITriggerInputHandler.h"
#include "ui/general/PlayerManager.h"
#include "ui/general/PlayerTriggerHandler.h"

namespace game {

platform::WeakRef<LocationInteraction> LocationInteraction::instance_;

void LocationInteraction::Awake() {
    instance_ = this;
    Serve(this);
}

// Only the registered component clears the registration. If a newer one has already woken and
// taken over, destroying the older one leaves the newer in place.
void LocationInteraction::OnDestroy() {
    if (instance_.Get() == this) {
        instance_.Reset();
        Serve(nullptr);
    }
}

// One matching tag is enough. Without a player every object passes, whereas a player with an empty
// tag list lets none through.
bool LocationInteraction::TagAllowed(const InteractableObject& candidate) {
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return true;
    const auto& tags = player->interactableTags;
    const platform::GameObject& object = candidate.GetGameObject();
    return std::any_of(tags.begin(), tags.end(), [&](const std::string& tag) { return object.CompareTag(tag); });
}

// Finds the nearest usable object and moves the selection marker to it: markers are switched off
// during the scan and the winner's is switched on at the end. Null without a location or with
// nothing in range.
InteractableObject* LocationInteraction::SelectTarget(platform::Vector3 from) {
    LocationSettings* location = LocationSettings::Instance();
    if (!location) return nullptr;
    auto& registry = location->Interactables();
    // Dead entries go first, since the loop below uses each entry without a null check.
    std::erase_if(registry, [](const auto& entry) { return !entry.Get(); });
    InteractableObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& entry : registry) {
        InteractableObject* candidate = entry.Get();
        // Done before the filters, so that an object which has just become unusable loses its
        // marker too.
        if (SelectionMarkerController* marker = candidate->SelectionMarker()) marker->SetState(false);
        if (!candidate->CanInteract() || !TagAllowed(*candidate)) continue;
        const float distance = platform::Vector3::Distance(from, candidate->Position());
        // An object exactly at selectionRadius still counts. Of two at the same distance, the one
        // earlier in the registry stays.
        if (distance > selectionRadius || distance >= bestDistance) continue;
        best = candidate;
        bestDistance = distance;
    }
    if (best)
        if (SelectionMarkerController* marker = best->SelectionMarker()) marker->SetState(true);
    return best;
}

// Searches the loot collections, then the weapon slot, then the first skill bar item, and names
// the place in slot. slot is written only when an item is returned, so read it after the null
// check.
InventoryItemBase* LocationInteraction::ToolHolder(const ToolItem& row, const char*& slot) const {
    InventoryManager* inventory = InventoryManager::Current();
    if (!inventory) return nullptr;
    if (InventoryItemBase* item = inventory->FindInLootCollections(row.itemId)) {
        slot = "Inventory";
        return item;
    }
    if (InventoryItemBase* weapon = inventory->GetEquippedItem(EquipmentSlotKind::Weapon);
        weapon && weapon->ID() == row.itemId) {
        slot = EquipmentEventConstants::Weapon;
        return weapon;
    }
    // The pocket is the skill bar of the scene's player; a location without one has no pocket.
    if (!general::PlayerManager::instance()) return nullptr;
    if (InventoryItemBase* pocket = inventory->GetFirstSkillbarItem(); pocket && pocket->ID() == row.itemId) {
        slot = EquipmentEventConstants::Skillbar;
        return pocket;
    }
    return nullptr;
}

// The object's order of tools outranks the place where a tool is kept. With {IronAxe, StoneAxe}
// required, an iron axe in the skill bar is chosen over a stone axe in the bag, because all places
// are searched for the first tool before the second is tried.
bool LocationInteraction::FindUsableTool(const std::vector<ToolKind>& tools, ToolKind& usingTool,
                                         InventoryItemBase*& item) const {
    // Both outputs are reset first, so a false return leaves None and null instead of the caller's
    // old values.
    usingTool = ToolKind::None;
    item = nullptr;
    for (ToolKind tool : tools)
        for (const ToolItem& row : toolItems) {
            if (row.tool != tool) continue;
            const char* slot = nullptr;
            if (InventoryItemBase* holder = ToolHolder(row, slot)) {
                usingTool = tool;
                item = holder;
                return true;
            }
        }
    return false;
}

bool LocationInteraction::HasTool(InteractableObject& target) const {
    const std::vector<ToolKind>& tools = target.RequiredTools();
    if (NeedsNoTool(tools)) return true;
    ToolKind tool = ToolKind::None;
    InventoryItemBase* item = nullptr;
    return FindUsableTool(tools, tool, item);
}

// Names only the first accepted tool, even when others would do. The localized item name is
// preferred, then the plain item name; without a known item the enum name is used, such as
// "StoneAxe".
std::string LocationInteraction::ToolName(const std::vector<ToolKind>& tools) const {
    if (tools.empty()) return {};
    for (const ToolItem& row : toolItems) {
        if (row.tool != tools.front()) continue;
        ItemController* items = ItemController::Controller();
        if (const IItemBase* definition = items ? items->TryGetItemConfig(row.itemId) : nullptr) {
            std::string name = definition->NameLocalize();
            return name.empty() ? definition->ItemName() : name;
        }
    }
    return std::string(platform::EnumNames<ToolKind>::Name(tools.front()).value_or(""));
}

void LocationInteraction::ShowThrottled(const std::string& text) {
    // Unscaled time keeps the spacing of the messages independent of the game's time scale.
    if (!messages_.Allow(platform::Time::unscaledTime())) return;
    // A floating notice over the HUD, as the broken tool's is; the inner
    // voice's quest line is for the story's hints, not a refused use.
    if (framework::EventManager* bus = InteractableObject::Bus()) bus->Publish(ItemNoticeEvent(text, ""));
}

void LocationInteraction::PlayUseAnimation(InteractionKind kind, ToolKind tool) const {
    const std::string_view trigger = InteractionTrigger(kind, tool);
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    platform::Animator* animator = player ? player->GetAnimator() : nullptr;
    // An empty trigger means a use without a pose, and the animator is left as it is.
    if (trigger.empty() || !animator) return;
    animator->SetTrigger(platform::Animator::StringToHash(std::string(trigger)));
}

namespace {

// Call this while the target is alive, as its kind and name are read here. The kind is published
// as its enum name, for instance "Mining", or as an empty string for a number outside the enum.
void PublishResult(InteractableObject& target, const char* result) {
    framework::EventManager* bus = InteractableObject::Bus();
    if (!bus) return;
    InteractionResultEvent record;
    record.interactionType = std::string(platform::EnumNames<InteractionKind>::Name(target.InteractionType()).value_or(""));
    record.objectName = target.Name();
    record.result = result;
    bus->Publish(record);
}

// An empty translation counts as a missing one and gives way to the fallback.
std::string Translated(const char* key, const char* fallback) {
    std::string text = platform::LocalizationManager::GetTranslation(key);
    return text.empty() ? std::string(fallback) : text;
}

} // namespace

// throttled holds back only the notice on screen. The result event, the full-inventory signal and
// the log line go out on every refusal.
void LocationInteraction::RefuseFull(InteractableObject& target, bool throttled) {
    const std::string text = Translated(kInventoryFullKey, kInventoryFull);
    if (throttled) {
        ShowThrottled(text);
    } else if (framework::EventManager* bus = InteractableObject::Bus()) {
        bus->Publish(ItemNoticeEvent(text, ""));
    }
    PublishResult(target, "Inventory Full");
    if (framework::EventManager* bus = InteractableObject::Bus()) {
        InventoryFullSignal full;
        full.ItemName = target.Name();
        full.Source = "Interaction";
        bus->Publish(full);
    }
    platform::Log::Info("Use " + target.Name() + ": inventory full", this);
}

// Carries out one use without looking at distance or facing; WalkAndUse and the walk's callback
// settle both before they call. Used can also mean that the use has merely begun, since a swing or
// a companion completes it later.
UseResult LocationInteraction::Use(InteractableObject& target) {
    const std::string name = target.Name();
    const InteractionKind kind = target.InteractionType();
    // Stays None for an object that needs no tool, and Strike then wears nothing.
    ToolKind strikeTool = ToolKind::None;
    switch (kind) {
        case InteractionKind::PickUp:
            if (!target.IsAvailable()) {
                RefuseFull(target, true);
                return UseResult::NotAvailable;
            }
            break;
        case InteractionKind::Mining:
        case InteractionKind::Felling:
        case InteractionKind::WreckingWalls:
        case InteractionKind::WreckingInterior: {
            const auto& tools = target.RequiredTools();
            InventoryItemBase* item = nullptr;
            // The tool is checked before the room in the bag, so a player lacking both is told
            // about the tool.
            if (!NeedsNoTool(tools) && !FindUsableTool(tools, strikeTool, item)) {
                RefuseNoTool(target);
                return UseResult::NoTool;
            }
            // The wrecking kinds are not held back by a full bag: they give nothing to carry.
            if ((kind == InteractionKind::Mining || kind == InteractionKind::Felling) && !target.IsAvailable()) {
                RefuseFull(target, false);
                return UseResult::NotAvailable;
            }
            break;
        }
        case InteractionKind::InteractingELock:
            return UseResult::Refused;
        case InteractionKind::SendCompanion: {
            // The companion completes the use when it reaches the point.
            ICompanionErrand* errand = ICompanionErrand::Current();
            if (!errand || !errand->SendCompanion(target, target.FocusTransform().Position())) return UseResult::Refused;
            platform::Log::Info("Use " + name + ": companion sent", this);
            return UseResult::Used;
        }
        // Interacting, Chest, Loot, TalkNPC and None need no check here and go on to the strike.
        // For the last three InteractionTrigger is empty, so they play no animation.
        default:
            break;
    }
    // A tree or a stone is struck on the swing's hit, not now.
    if ((kind == InteractionKind::Mining || kind == InteractionKind::Felling) && StartSwing(target, kind)) {
        // Remembered for Interrupt. On the direct path Strike does the same.
        current_ = &target;
        return UseResult::Used;
    }
    PlayUseAnimation(kind, strikeTool);
    Strike(target, strikeTool);
    return UseResult::Used;
}

// The translated template is filled with the name of the first required tool; without a template
// the fixed text is shown as it stands. Only the notice is throttled, not the result event or the
// log line.
void LocationInteraction::RefuseNoTool(InteractableObject& target) {
    const std::string format = platform::LocalizationManager::GetTranslation(kNeedToolKey);
    ShowThrottled(format.empty() ? std::string(kNeedTool) : platform::Format(format, ToolName(target.RequiredTools())));
    PublishResult(target, "No Tool");
    platform::Log::Info("Use " + target.Name() + ": no tool", this);
}

// Once Interact has run, target may refer to a destroyed object, so from there on only the copies
// and alive are used. Returns whether the tool broke.
bool LocationInteraction::Strike(InteractableObject& target, ToolKind tool) {
    framework::EventManager* bus = InteractableObject::Bus();
    const std::string name = target.Name();
    const platform::WeakRef<InteractableObject> alive(&target);
    // Read before the use: the last strike may remove the object.
    const std::vector<ToolKind> tools = target.RequiredTools();
    const std::int32_t wear = target.ToolWear();
    current_ = &target;
    target.Interact();
    bool broke = false;
    if (tool != ToolKind::None) {
        PlayToolImpact(tool);
        // The strike wears the tool of the object struck, even when that
        // object is gone after the strike (the last log of a tree).
        broke = WearTools(tools, wear, name, tool);
        if (broke) {
            if (bus) bus->Publish(ItemNoticeEvent(platform::LocalizationManager::GetTranslation(kToolBrokenKey), ""));
            platform::Log::Info("Use " + name + ": the tool broke", this);
        }
    }
    // An object gone after its last strike publishes no result, and its count is logged as 0.
    if (alive) PublishResult(*alive, "Success");
    platform::Log::Info("Use " + name + ": count " + std::to_string(alive ? alive->InteractCount() : 0), this);
    return broke;
}

// The first row for the tool that names a model decides. If that model is not found under the
// player, the answer is null and later rows are not tried.
IToolEffect* LocationInteraction::ToolEffect(ToolKind tool) const {
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return nullptr;
    for (const ToolItem& row : toolItems) {
        if (row.tool != tool || row.toolModel.empty()) continue;
        platform::Transform* model = player->GetTransform().Find(row.toolModel);
        return model ? model->GetGameObject().GetComponentInChildren<IToolEffect>(true) : nullptr;
    }
    return nullptr;
}

void LocationInteraction::PlayToolImpact(ToolKind tool) const {
    if (IToolEffect* effect = ToolEffect(tool)) {
        effect->PlayParticles();
        effect->PlaySound();
    }
}

// Goes through tools and rows in the same order as FindUsableTool, so with an unchanged inventory
// it wears the very item that search chose. One strike wears one item: the loop returns after the
// first one held. struckWith serves only the log.
bool LocationInteraction::WearTools(const std::vector<ToolKind>& tools, std::int32_t wear, const std::string& name,
                                    ToolKind struckWith) const {
    if (NeedsNoTool(tools)) return false;
    framework::EventManager* bus = InteractableObject::Bus();
    for (ToolKind tool : tools)
        for (const ToolItem& row : toolItems) {
            if (row.tool != tool) continue;
            const char* slot = nullptr;
            // slot has to be learned before the wear, because a broken item can no longer be found
            // in its collection.
            InventoryItemBase* item = ToolHolder(row, slot);
            if (!item) continue;
            // A broken item leaves its collection but lives to the end of the frame.
            item->ChangeDurability(-wear);
            const float left = item->DurabilityPercentage();
            // The durability is a fraction, rounded for the log: 0.456 appears as 46%.
            platform::Log::Info("Strike " + name + ": " +
                                    std::string(platform::EnumNames<ToolKind>::Name(struckWith).value_or("?")) +
                                    " wear " + std::to_string(wear) + ", durability " +
                                    std::to_string(static_cast<int>(std::lround(left * 100))) + "%",
                                this);
            if (left > 0) return false;
            if (bus) {
                EquipmentBrokenEvent broken;
                broken.SlotID = slot;
                broken.ItemID = item->ObjectName();
                bus->Publish(broken);
            }
            return true;
        }
    return true;
}

// Tells a held key from a fresh press by the gap between calls. After a call in frame 100, one in
// frame 101 counts as held and must wait for nextUseAt_, while one in frame 103 is a new press and
// passes at once.
bool LocationInteraction::UseDue() {
    const int frame = platform::Time::frameCount();
    const bool held = frame <= lastCallFrame_ + 1;
    // Recorded even when the use is refused below; otherwise the next call of a held key would
    // look like a fresh press and slip past the interval.
    lastCallFrame_ = frame;
    const float now = platform::Time::time();
    if (held && now < nextUseAt_) return false;
    // Set before a target is sought, so a held key with nothing in range waits out the interval as
    // well.
    nextUseAt_ = now + useInterval;
    return true;
}

// Shares SelectTarget with the key press and so moves the selection marker too, unlike
// NearestAutoTarget.
platform::GameObject* LocationInteraction::SelectNearest(platform::Vector3 from) {
    InteractableObject* target = SelectTarget(from);
    return target ? &target->GetGameObject() : nullptr;
}

// Gives the durability of the item a use would wear, chosen by the same search. No value when the
// object is not usable by this component, needs no tool, or the player holds none that fits.
std::optional<float> LocationInteraction::ToolDurability(platform::GameObject& target) const {
    InteractableObject* interactable = target.GetComponent<InteractableObject>();
    if (!interactable || NeedsNoTool(interactable->RequiredTools())) return std::nullopt;
    ToolKind tool = ToolKind::None;
    InventoryItemBase* item = nullptr;
    if (!FindUsableTool(interactable->RequiredTools(), tool, item) || !item) return std::nullopt;
    return item->DurabilityPercentage();
}

void LocationInteraction::UseNearest(PlayerMainCharacterController& player) {
    // Handled ahead of UseDue, so that a press during a swing does not restart the interval. The
    // frame is still recorded, which keeps a key held through the swing one unbroken press: calls
    // in frames 41 and 42 queue nothing, a later one in frame 45 does.
    if (swing_) {
        // A fresh press during a swing queues one more; a held key is read
        // when the swing ends.
        const int frame = platform::Time::frameCount();
        if (frame > lastCallFrame_ + 1) swing_->queued = true;
        lastCallFrame_ = frame;
        return;
    }
    if (!UseDue()) return;
    InteractableObject* target = SelectTarget(player.GetTransform().Position());
    if (!target) return;
    // The same key uses the trigger the player stands by: a press spent on
    // another object is not that trigger's as well.
    if (!target->GetComponent<general::ITriggerInputHandler>()) general::PlayerTriggerHandlerBase::TakeKeyPress();
    WalkAndUse(player, *target);
}

// Paced by the clock alone, as there is no key press here that could pass the interval. Only Used
// starts a new interval; after a refusal or the start of a walk the caller may try again in the
// next frame.
LocationInteraction::Approach LocationInteraction::UseTarget(PlayerMainCharacterController& player,
                                                             InteractableObject& target) {
    const float now = platform::Time::time();
    if (now < nextUseAt_) return Approach::Waiting;
    const Approach result = WalkAndUse(player, target);
    if (result == Approach::Used) nextUseAt_ = now + useInterval;
    return result;
}

namespace {

// Turns the character about its upright axis to face the point.
void FaceTowards(platform::Transform& character, platform::Vector3 point) {
    platform::Vector3 direction = point - character.Position();
    direction.y = 0;
    // Within 0.001 units on the ground plane (the square root of 1e-6) there is no direction to
    // look in, so the rotation is kept.
    if (direction.SqrMagnitude() < 1e-6f) return;
    character.SetRotation(platform::Quaternion::LookRotation(direction.Normalized(), platform::Vector3::Up()));
}

} // namespace

// Uses the object at once when the character already stands in the right place, otherwise starts a
// walk whose callback does it on arrival. Walking therefore says nothing yet about the outcome of
// the use.
LocationInteraction::Approach LocationInteraction::WalkAndUse(PlayerMainCharacterController& player,
                                                              InteractableObject& target) {
    platform::Transform& character = player.GetTransform();
    const platform::Vector3 from = character.Position();
    // The companion goes in the character's stead, so neither distance nor facing matters.
    if (target.InteractionType() == InteractionKind::SendCompanion)
        return Use(target) == UseResult::Used ? Approach::Used : Approach::Refused;
    // An object with spots is used only from one of them; one without is
    // used from anywhere within its reach.
    const bool inPlace = target.InteractionSpots().empty()
                             ? platform::Vector3::Distance(from, target.FocusTransform().Position()) <=
                                   std::max(target.MaxRange(), 0.5f) + 0.5f
                             : SpotUnder(target, from) != nullptr;
    // Reach without spots has a floor and a margin: a MaxRange of 0 gives 1 unit, a MaxRange of 2
    // gives 2.5. It is measured to the focus point, not to Position.
    if (inPlace) {
        FaceTowards(character, LookPointFor(target, from));
        return Use(target) == UseResult::Used ? Approach::Used : Approach::Refused;
    }
    PlayerMovementController* movement = player.Movement();
    const ApproachPlan plan = PlanApproach(target, from);
    if (!movement || !plan.reachable) return Approach::Unreachable;
    // The callback may run many frames later, when the object, this component or the player can be
    // gone. It captures weak references only and checks each one.
    platform::WeakRef<InteractableObject> weakTarget(&target);
    platform::WeakRef<LocationInteraction> self(this);
    platform::WeakRef<PlayerMainCharacterController> weakPlayer(&player);
    // The walk being replaced ends (its callback clears its record) first.
    const bool walking = movement->MoveTo(
        plan.point,
        [weakTarget, self, weakPlayer](MoveResult result) {
            // Cleared before the result is looked at, so a walk that failed or was replaced leaves
            // no record for Update to watch.
            if (LocationInteraction* interaction = self.Get()) interaction->walk_.reset();
            if (result != MoveResult::Success) return;
            InteractableObject* arrived = weakTarget.Get();
            PlayerMainCharacterController* walker = weakPlayer.Get();
            if (!arrived || !self.Get() || !walker) return;
            platform::Transform& at = walker->GetTransform();
            FaceTowards(at, LookPointFor(*arrived, at.Position()));
            // The tool and the room in the bag are judged on arrival, not when the walk began. The
            // caller has long been told Walking, so the result is dropped.
            self->Use(*arrived);
        },
        plan.stoppingDistance);
    if (walking) {
        Walk walk;
        walk.point = plan.point;
        walk.name = target.Name();
        // With infinity here, the first distance measured inside the stall range counts as
        // progress and sets the mark for the later ones.
        walk.nearest = std::numeric_limits<float>::infinity();
        walk.since = platform::Time::time();
        walk_ = walk;
    }
    return Approach::Walking;
}

// Moves the swing on, then watches the walk: one that gains no ground for kWalkStallSeconds near
// its end is stopped, so that the character does not push against an obstacle for good.
void LocationInteraction::Update() {
    FollowSwing();
    if (!walk_) return;
    PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    PlayerMovementController* movement = player ? player->Movement() : nullptr;
    // Every end of the walk clears it through the walk's callback.
    if (!movement) {
        walk_.reset();
        return;
    }
    // Measured along the path: a walk round a tree may first go farther off.
    const platform::NavMeshAgent* agent = player->GetGameObject().GetComponent<platform::NavMeshAgent>();
    // The remaining distance is meaningful only for an enabled agent on the mesh; otherwise the
    // walk is not judged in this frame.
    if (!agent || !agent->Enabled() || !agent->isOnNavMesh()) return;
    const float now = platform::Time::time();
    const float distance = agent->remainingDistance();
    // Only the last steps count: farther off, a walker in the way moves on.
    if (distance > kWalkStallRange) {
        // Holding the clock at the present gives the walk its full kWalkStallSeconds once it comes
        // within range.
        walk_->since = now;
        return;
    }
    // Tiny movements on the spot must not restart the clock, yet slow progress adds up, because
    // nearest keeps its old mark until it is clearly beaten. Were kWalkProgress 0.05 and the mark
    // 1.00, then 0.97 would change nothing and 0.94 would count.
    if (distance < walk_->nearest - kWalkProgress) {
        walk_->nearest = distance;
        walk_->since = now;
        return;
    }
    if (now - walk_->since < kWalkStallSeconds) return;
    char away[16];
    std::snprintf(away, sizeof away, "%.2f", distance);
    platform::Log::Info("[Interaction] The walk to " + walk_->name + " is blocked " + away + " short of where it is used: it ends",
                        this);
    // The log line above still reads the name from the record, so the record goes only now.
    walk_.reset();
    movement->Stop();
}

// Hides the progress of the object used last, if it still exists. walk_ and swing_ are not
// touched.
void LocationInteraction::Interrupt() {
    if (InteractableObject* current = current_.Get()) current->HideProgress();
}

namespace {

// The same four kinds for which Use looks for a tool.
bool IsStrikeDriven(InteractionKind kind) {
    return kind == InteractionKind::Mining || kind == InteractionKind::Felling ||
           kind == InteractionKind::WreckingWalls || kind == InteractionKind::WreckingInterior;
}

} // namespace

// Unlike SelectTarget, this leaves markers and registry alone, so dead entries are passed over one
// by one. It also demands that the player holds a fitting tool, which spares the caller targets
// that would only be refused. An empty skip function excludes nothing, and an object exactly at
// radius still counts.
platform::GameObject* LocationInteraction::NearestAutoTarget(
    platform::Vector3 from, float radius, const std::function<bool(const platform::GameObject&)>& skip) const {
    LocationSettings* location = LocationSettings::Instance();
    if (!location) return nullptr;
    platform::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& entry : location->Interactables()) {
        InteractableObject* candidate = entry.Get();
        if (!candidate || !candidate->CanInteract() || !TagAllowed(*candidate)) continue;
        if (skip && skip(candidate->GetGameObject())) continue;
        if (!HasTool(*candidate)) continue;
        const float distance = platform::Vector3::Distance(from, candidate->Position());
        if (distance > radius || distance >= best) continue;
        best = distance;
        nearest = &candidate->GetGameObject();
    }
    return nearest;
}

// Translates between the interface, which knows only scene objects, and UseTarget. No value means
// the object has no InteractableObject and nothing was tried.
std::optional<ILocationInteraction::AutoUse> LocationInteraction::UseAutoTarget(PlayerMainCharacterController& player,
                                                                                platform::GameObject& target) {
    InteractableObject* interactable = target.GetComponent<InteractableObject>();
    if (!interactable) return std::nullopt;
    AutoUse use;
    // Read before the use, which may destroy the object.
    use.struck = IsStrikeDriven(interactable->InteractionType());
    switch (UseTarget(player, *interactable)) {
        case Approach::Used: use.approach = AutoApproach::Used; break;
        case Approach::Refused: use.approach = AutoApproach::Refused; break;
        case Approach::Walking: use.approach = AutoApproach::Walking; break;
        case Approach::Waiting: use.approach = AutoApproach::Waiting; break;
        case Approach::Unreachable: use.approach = AutoApproach::Unreachable; break;
    }
    return use;
}

} // namespace game
