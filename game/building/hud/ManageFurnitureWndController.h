#pragma once
// The window shown when a placed furniture item is selected in the Furniture
// inventory: put it back into the inventory, move it, turn it, improve it, and
// list what the improvement needs besides the item itself. Assembled furniture
// cannot be put back.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"

namespace game {

class BuildingAssistant;
class ItemAmount;

class ManageFurnitureWndController : public platform::Behaviour {
    HF_TYPE_BODY(ManageFurnitureWndController)
public:
    platform::WeakRef<platform::Button> PutBackButton;
    platform::WeakRef<platform::Button> MoveButton;
    platform::WeakRef<platform::Button> RotateButton;
    platform::WeakRef<platform::Button> ImproveButton;
    platform::WeakRef<platform::GameObject> ImprovePanel;
    platform::WeakRef<platform::GameObject> RequirementsContainer;
    // A row with a RequireResourceItemController, copied once per listed item.
    platform::WeakRef<platform::GameObject> RequirementRowTemplate;

    // Seam: the assistant (by default its running instance).
    platform::WeakRef<BuildingAssistant> assistant;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void PutBack();
    void Move();
    // Turns the selected item when its blueprint allows it.
    void Rotate();
    void Improve();
    void Refresh();
    // Whether a required item of the improvement is listed: every item but the
    // furniture being improved.
    bool IsOtherRequirement(const ItemAmount& s) const;

    // The selected item's turn about the vertical axis, in degrees [0, 360).
    float Angle() const { return angle_; }

private:
    BuildingAssistant* Assistant() const;
    void ClearRequirementRows();

    float angle_ = 0.0f;
};
HF_TYPE(ManageFurnitureWndController, "Survival.Building.ManageFurnitureWndController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(ManageFurnitureWndController, PutBackButton, MoveButton, RotateButton, ImproveButton, ImprovePanel,
          RequirementsContainer, RequirementRowTemplate)

} // namespace game
