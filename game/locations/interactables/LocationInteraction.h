#pragma once
// The player character's use of the location's objects, until the character's
// own interaction rules come: one selection pass (the nearest object that can
// be used, within the selection radius; markers off, the target's on), then
// the use by its interaction type: a PickUp once when it is available (else
// the full-inventory notice), a strike-driven object once per strike after the
// tool test (the tool's impact effect plays on each strike and the strike
// wears the tool of the object struck), the others once. Only objects whose
// tag the player allows are selected. A target out of reach is walked to
// first; a walk that stops coming nearer in its last metre ends. Each use plays the character's animation for its
// kind and tool, and reports its result ("Success", "No Tool", "Inventory
// Full") on the bus; the missing-tool and full notices are throttled, so a
// held key shows them once a second at most.
// The button is read every frame while it is held: a press uses at once, and
// holding it uses again every useInterval (the pace of a tool's strikes).
// A tree or a stone is worked in swings when the character's animator has the
// kind's state ("Felling", "Mining"): the blow lands on the clip's hit, a press
// during a swing queues one more (a held key keeps swinging), and the work ends
// when the tool is gone or breaks, the object is spent, or the player breaks
// off. Without the state each use strikes at once, at the timer's pace, and
// the log warns once.
//
// One per location scene, on the controllers object; its tool table (tool
// kind to item id) comes from the scene.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/locations/interactables/InteractableTypes.h"
#include "game/locations/interactables/MessageThrottle.h"
#include "game/player/ILocationInteraction.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class IToolEffect;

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
    // Formatted with the missing tool's name as {0}.
    static constexpr const char* kNeedToolKey = "Inventory_Popup/Need_Tool";
    static constexpr const char* kInventoryFullKey = "Inventory_Popup/IsFull_Inventories";
    static constexpr const char* kToolBrokenKey = "EventShowMessage/Message_ToolWasBroken";

    float selectionRadius = 4.0f;
    float useInterval = 0.5f;
    std::vector<ToolItem> toolItems;

    static LocationInteraction* Instance() { return instance_.Get(); }

    // The nearest usable registered object within the radius, or none.
    InteractableObject* SelectTarget(platform::Vector3 from);
    // Whether the object's tag is one the player may use (any, without a player).
    static bool TagAllowed(const InteractableObject& candidate);
    // A tool list that is empty or led by None asks for no tool.
    static bool NeedsNoTool(const std::vector<ToolKind>& tools) { return tools.empty() || tools.front() == ToolKind::None; }
    // The first tool kind of the list the player holds (an item of its id in
    // the bags, else the weapon slot, else the pocket), with that kind and
    // item; false, None and no item otherwise.
    bool FindUsableTool(const std::vector<ToolKind>& tools, ToolKind& usingTool, InventoryItemBase*& item) const;
    // True when the target needs no tool or the player holds one of its tools.
    bool HasTool(InteractableObject& target) const;
    // One use of the target by its interaction type.
    UseResult Use(InteractableObject& target);
    // E: select, walk into reach when needed, and use.
    void UseNearest(PlayerMainCharacterController& player) override;
    platform::GameObject* SelectNearest(platform::Vector3 from) override;
    std::optional<float> ToolDurability(platform::GameObject& target) const override;
    // The use of a chosen target (auto collect): at once within reach, else
    // walks there and uses it on arrival; uses are at most every useInterval.
    enum class Approach { Used, Refused, Walking, Waiting, Unreachable };
    Approach UseTarget(PlayerMainCharacterController& player, InteractableObject& target);
    platform::GameObject* NearestAutoTarget(
        platform::Vector3 from, float radius,
        const std::function<bool(const platform::GameObject&)>& skip) const override;
    std::optional<AutoUse> UseAutoTarget(PlayerMainCharacterController& player, platform::GameObject& target) override;
    void Interrupt() override;
    void SwingHit() override;
    void SwingCompleted() override;
    void SwingEffect() override;
    // Whether a swing at an object is under way.
    bool Swinging() const { return swing_.has_value(); }
    // The object of the last use while it lives.
    InteractableObject* CurrentTarget() const { return current_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    // Ends a walk to an object that has stopped coming nearer (a body in the way).
    void Update() override;

private:
    // Whether this call is a fresh press, or the hold's next use is due.
    bool UseDue();
    Approach WalkAndUse(PlayerMainCharacterController& player, InteractableObject& target);
    // Shows the text unless another was shown within the last second.
    void ShowThrottled(const std::string& text);
    // The player's animation for the use, when it has one.
    void PlayUseAnimation(InteractionKind kind, ToolKind tool) const;
    // The item holding a tool of this row: the bags, the weapon slot, the
    // pocket, first found; `slot` names where it was found.
    InventoryItemBase* ToolHolder(const ToolItem& row, const char*& slot) const;
    // The localised name of the first tool the target asks for.
    std::string ToolName(const std::vector<ToolKind>& tools) const;
    // The impact effect on the tool's model in the character's hand, or null.
    IToolEffect* ToolEffect(ToolKind tool) const;
    // The particles and sound of the tool's strike, when its model has an effect.
    void PlayToolImpact(ToolKind tool) const;
    // The tool's model in the character's hand for the work, the others hidden;
    // HideTools puts every tool's model away.
    void ShowTool(ToolKind tool) const;
    void HideTools() const;
    // Wears the tool of a strike on the object struck by that object's wear:
    // the first holder of one of its tools (the bags, the weapon slot, the
    // pocket) takes it, and the log shows the wear and what is left. True when
    // that tool broke, or no required tool has a holder.
    bool WearTools(const std::vector<ToolKind>& tools, std::int32_t wear, const std::string& name,
                   ToolKind struckWith) const;
    // The full-bag notice (throttled or not), its result record and signal.
    void RefuseFull(InteractableObject& target, bool throttled);
    // The missing-tool notice and its result record.
    void RefuseNoTool(InteractableObject& target);
    // One strike of the object: the use, the tool's impact and its wear, the
    // result record. True when the tool broke on it.
    bool Strike(InteractableObject& target, ToolKind tool);
    // Starts the character's swing at a tree or a stone; false when its
    // animator has no state for the kind (the use then strikes at once).
    bool StartSwing(InteractableObject& target, InteractionKind kind);
    // Ends the work: the character leaves its swing and the controls are free.
    void EndSwing(const std::string& why);
    // Drops a swing the character has left (the stick, a blow, death).
    void FollowSwing();

    // A swing under way: its object, whether a press queued one more, whether
    // its blow has landed and whether the tool broke on it.
    struct Swing {
        platform::WeakRef<InteractableObject> target;
        std::string name;
        bool queued = false;
        bool landed = false;
        bool broke = false;
        ToolKind tool = ToolKind::None;
    };
    std::optional<Swing> swing_;
    bool timerWarned_ = false;

    // A walk to an object under way: how near it has come, and since when it
    // comes no nearer. One that stalls this long within its last metre ends,
    // failed: a walker standing by the spot would otherwise keep the player
    // walking for ever.
    struct Walk {
        platform::Vector3 point;
        std::string name;
        float nearest = 0;
        float since = 0;
    };
    static constexpr float kWalkStallSeconds = 1.0f;
    static constexpr float kWalkStallRange = 1.0f;
    static constexpr float kWalkProgress = 0.05f;
    std::optional<Walk> walk_;

    static platform::WeakRef<LocationInteraction> instance_;
    platform::WeakRef<InteractableObject> current_;
    MessageThrottle messages_;
    int lastCallFrame_ = -2;
    float nextUseAt_ = 0;
};
HF_TYPE(LocationInteraction, "Survival.Interactables.LocationInteraction", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(LocationInteraction, selectionRadius, useInterval, toolItems)

} // namespace game
