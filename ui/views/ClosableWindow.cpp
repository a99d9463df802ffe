/*
 * Connects the click of each close button that still exists to Close, after the base panel has
 * initialised; empty slots are skipped.
 */
#include "ui/views/ClosableWindow.h"

#include "platform/ui/widgets/Button.h"

namespace game::views {

void ClosableWindow::Initialize() {
    UIPanel::Initialize();
    for (const auto& slot : closeButtons)
        if (platform::Button* button = slot.Get())
            button->onClick.AddListener(platform::Delegate<void()>(this, &ClosableWindow::Close));
}

}  // namespace game::views
