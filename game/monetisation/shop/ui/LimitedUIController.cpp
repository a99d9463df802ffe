/*
 * Bind files a cell under a fresh key and writes its counter at once; later changes of the lot
 * come back through the key index to OnLotChanged, which rewrites that lot's cells. The index and
 * entries_ hold the same keys, so Bind and Unbind must change both.
 */
#include "game/monetisation/shop/ui/LimitedUIController.h"

#include <string>
#include <vector>

#include "game/monetisation/shop/LotEntity.h"
#include "game/monetisation/shop/ui/LimitedUIElement.h"

namespace game {

LimitedUIController::LimitedUIController() : keys_([this](LotEntity& lot) { OnLotChanged(lot); }) {}

int LimitedUIController::Bind(framework::UIContainer& container, LotEntity& lot) {
    const int key = keys_.Add(lot);
    entries_[key] = Entry{lot.LotId(), platform::WeakRef<framework::UIContainer>(&container)};
    Update(&container, lot);
    return key;
}

framework::UIContainer* LimitedUIController::Unbind(int key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    framework::UIContainer* container = found->second.container.Get();
    // The lot id saved by Bind finds the key's set, so unbinding needs no lot.
    keys_.Remove(key, found->second.lotId);
    entries_.erase(found);
    return container;
}

void LimitedUIController::Update(framework::UIContainer* container, const LotEntity& lot) {
    LimitedUIElement* counter = container ? container->FindPanel<LimitedUIElement>() : nullptr;
    if (!counter) return;
    // A limit of 5 with 2 purchases shows "3".
    counter->SetText(std::to_string(lot.Config().PurchaseLimit - lot.Data().PurchaseCount));
    counter->SetActive(!lot.IsUnlimited());
}

void LimitedUIController::OnLotChanged(LotEntity& lot) {
    // Copied, so the loop does not depend on the index's live set.
    const std::vector<int> keys(keys_.KeysOf(lot.LotId()).begin(), keys_.KeysOf(lot.LotId()).end());
    for (int key : keys)
        if (const auto found = entries_.find(key); found != entries_.end()) Update(found->second.container.Get(), lot);
}

void LimitedUIController::OnDestroy() {
    entries_.clear();
    keys_ = LotKeyIndex();
}

}  // namespace game
