#pragma once
// The least of the shared interaction progress widget: it follows the running
// timed interaction through InteractionController's static events and can be
// hidden when the character interrupts a use. One per scene.

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class InteractableObject;

class InteractionProgressUI : public platform::Behaviour {
    HF_TYPE_BODY(InteractionProgressUI)
public:
    static InteractionProgressUI* Instance() { return instance_.Get(); }

    bool Shown() const { return shown_; }
    float Progress() const { return progress_; }
    void Hide() { shown_ = false; }
    // Driven by a container's own progress bar: shown over a world position.
    void Show() { shown_ = true; }
    void SetProgress(float value) { progress_ = value; }
    void PlaceOver(platform::Vector3 worldPosition) { anchor_ = worldPosition; }
    platform::Vector3 Anchor() const { return anchor_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTarget(InteractableObject* target);
    void OnProgress(float value) { progress_ = value; }

    static platform::WeakRef<InteractionProgressUI> instance_;
    bool shown_ = false;
    float progress_ = 0;
    platform::Vector3 anchor_;
};
HF_TYPE(InteractionProgressUI, "Survival.Hud.InteractionProgressUI", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
