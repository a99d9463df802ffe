/*
 * Mirrors the list's count and selection in a pool of toggles that grows and is not shrunk. List
 * changes arrive through Sync; a toggle turned on goes the other way, through SetOrder, and comes
 * back as another Sync.
 */
#include "ui/scrolling/ElementsScrollingToggleGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"
#include "ui/scrolling/HorizontalElementScrolling.h"

namespace game::scrolling {

void ElementsScrollingToggleGroup::Awake() {
    if (!scrolling) scrolling = GetGameObject().GetComponent<HorizontalElementScrolling>();
    if (!toggleGroup) toggleGroup = GetGameObject().GetComponent<platform::ToggleGroup>();
    HorizontalElementScrolling* list = scrolling.Get();
    if (!list) return;
    orderChanged_ = list->ConnectOrderChanged([this](ScrollSelection selection) { Sync(selection); });
    // The connection reports later changes only, so the present state is taken over here.
    Sync(list->GetRangePacked());
}

// Gives null for an index outside the pool and for a toggle that has been destroyed.
platform::Toggle* ElementsScrollingToggleGroup::At(int index) const {
    if (index < 0 || index >= static_cast<int>(toggles_.size())) return nullptr;
    return toggles_[static_cast<std::size_t>(index)].Get();
}

// Works on the difference to the last shown count. Going from 5 to 3 hides toggles 3 and 4; going
// on to 6 shows those two again and creates only toggle 5.
void ElementsScrollingToggleGroup::Sync(ScrollSelection selection) {
    for (int i = selection.Count; i < shownSelection_.Count; ++i) {
        if (i >= static_cast<int>(toggles_.size())) break;
        if (platform::Toggle* toggle = At(i)) toggle->GetGameObject().SetActive(false);
    }
    for (int i = shownSelection_.Count; i < selection.Count; ++i)
        if (platform::Toggle* toggle = At(i)) toggle->GetGameObject().SetActive(true);
    for (int i = static_cast<int>(toggles_.size()); i < selection.Count; ++i) {
        platform::Toggle* original = toggleTemplate.Get();
        if (!original) break;
        platform::RectTransform* parent = container.Get();
        platform::Toggle& toggle =
            platform::Instantiate(*original, parent ? &parent->GetGameObject().GetTransform() : nullptr);
        toggle.SetGroup(toggleGroup.Get());
        // The listener keeps a weak copy and its own index, so it does nothing once the list is
        // gone. It acts on turning on only, as the toggle losing the selection reports a change as
        // well.
        platform::WeakRef<HorizontalElementScrolling> list = scrolling;
        toggle.onValueChanged.AddListener(std::function<void(bool)>([list, i](bool on) {
            if (HorizontalElementScrolling* target = list.Get(); target && on) target->SetOrder(i, false);
        }));
        toggle.GetGameObject().SetActive(true);
        toggles_.emplace_back(&toggle);
    }
    // Set without notifying, since the listener would call SetOrder and lead straight back into
    // Sync. A negative selection leaves the toggles as they are.
    if (selection.Selected >= 0)
        if (platform::Toggle* toggle = At(selection.Selected)) toggle->SetIsOnWithoutNotify(true);
    shownSelection_ = selection;
}

}  // namespace game::scrolling
