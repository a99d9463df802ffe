#pragma once
// The window shown while a preview of a new or moved item stands on the grid:
// confirm it, cancel it or turn it. Its buttons are bound only while it is shown.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"

namespace game {

class BuildingAssistant;

class ConfirmBuildingWndController : public platform::Behaviour {
    HF_TYPE_BODY(ConfirmBuildingWndController)
public:
    platform::WeakRef<platform::Button> CancelButton;
    platform::WeakRef<platform::Button> ConfirmButton;
    platform::WeakRef<platform::Button> RotateButton;

    // Seam: the assistant (by default its running instance).
    platform::WeakRef<BuildingAssistant> assistant;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Cancel();
    // Without an assistant, an inventory or a blueprint it cancels; a
    // construction the player can no longer pay for is not placed and the
    // window stays.
    void Confirm();
    void Rotate();

private:
    BuildingAssistant* Assistant() const;
    void DropButtonListeners();
};
HF_TYPE(ConfirmBuildingWndController, "Survival.Building.ConfirmBuildingWndController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(ConfirmBuildingWndController, CancelButton, ConfirmButton, RotateButton)

} // namespace game
