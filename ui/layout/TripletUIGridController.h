#pragma once
// Arranges its children in a zig-zag: pairs side by side (left and right of
// the centre line) alternating with single children on the centre line half a
// row higher, three to a repeat, the last child in sibling order lowest. Every
// child hangs from the bottom centre of the panel with the cell's size. It
// arranges them whenever its set of children changes, and once when it wakes
// so that children placed with the panel are arranged too.

#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game::layout {

class TripletUIGridController : public framework::UIPanel {
    HF_TYPE_BODY(TripletUIGridController)
public:
    float spacingX = 0;
    float spacingY = 0;
    float cellWidth = 50;
    float cellHeight = 50;

    void Arrange();
    void OnTransformChildrenChanged() override { Arrange(); }

protected:
    void OnCreated() override;
};
HF_TYPE(TripletUIGridController, "Survival.UI.TripletUIGridController", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(TripletUIGridController, framework::UIPanel, spacingX, spacingY, cellWidth, cellHeight)

}  // namespace game::layout
