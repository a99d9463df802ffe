/*
 * Passes one box and one active state on to a list of panels, and follows the closable window's
 * hide event so that both go away together.
 */
#include "screens/lootbox/LootboxWindow.h"

#include "ui/windows/UIWindow.h"

namespace game::lootbox {

void LootboxWindow::Initialize(const LootboxConfig& config) {
    // An entry whose reference no longer resolves is skipped, so the list may hold empty slots.
    for (const auto& ref : panels)
        if (LootboxPanel* panel = ref.Get()) panel->Initialize(config);
}

void LootboxWindow::Show(const LootboxConfig& config) {
    SetActive(true);
    Initialize(config);
    // A window that is already visible is not shown again; its panels have just taken the new box.
    if (windows::UIWindow* closable = window.Get(); closable && !closable->IsVisible()) closable->Show();
}

void LootboxWindow::SetActiveInternal(bool state) {
    LootboxPanel::SetActiveInternal(state);
    for (const auto& ref : panels)
        if (LootboxPanel* panel = ref.Get()) panel->SetActive(state);
}

void LootboxWindow::Subscribe() {
    LootboxPanel::Subscribe();
    // The flag keeps a repeated Subscribe from adding the handler twice.
    if (windows::UIWindow* closable = window.Get(); closable && !listening_) {
        closable->AddOnHide({this, &LootboxWindow::OnWindowClosed});
        listening_ = true;
    }
}

void LootboxWindow::Unsubscribe() {
    LootboxPanel::Unsubscribe();
    if (windows::UIWindow* closable = window.Get(); closable && listening_)
        closable->RemoveOnHide({this, &LootboxWindow::OnWindowClosed});
    listening_ = false;
}

void LootboxWindow::OnWindowClosed() { SetActive(false); }

} // namespace game::lootbox
