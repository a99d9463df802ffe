#pragma once
// A small popup anchored at a world point that opens toward the side with more
// room: beside the point, away from the nearer horizontal and vertical edges of
// its parent's rectangle, with a fifth of its own size as the gap.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Text.h"

namespace game::hud {

class TooltipPopup : public platform::Behaviour {
    HF_TYPE_BODY(TooltipPopup)
public:
    static constexpr float kNearPivot = -0.2f;
    static constexpr float kFarPivot = 1.2f;

    platform::WeakRef<platform::Text> title;

    // Writes the title, places the popup at the point and shows it.
    void Show(const std::string& titleText, platform::Vector3 worldPosition);
    virtual void Close();

    // The pivot for a point given in the parent's rectangle (local units
    // around the parent's pivot, as rect() gives them).
    static platform::Vector2 PivotFor(platform::Vector2 localPoint, float xMin, float xMax, float yMin, float yMax);

private:
    void PlaceAt(platform::Vector2 localPoint);
};
HF_TYPE(TooltipPopup, "Survival.UI.Tooltips.TooltipPopup", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TooltipPopup, title)

}  // namespace game::hud
