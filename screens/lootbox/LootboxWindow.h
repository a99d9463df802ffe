#pragma once
// The loot box window: the panels that show one box. Initialize hands the box
// to every panel in list order; showing or hiding the window's panel shows or
// hides them all; it hides itself when its window closes.

#include <vector>

#include "screens/lootbox/LootboxPanel.h"

namespace game::windows {
class UIWindow;
}

namespace game::lootbox {

class LootboxWindow : public LootboxPanel {
    HF_TYPE_BODY(LootboxWindow)
public:
    void Initialize(const LootboxConfig& config) override;
    // Initialises the panels with the box, shows them and opens the window.
    void Show(const LootboxConfig& config);

    std::vector<platform::WeakRef<LootboxPanel>> panels;
    platform::WeakRef<windows::UIWindow> window;

protected:
    using LootboxPanel::Initialize;
    void SetActiveInternal(bool state) override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnWindowClosed();
    bool listening_ = false;
};
HF_TYPE(LootboxWindow, "Scripts.Lootbox.View.LootboxWindow", HF_BASES(LootboxPanel), .module = "Game")
HF_RECORD_DERIVED(LootboxWindow, framework::UIContainer, panels, window)

} // namespace game::lootbox
