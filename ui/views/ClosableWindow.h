#pragma once
// A panel whose close buttons ask to close it. Closing does not hide it: the
// owners that listen to OnClose decide what closing means.

#include <vector>

#include "framework/views/UIPanel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
}

namespace game::views {

class ClosableWindow : public framework::UIPanel {
    HF_TYPE_BODY(ClosableWindow)
public:
    // Raises OnClose; nothing without listeners.
    void Close() { onClose_.Invoke(); }

    void AddOnClose(platform::Delegate<void()> listener) { onClose_.Add(std::move(listener)); }
    bool RemoveOnClose(const platform::Delegate<void()>& listener) { return onClose_.Remove(listener); }
    [[nodiscard]] platform::Connection ConnectOnClose(std::function<void()> listener) {
        return onClose_.Connect(std::move(listener));
    }

    std::vector<platform::WeakRef<platform::Button>> closeButtons;

protected:
    // Wires the buttons once, when the view tree initialises; they stay wired.
    void Initialize() override;

private:
    platform::Event<> onClose_{platform::EventErrorPolicy::LogAndContinue};
};
HF_TYPE(ClosableWindow, "Tessary.UI.ClosableWindow", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(ClosableWindow, framework::UIPanel, closeButtons)

}  // namespace game::views
