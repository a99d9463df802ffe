#pragma once
// Up to ten children at fixed slots around the centre of its rectangle, by
// how many children there are and each one's index (a row of three, pairs
// below, flanks at the sides); more than ten all sit at the centre. Cell size
// and spacing are the grid's; secondSpacing widens the flanks (x) and the
// rows (y). Offsets are from the centre, y downward.

#include "platform/codec/Record.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/layout/GridLayoutGroup.h"

namespace game::layout {

class FormationLayout : public platform::GridLayoutGroup {
    HF_TYPE_BODY(FormationLayout)
public:
    static constexpr int kMaxSlots = 10;

    platform::Vector2 secondSpacing;

    // The centre offset of child `index` of `count`.
    platform::Vector2 SlotOffset(int count, int index) const;

    void SetLayoutHorizontal() override { PlaceAlongAxis(0); }
    void SetLayoutVertical() override { PlaceAlongAxis(1); }

private:
    void PlaceAlongAxis(int axis);
};
HF_TYPE(FormationLayout, "Survival.UI.FormationLayout", HF_BASES(platform::GridLayoutGroup), .module = "Game")
HF_RECORD_DERIVED(FormationLayout, platform::GridLayoutGroup, secondSpacing)

}  // namespace game::layout
