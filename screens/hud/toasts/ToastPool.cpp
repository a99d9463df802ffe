/*
 * Keeps no list of free copies: whether an item is available is read from its object's active flag
 * each time.
 */
#include "screens/hud/toasts/ToastPool.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/RectTransform.h"

namespace game::hud {

void ToastPool::Create(FloatingTextMy* original, platform::Transform* parent) {
    // Without a template or parent the pool stays empty and FirstInactive returns null.
    if (!original || !parent) return;
    for (std::size_t i = 0; i < kSize; ++i) {
        FloatingTextMy& item = platform::Instantiate(*original, parent);
        if (auto* rect = item.GetGameObject().GetComponent<platform::RectTransform>())
            rect->SetAnchoredPosition(platform::Vector2(0, 0));
        item.GetTransform().SetLocalScale(platform::Vector3(1, 1, 1));
        item.GetGameObject().SetActive(false);
        items_.push_back(&item);
    }
}

// The copy is not reserved: until the caller activates it, the next call returns the same one.
// Destroyed copies are skipped through their weak references.
FloatingTextMy* ToastPool::FirstInactive() const {
    for (const auto& ref : items_)
        if (FloatingTextMy* item = ref.Get(); item && !item->GetGameObject().ActiveSelf()) return item;
    return nullptr;
}

std::size_t ToastPool::ActiveCount() const {
    std::size_t count = 0;
    for (const auto& ref : items_)
        if (FloatingTextMy* item = ref.Get(); item && item->GetGameObject().ActiveSelf()) ++count;
    return count;
}

} // namespace game::hud
