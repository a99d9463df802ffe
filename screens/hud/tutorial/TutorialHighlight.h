#pragma once
// The first-game tutorial's full-screen mask: the screen is darkened except
// for an elliptic hole around a HUD control, with a hint bubble and an arrow
// beside it. Pressing the mask closes the hint (Closed). The hole goes to the
// mask material's "_CenterPos" (mask space, w 0), "_semiX" and "_semiY".
// Waking in the tutorial bunker it takes the scenario's hints; the bubble and
// the arrow switch with the mask.

#include <memory>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Material.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/widgets/Text.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/locations/tutorial/HighlightValues.h"

namespace game::hud {

class TutorialHighlight : public platform::Behaviour, public platform::IPointerDownHandler {
    HF_TYPE_BODY(TutorialHighlight)
public:
    static constexpr const char* kCenter = "_CenterPos";
    static constexpr const char* kSemiX = "_semiX";
    static constexpr const char* kSemiY = "_semiY";

    // Scene settings.
    platform::WeakRef<platform::RectTransform> bubble;
    platform::WeakRef<platform::RectTransform> arrow;
    platform::WeakRef<platform::Text> text;
    // The bubble whose pivot a hint on a target sets.
    platform::WeakRef<platform::RectTransform> targetBubble;

    platform::Event<> Closed;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(platform::PointerEventData& eventData) override;

    void ShowHint(const HoleValue& hole, const BubbleValue& value, const std::string& message);
    // The hole around a control, whatever its pivot.
    void HighlightTarget(const platform::RectTransform& target);
    // The hole around a control and the hint beside it; args.TextKey is the
    // text's localisation key.
    void ShowOnTarget(const platform::RectTransform& target, const TutorialBubbleArgs& args);

    const platform::Material& MaskMaterial() const { return *material_; }

private:
    void SetHole(platform::Vector4 center, float semiX, float semiY);
    void ToggleBubbleAndArrow();

    std::shared_ptr<platform::Material> material_ = std::make_shared<platform::Material>("Tutorial/EllipseMask");
};
HF_TYPE(TutorialHighlight, "Survival.Tutorial.TutorialHighlight", HF_BASES(platform::Behaviour), .module = "Screens")
HF_RECORD(TutorialHighlight, bubble, arrow, text, targetBubble)

} // namespace game::hud
