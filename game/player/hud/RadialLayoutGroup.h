#pragma once
// A layout group that puts its children on a circle round its centre. With n
// children the step is (maxAngle - minAngle) / n and child i sits at
// step * i + startAngle degrees: measured clockwise from the top when
// startAtTopClockwise is set, else anticlockwise from the right, radius away.
// A single child sits at the centre. Children turn with their angle (after
// extraRotation) only when rotateChildren is set, and with fillImages each
// child's image shows its 1 / n share of a circle.
//
// It lays out whenever the layout pass asks for its inputs and when enabled,
// which also anchors every child at the centre.

#include "platform/codec/Record.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/ui/layout/LayoutGroup.h"

namespace game {

class RadialLayoutGroup : public platform::LayoutGroup {
    HF_TYPE_BODY(RadialLayoutGroup)
public:
    // Scene settings.
    bool startAtTopClockwise = true;
    float radius = 50.0f;
    // Degrees.
    float minAngle = 0.0f;
    float maxAngle = 360.0f;
    float startAngle = 0.0f;
    bool rotateChildren = false;
    // Euler degrees.
    platform::Vector3 extraRotation;
    bool fillImages = false;

    void OnEnable() override;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // The group places its children itself; the pass's set steps add nothing.
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

private:
    void Arrange();
};
HF_TYPE(RadialLayoutGroup, "Survival.UI.RadialLayoutGroup", HF_BASES(platform::LayoutGroup), .module = "Game")
HF_RECORD_DERIVED(RadialLayoutGroup, platform::LayoutGroup, startAtTopClockwise, radius, minAngle, maxAngle,
                  startAngle, rotateChildren, extraRotation, fillImages)

} // namespace game
