#pragma once
// Binds lot cells' purchases-left counters: a cell's counter shows the lot's
// limit minus its purchases and is hidden for an unlimited lot; a change of a
// lot rewrites the counters of its cells only. Every cell gets a key, also one
// without a counter.

#include <cstdint>
#include <map>

#include "framework/views/UIContainer.h"
#include "framework/views/UIPanel.h"
#include "game/monetisation/shop/ui/LotKeyIndex.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class LimitedUIController : public framework::UIPanel {
    HF_TYPE_BODY(LimitedUIController)
public:
    LimitedUIController();

    int Bind(framework::UIContainer& container, LotEntity& lot);
    // The cell of the key, or null for a key not bound.
    framework::UIContainer* Unbind(int key);

    const std::set<int>& KeysOf(std::int32_t lotId) const { return keys_.KeysOf(lotId); }

protected:
    void OnDestroy() override;

private:
    struct Entry {
        std::int32_t lotId = 0;
        platform::WeakRef<framework::UIContainer> container;
    };

    static void Update(framework::UIContainer* container, const LotEntity& lot);
    void OnLotChanged(LotEntity& lot);

    LotKeyIndex keys_;
    std::map<int, Entry> entries_;
};
HF_TYPE(LimitedUIController, "Scripts.Shop.View.LimitedUIController", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(LimitedUIController, framework::UIPanel)

}  // namespace game
