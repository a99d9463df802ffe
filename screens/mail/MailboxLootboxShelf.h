#pragma once
// The mailbox's shelf of owned loot boxes: one cell per box with a count above
// 0, made from the template under the cells' parent; a cell hides the mailbox
// and opens the loot box window on its box. When a window opened from here
// closes, the mailbox shows again.

#include <cstdint>
#include <vector>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/loot/mail/MailBoxStateController.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/lootbox/LootboxPanel.h"
#include "screens/shop/StorePackLabel.h"

namespace platform {
class Transform;
}

namespace game::lootbox {
class LootboxWindow;
}

namespace game::mail {

// The shelf's cells are the shop's store pack labels.
using shop::StorePackLabel;

class MailboxLootboxShelf : public framework::UIPanel,
                            public lootbox::LootboxControllers,
                            public framework::IControllerHandler<MailBoxStateController> {
    HF_TYPE_BODY(MailboxLootboxShelf)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override;

    // The shown cells, in order.
    std::vector<StorePackLabel*> Cells() const;
    StorePackLabel* CellOf(std::int32_t lootboxId) const;

    platform::WeakRef<StorePackLabel> cellTemplate;
    platform::WeakRef<platform::Transform> cellsParent;

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    void AddOrUpdate(const OwnedLootbox& box);
    void UpdateCount(const OwnedLootbox& box);
    void DropEmpty();
    void Remove(StorePackLabel& cell);
    void Open(const LootboxConfig& config);
    void OnWindowClosed();
    lootbox::LootboxWindow* Window();

    std::vector<platform::WeakRef<StorePackLabel>> cells_;
    platform::WeakRef<lootbox::LootboxWindow> window_;
    platform::WeakRef<LootboxController> listeningTo_;
    bool openedHere_ = false;
    bool hearingWindow_ = false;
};
HF_TYPE(MailboxLootboxShelf, "Scripts.Mail.View.MailboxLootboxShelf", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(MailboxLootboxShelf, framework::UIPanel, cellTemplate, cellsParent)

}  // namespace game::mail
