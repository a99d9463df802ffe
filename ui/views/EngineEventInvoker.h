#pragma once
// A panel whose buttons raise one event set with the scene. The buttons are
// wired while the panel is shown; other views call Invoke directly.

#include <vector>

#include "framework/views/UIPanel.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/SceneEvent.h"

namespace platform {
class Button;
}

namespace game::views {

class EngineEventInvoker : public framework::UIPanel {
    HF_TYPE_BODY(EngineEventInvoker)
public:
    // Raises onInvoke; nothing when no target is set.
    void Invoke() { onInvoke.Invoke(); }
    const platform::SceneEvent<>& OnInvoke() const { return onInvoke; }

    std::vector<platform::WeakRef<platform::Button>> buttons;
    platform::SceneEvent<> onInvoke;

protected:
    void Subscribe() override;
    void Unsubscribe() override;
};
HF_TYPE(EngineEventInvoker, "Tessary.UI.EngineEventInvoker", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(EngineEventInvoker, framework::UIPanel, buttons, onInvoke)

}  // namespace game::views
