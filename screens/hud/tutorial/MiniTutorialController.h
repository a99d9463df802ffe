#pragma once
// Plays one mini-tutorial at a time: for each step the screen is darkened but
// for an elliptic hole around the step's target, the bubble sits beside it,
// and a tap on the overlay goes on; after the last step the requester's
// completion callback runs. A request arriving while another plays, or one
// without targets, is refused without callbacks; the runner waits for IsIdle
// before handing one over.
//
// Abort (the request's abort token) ends the request without its callback and
// stops its step loop: each accepted request has its own generation, so a
// later tap can only ever advance the request that is current.

#include <cstdint>
#include <memory>
#include <optional>

#include "game/core/events/TutorialHighlightEvents.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/widgets/Image.h"
#include "screens/hud/tutorial/TutorialBubble.h"

namespace game::hud {

class MiniTutorialController : public platform::Behaviour, public platform::IPointerClickHandler {
    HF_TYPE_BODY(MiniTutorialController)
public:
    static constexpr const char* kCenter = "_CenterPos";
    static constexpr const char* kSemiX = "_semiX";
    static constexpr const char* kSemiY = "_semiY";

    // Scene settings.
    platform::WeakRef<platform::GameObject> overlay;
    platform::WeakRef<platform::Image> maskImage;
    platform::WeakRef<TutorialBubble> bubble;

    // Takes the request when idle and it has targets: runs its start callback,
    // arms its abort token and shows step 0. False when refused.
    bool ShowTutorial(ShowMiniTutorialEvent request);
    bool IsIdle() const { return !current_.has_value(); }
    std::int32_t StepIndex() const { return step_; }
    void Abort();

    void OnPointerClick(platform::PointerEventData& eventData) override;

    // The copy of the mask material the hole is cut on.
    const platform::Material& MaskMaterial() const { return *material_; }

protected:
    void Start() override;

private:
    platform::Routine RunSteps(std::uint64_t generation);
    bool ShowStep();
    void SetMaskTarget(const platform::RectTransform& target);
    void FinishTutorial();
    void HideAll();

    std::shared_ptr<platform::Material> material_ = std::make_shared<platform::Material>("Tutorial/EllipseMask");
    std::optional<ShowMiniTutorialEvent> current_;
    std::int32_t step_ = 0;
    bool tapped_ = false;
    std::uint64_t generation_ = 0;
};
HF_TYPE(MiniTutorialController, "Survival.Tutorial.MiniTutorialController", HF_BASES(platform::Behaviour),
        .module = "Screens")
HF_RECORD(MiniTutorialController, overlay, maskImage, bubble)

} // namespace game::hud
