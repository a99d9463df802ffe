#pragma once
// The player character's use of the location's objects, until the character's
// own interaction rules come: one selection pass (the nearest object that can
// be used, within the selection radius; markers off, the target's on), then
// the use by its interaction type: a PickUp once when it is available (else
// the full-inventory notice), a strike-driven object once per strike after the
// tool test (the tool's impact effect plays on each strike), the others once. A target out of reach is walked to first.
// The button is read every frame while it is held: a press uses at once, and
// holding it uses again every useInterval (the pace of a tool's strikes).
//
// One per location scene, on the controllers object; its tool table (tool
// kind to item id) comes from the scene.

#include <cstdint>
#include <string>
#include <vector>

#include "game/locations/interactables/InteractableTypes.h"
#include "game/player/ILocationInteraction.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class InteractableObject;
class InventoryItemBase;
class PlayerMainCharacterController;

struct ToolItem {
    ToolKind tool = ToolKind::None;
    std::uint32_t itemId = 0;
    // Path of the tool's model under the player's character, whose effect
    // plays where the tool strikes; empty for a tool without one.
    std::string toolModel;
};
HF_RECORD(ToolItem, tool, itemId, toolModel)

enum class UseResult { Used, NotAvailable, NoTool, Refused };

class LocationInteraction : public platform::Behaviour, public ILocationInteraction {
    HF_TYPE_BODY(LocationInteraction)
public:
    static constexpr const char* kInventoryFull = "Inventory is full";
    static constexpr const char* kNeedTool = "I need a tool for this";
    static constexpr const char* kToolBrokenKey = "EventShowMessage/Message_ToolWasBroken";

    float selectionRadius = 4.0f;
    float useInterval = 0.5f;
    std::vector<ToolItem> toolItems;

    static LocationInteraction* Instance() { return instance_.Get(); }

    // The nearest usable registered object within the radius, or none.
    InteractableObject* SelectTarget(platform::Vector3 from);
    // The first tool kind of the list the player owns (an item of its id in
    // the bags or the weapon slot), with that kind; false and None otherwise.
    bool FindUsableTool(const std::vector<ToolKind>& tools, ToolKind& usingTool, InventoryItemBase*& item) const;
    // One use of the target by its interaction type.
    UseResult Use(InteractableObject& target);
    // E: select, walk into reach when needed, and use.
    void UseNearest(PlayerMainCharacterController& player) override;
    // The use of a chosen target (auto collect): at once within reach, else
    // walks there and uses it on arrival; uses are at most every useInterval.
    enum class Approach { Used, Refused, Walking, Waiting, Unreachable };
    Approach UseTarget(PlayerMainCharacterController& player, InteractableObject& target);
    platform::GameObject* NearestAutoTarget(
        platform::Vector3 from, float radius,
        const std::function<bool(const platform::GameObject&)>& skip) const override;
    std::optional<AutoUse> UseAutoTarget(PlayerMainCharacterController& player, platform::GameObject& target) override;
    void Interrupt() override;
    // The object of the last use while it lives.
    InteractableObject* CurrentTarget() const { return current_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Whether this call is a fresh press, or the hold's next use is due.
    bool UseDue();
    Approach WalkAndUse(PlayerMainCharacterController& player, InteractableObject& target);
    // The particles and sound of the tool's strike, when its model has an effect.
    void PlayToolImpact(ToolKind tool) const;
    // Wears the tool a strike on the target used by the target's ToolWear: the
    // first holder of a required tool (the bags, the weapon slot, the pocket)
    // takes it. True when that tool broke, or no required tool has a holder.
    bool WearTools(InteractableObject& target) const;

    static platform::WeakRef<LocationInteraction> instance_;
    platform::WeakRef<InteractableObject> current_;
    int lastCallFrame_ = -2;
    float nextUseAt_ = 0;
};
HF_TYPE(LocationInteraction, "Survival.Interactables.LocationInteraction", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(LocationInteraction, selectionRadius, useInterval, toolItems)

} // namespace game
