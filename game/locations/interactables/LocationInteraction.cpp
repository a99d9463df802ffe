#include "game/locations/interactables/LocationInteraction.h"

#include <algorithm>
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
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/root/SelectionMarkerController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "game/player/PlayerMovementController.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "ui/general/ITriggerInputHandler.h"
#include "ui/general/PlayerTriggerHandler.h"

namespace game {

platform::WeakRef<LocationInteraction> LocationInteraction::instance_;

void LocationInteraction::Awake() {
    instance_ = this;
    Serve(this);
}

void LocationInteraction::OnDestroy() {
    if (instance_.Get() == this) {
        instance_.Reset();
        Serve(nullptr);
    }
}

InteractableObject* LocationInteraction::SelectTarget(platform::Vector3 from) {
    LocationSettings* location = LocationSettings::Instance();
    if (!location) return nullptr;
    auto& registry = location->Interactables();
    std::erase_if(registry, [](const auto& entry) { return !entry.Get(); });
    InteractableObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& entry : registry) {
        InteractableObject* candidate = entry.Get();
        if (SelectionMarkerController* marker = candidate->SelectionMarker()) marker->SetState(false);
        if (!candidate->CanInteract()) continue;
        const float distance = platform::Vector3::Distance(from, candidate->Position());
        if (distance > selectionRadius || distance >= bestDistance) continue;
        best = candidate;
        bestDistance = distance;
    }
    if (best)
        if (SelectionMarkerController* marker = best->SelectionMarker()) marker->SetState(true);
    return best;
}

bool LocationInteraction::FindUsableTool(const std::vector<ToolKind>& tools, ToolKind& usingTool,
                                         InventoryItemBase*& item) const {
    usingTool = ToolKind::None;
    item = nullptr;
    InventoryManager* inventory = InventoryManager::Current();
    if (!inventory) return false;
    for (ToolKind tool : tools)
        for (const ToolItem& row : toolItems) {
            if (row.tool != tool) continue;
            if (inventory->HasItems({ItemAmount(row.itemId, 1)})) {
                usingTool = tool;
                return true;
            }
        }
    return false;
}

UseResult LocationInteraction::Use(InteractableObject& target) {
    framework::EventManager* bus = InteractableObject::Bus();
    const std::string name = target.Name();
    ToolKind strikeTool = ToolKind::None;
    switch (target.InteractionType()) {
        case InteractionKind::PickUp:
            if (!target.IsAvailable()) {
                if (bus) bus->Publish(MessageEvent(kInventoryFull));
                platform::Log::Info("Use " + name + ": inventory full", this);
                return UseResult::NotAvailable;
            }
            break;
        case InteractionKind::Mining:
        case InteractionKind::Felling:
        case InteractionKind::WreckingWalls:
        case InteractionKind::WreckingInterior: {
            const auto& tools = target.RequiredTools();
            ToolKind tool = ToolKind::None;
            InventoryItemBase* item = nullptr;
            if (!tools.empty() && tools.front() != ToolKind::None && !FindUsableTool(tools, tool, item)) {
                if (bus) bus->Publish(MessageEvent(kNeedTool));
                platform::Log::Info("Use " + name + ": no tool", this);
                return UseResult::NoTool;
            }
            if (!target.IsAvailable()) {
                if (bus) bus->Publish(MessageEvent(kInventoryFull));
                platform::Log::Info("Use " + name + ": inventory full", this);
                return UseResult::NotAvailable;
            }
            strikeTool = tool;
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
        default:
            break;
    }
    const platform::WeakRef<InteractableObject> alive(&target);
    current_ = &target;
    target.Interact();
    if (strikeTool != ToolKind::None) {
        PlayToolImpact(strikeTool);
        if (alive && WearTools(*alive)) {
            if (bus) bus->Publish(ItemNoticeEvent(platform::LocalizationManager::GetTranslation(kToolBrokenKey), ""));
            platform::Log::Info("Use " + name + ": the tool broke", this);
        }
    }
    platform::Log::Info("Use " + name + ": count " + std::to_string(alive ? alive->InteractCount() : 0), this);
    return UseResult::Used;
}

void LocationInteraction::PlayToolImpact(ToolKind tool) const {
    const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
    if (!player) return;
    for (const ToolItem& row : toolItems) {
        if (row.tool != tool || row.toolModel.empty()) continue;
        platform::Transform* model = player->GetTransform().Find(row.toolModel);
        if (IToolEffect* effect = model ? model->GetGameObject().GetComponentInChildren<IToolEffect>(true) : nullptr) {
            effect->PlayParticles();
            effect->PlaySound();
        }
        return;
    }
}

bool LocationInteraction::WearTools(InteractableObject& target) const {
    const std::vector<ToolKind>& tools = target.RequiredTools();
    if (tools.empty() || tools.front() == ToolKind::None) return false;
    InventoryManager* inventory = InventoryManager::Current();
    if (!inventory) return true;
    framework::EventManager* bus = InteractableObject::Bus();
    const std::int32_t wear = target.ToolWear();
    for (ToolKind tool : tools)
        for (const ToolItem& row : toolItems) {
            if (row.tool != tool) continue;
            const char* slot = "Inventory";
            InventoryItemBase* item = inventory->FindInLootCollections(row.itemId);
            if (!item) {
                InventoryItemBase* weapon = inventory->GetEquippedItem(EquipmentSlotKind::Weapon);
                InventoryItemBase* pocket = inventory->GetFirstSkillbarItem();
                if (weapon && weapon->ID() == row.itemId) {
                    item = weapon;
                    slot = "Weapon";
                } else if (pocket && pocket->ID() == row.itemId) {
                    item = pocket;
                    slot = "Skillbar";
                }
            }
            if (!item) continue;
            // A broken item leaves its collection but lives to the end of the frame.
            item->ChangeDurability(-wear);
            if (item->DurabilityPercentage() > 0) return false;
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

bool LocationInteraction::UseDue() {
    const int frame = platform::Time::frameCount();
    const bool held = frame <= lastCallFrame_ + 1;
    lastCallFrame_ = frame;
    const float now = platform::Time::time();
    if (held && now < nextUseAt_) return false;
    nextUseAt_ = now + useInterval;
    return true;
}

void LocationInteraction::UseNearest(PlayerMainCharacterController& player) {
    if (!UseDue()) return;
    InteractableObject* target = SelectTarget(player.GetTransform().Position());
    if (!target) return;
    // The same key uses the trigger the player stands by: a press spent on
    // another object is not that trigger's as well.
    if (!target->GetComponent<general::ITriggerInputHandler>()) general::PlayerTriggerHandlerBase::TakeKeyPress();
    WalkAndUse(player, *target);
}

LocationInteraction::Approach LocationInteraction::UseTarget(PlayerMainCharacterController& player,
                                                             InteractableObject& target) {
    const float now = platform::Time::time();
    if (now < nextUseAt_) return Approach::Waiting;
    const Approach result = WalkAndUse(player, target);
    if (result == Approach::Used) nextUseAt_ = now + useInterval;
    return result;
}

LocationInteraction::Approach LocationInteraction::WalkAndUse(PlayerMainCharacterController& player,
                                                              InteractableObject& target) {
    const platform::Vector3 from = player.GetTransform().Position();
    const float reach = std::max(target.MaxRange(), 0.5f) + 0.5f;
    if (platform::Vector3::Distance(from, target.FocusTransform().Position()) <= reach ||
        target.InteractionType() == InteractionKind::SendCompanion) {
        return Use(target) == UseResult::Used ? Approach::Used : Approach::Refused;
    }
    PlayerMovementController* movement = player.Movement();
    const ApproachPlan plan = PlanApproach(target, from);
    if (!movement || !plan.reachable) return Approach::Unreachable;
    platform::WeakRef<InteractableObject> weakTarget(&target);
    platform::WeakRef<LocationInteraction> self(this);
    movement->MoveTo(
        plan.point,
        [weakTarget, self](MoveResult result) {
            if (result != MoveResult::Success) return;
            if (InteractableObject* arrived = weakTarget.Get(); arrived && self.Get()) self->Use(*arrived);
        },
        plan.stoppingDistance);
    return Approach::Walking;
}

void LocationInteraction::Interrupt() {
    if (InteractableObject* current = current_.Get()) current->HideProgress();
}

namespace {

bool IsStrikeDriven(InteractionKind kind) {
    return kind == InteractionKind::Mining || kind == InteractionKind::Felling ||
           kind == InteractionKind::WreckingWalls || kind == InteractionKind::WreckingInterior;
}

} // namespace

platform::GameObject* LocationInteraction::NearestAutoTarget(
    platform::Vector3 from, float radius, const std::function<bool(const platform::GameObject&)>& skip) const {
    LocationSettings* location = LocationSettings::Instance();
    if (!location) return nullptr;
    platform::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& entry : location->Interactables()) {
        InteractableObject* candidate = entry.Get();
        if (!candidate || !candidate->CanInteract()) continue;
        if (skip && skip(candidate->GetGameObject())) continue;
        const std::vector<ToolKind>& tools = candidate->RequiredTools();
        if (!tools.empty() && tools.front() != ToolKind::None) {
            ToolKind tool = ToolKind::None;
            InventoryItemBase* item = nullptr;
            if (!FindUsableTool(tools, tool, item)) continue;
        }
        const float distance = platform::Vector3::Distance(from, candidate->Position());
        if (distance > radius || distance >= best) continue;
        best = distance;
        nearest = &candidate->GetGameObject();
    }
    return nearest;
}

std::optional<ILocationInteraction::AutoUse> LocationInteraction::UseAutoTarget(PlayerMainCharacterController& player,
                                                                                platform::GameObject& target) {
    InteractableObject* interactable = target.GetComponent<InteractableObject>();
    if (!interactable) return std::nullopt;
    AutoUse use;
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
