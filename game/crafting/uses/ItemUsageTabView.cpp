/*
 * Rebuilds the line views each time the descriptor raises OnShowWindow, for as long as the
 * connection made in Subscribe lasts.
 */
#include "game/crafting/uses/ItemUsageTabView.h"

#include "game/crafting/uses/ItemUsageLineView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace game {

void ItemUsageTabView::Subscribe() {
    UIPanel::Subscribe();
    if (auto* tab = GetController())
        shown_ = tab->OnShowWindow.Connect([this](const std::vector<ItemUsageLine>* lines) { OnShowWindow(lines); });
}

void ItemUsageTabView::Unsubscribe() {
    UIPanel::Unsubscribe();
    // The connected lambda captures this, so the connection must not outlast the view.
    shown_.Disconnect();
}

void ItemUsageTabView::OnShowWindow(const std::vector<ItemUsageLine>* lines) {
    if (!lines) {
        Disable();
        return;
    }
    // Comes before the container check, so the panel opens even without a container.
    Enable();
    platform::RectTransform* box = container.Get();
    if (!box) return;
    platform::Transform& parent = box->GetTransform();
    // Old lines leave the container at once; their objects go at the frame's end.
    while (parent.ChildCount() > 0) {
        platform::Transform* child = parent.GetChild(parent.ChildCount() - 1);
        platform::GameObject& old = child->GetGameObject();
        // Detaching is what lowers ChildCount; with the destruction deferred, the loop would not
        // end without it.
        child->SetParent(nullptr, false);
        old.SetActive(false);
        platform::Destroy(old);
    }
    for (const ItemUsageLine& line : *lines) {
        const ItemUsageLineView* original =
            line.Kind == ItemUsageLineKind::CraftUpgrade ? upgradeLineTemplate.Get() : lineTemplate.Get();
        // A missing template drops only the lines of its kind.
        if (!original) continue;
        ItemUsageLineView& view = platform::Instantiate(*original, &parent);
        // The template may be inactive, and its copy would start that way too.
        view.GetGameObject().SetActive(true);
        view.Initialize(line);
    }
}

} // namespace game
