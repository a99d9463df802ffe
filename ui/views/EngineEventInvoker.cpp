/*
 * Adds the button listeners on Subscribe and takes them off on Unsubscribe, so a panel shown again
 * does not raise its event twice for one click.
 */
#include "ui/views/EngineEventInvoker.h"

#include "platform/ui/widgets/Button.h"

namespace game::views {

void EngineEventInvoker::Subscribe() {
    UIPanel::Subscribe();
    for (const auto& slot : buttons)
        if (platform::Button* button = slot.Get())
            button->onClick.AddListener(platform::Delegate<void()>(this, &EngineEventInvoker::Invoke));
}

void EngineEventInvoker::Unsubscribe() {
    UIPanel::Unsubscribe();
    // The delegate is built anew, so it must name the same object and method as the one added.
    for (const auto& slot : buttons)
        if (platform::Button* button = slot.Get())
            button->onClick.RemoveListener(platform::Delegate<void()>(this, &EngineEventInvoker::Invoke));
}

}  // namespace game::views
