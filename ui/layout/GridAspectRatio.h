#pragma once
// Keeps a toolkit grid's cells at a fixed height-to-width ratio: UpdateCellSize
// sets the cell height to the cell width times `ratio`. Nothing in code calls
// it; a scene binds it to a control (the message "UpdateCellSize").

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace game::layout {

class GridAspectRatio : public platform::Behaviour {
    HF_TYPE_BODY(GridAspectRatio)
public:
    // The grid on the same object when none is set.
    platform::WeakRef<platform::GridLayoutGroup> grid;
    float ratio = 1;

    // Authoring reset: the grid becomes the one on this object.
    void Reset();
    void UpdateCellSize();

    void Awake() override;
};
HF_TYPE(GridAspectRatio, "Survival.UI.GridAspectRatio", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(GridAspectRatio, grid, ratio)

}  // namespace game::layout
