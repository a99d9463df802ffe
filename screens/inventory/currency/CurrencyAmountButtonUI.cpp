/*
 * Moves an amount of one currency from the player to a target collection after asking for it in a
 * dialog. OnClick only opens the dialog, and its answer reaches Move later through a weak
 * reference. Move makes its checks before it takes anything, so a refusal there leaves both sides
 * unchanged.
 */
#include "screens/inventory/currency/CurrencyAmountButtonUI.h"

#include <string>

#include "game/items/InventoryManager.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "screens/inventory/InventoryUIManager.h"
#include "screens/inventory/currency/CurrencyUI.h"
#include "screens/inventory/dialogs/IntValDialog.h"

namespace game::inventory {

// Unbind also runs from OnDestroy; bound_ turns the second call into a no-op.
CurrencyAmountButtonUI::~CurrencyAmountButtonUI() { Unbind(); }

void CurrencyAmountButtonUI::Awake() {
    if (platform::Button* target = button.Get()) {
        target->onClick.AddListener(platform::SceneEvent<>::Listener(this, &CurrencyAmountButtonUI::OnClick));
        bound_ = true;
    }
}

void CurrencyAmountButtonUI::OnDestroy() { Unbind(); }

void CurrencyAmountButtonUI::Unbind() {
    if (!bound_) return;
    bound_ = false;
    if (platform::Button* target = button.Get())
        target->onClick.RemoveListener(platform::SceneEvent<>::Listener(this, &CurrencyAmountButtonUI::OnClick));
}

// Resolved anew on each call, so the target is the one valid when the dialog answers, not when it
// opened.
ItemCollectionBase* CurrencyAmountButtonUI::Target() const {
    return ResolveCollection(toCollection, toCollectionHolder.Get());
}

void CurrencyAmountButtonUI::OnClick() {
    IntValDialog* dialog = InventoryUIManager::AmountDialog();
    if (!dialog) {
        platform::Log::Warning("[CurrencyAmountButtonUI] No amount dialog in this scene", this);
        return;
    }
    // The dialog may answer after the button is gone.
    platform::WeakRef<CurrencyAmountButtonUI> self(this);
    dialog->ShowDialog(
        &GetTransform(), kTitle, "", kMinAmount, kMaxAmount,
        [self](std::int32_t amount) {
            if (CurrencyAmountButtonUI* live = self.Get()) live->Move(amount);
        },
        [](std::int32_t) {});
}

bool CurrencyAmountButtonUI::Move(std::int32_t amount) {
    InventoryManager* manager = InventoryManager::Current();
    ItemCollectionBase* target = Target();
    // Only the lower limit is enforced here; the upper one, 9999, is just passed to the dialog.
    if (!manager || !target || amount < kMinAmount) return false;
    for (const ItemCollectionPriority& pair : manager->LootCollections())
        if (pair.collection == target) {
            platform::Log::Warning("[CurrencyAmountButtonUI] " + target->collectionName +
                                       " is one of the player's collections: nothing moves",
                                   this);
            return false;
        }
    // A float holds whole numbers exactly up to 16777216, so 9999 loses nothing.
    const float units = static_cast<float>(amount);
    if (!target->canHoldCurrencies || !target->CanAddCurrency(currencyID, units)) return false;
    if (!manager->CanRemoveCurrency(currencyID, units, allowCurrencyConversions)) return false;
    // Payment comes before the deposit, so a failed payment cannot leave the target with currency
    // nobody paid for.
    if (!manager->RemoveCurrency(currencyID, units)) return false;
    if (target->AddCurrency(currencyID, units)) return true;
    // The target refused after all: the player keeps the amount.
    manager->AddCurrency(currencyID, units);
    return false;
}

}  // namespace game::inventory
