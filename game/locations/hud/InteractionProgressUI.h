#pragma once
// The shared interaction progress widget: a bar over the object in use. It
// follows the running timed interaction through InteractionController's static
// events, and a container's first opening drives it directly. Hidden until a
// use shows it. The first widget created is the recorded instance; a second
// one follows the notifications too but does not take its place. It leaves the
// notifications when destroyed, so none reaches a dead widget.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"

namespace game {

class InteractableObject;

class InteractionProgressUI : public platform::Behaviour {
    HF_TYPE_BODY(InteractionProgressUI)
public:
    // Scene parts: what shows while a use runs, and the filled bar.
    platform::WeakRef<platform::GameObject> body;
    platform::WeakRef<platform::Image> fill;

    static InteractionProgressUI* Instance() { return instance_.Get(); }

    bool Shown() const { return shown_; }
    float Progress() const { return progress_; }
    void Hide();
    void Show();
    void SetProgress(float value);
    // Places the bar over a world position, through the main camera.
    void PlaceOver(platform::Vector3 worldPosition);
    platform::Vector3 Anchor() const { return anchor_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTarget(InteractableObject* target);
    void OnProgress(float value) { SetProgress(value); }
    void Refresh();

    static platform::WeakRef<InteractionProgressUI> instance_;
    bool shown_ = false;
    float progress_ = 0;
    platform::Vector3 anchor_;
};
HF_TYPE(InteractionProgressUI, "Survival.Hud.InteractionProgressUI", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(InteractionProgressUI, body, fill)

} // namespace game
