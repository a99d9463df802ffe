/*
 * Fills and toggles the popup that offers to restore missed days for a price. Set writes the texts
 * and icon and does not show anything; Open and Close switch the popup's own object. The buttons
 * are wired in Awake, and the outcome reaches the owner only through the Closed and Confirmed
 * events.
 */
#include "screens/hud/dailyreward/DailyRewardRestorePopup.h"

#include <string>

#include "game/items/IItemBase.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Unicode.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game::hud {

void DailyRewardRestorePopup::Awake() {
    if (platform::Button* b = closeButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &DailyRewardRestorePopup::Close));
    if (platform::Button* b = confirmButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &DailyRewardRestorePopup::OnConfirm));
}

void DailyRewardRestorePopup::Set(const DailyRewardDayState& day, std::int32_t price, std::int32_t /*daysMissed*/) {
    // The translated term is upper-cased and the price follows a space, so a price of 50 ends the
    // label in " 50".
    if (platform::Text* label = buttonText.Get())
        label->SetText(platform::ToUpperInvariant(platform::LocalizationManager::GetTranslation(kButtonTerm)) + " " +
                       std::to_string(price));
    if (platform::Image* image = icon.Get())
        image->overrideSprite = const_cast<platform::Sprite*>(day.Reward.Item ? day.Reward.Item->ItemIcon() : nullptr);
    // A count of 1 is written out here, while the day cell leaves it blank.
    if (platform::Text* label = count.Get()) label->SetText(std::to_string(day.Reward.Count));
}

void DailyRewardRestorePopup::Open() { GetGameObject().SetActive(true); }

void DailyRewardRestorePopup::Close() {
    GetGameObject().SetActive(false);
    // Raised after the object is switched off, so listeners find the popup already hidden.
    Closed.Invoke();
}

}  // namespace game::hud
