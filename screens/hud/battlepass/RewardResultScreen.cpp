/*
 * Turns a collect's result into a popup. CollectResult filters the rewards down to those really
 * paid, and Init fills two item panels, one with these and one with the season's rewards not yet
 * taken, then sets the title and shows the root last, once its contents are ready. The bound
 * season decides the premium state and supplies the open rewards; with none bound, premium counts
 * as not bought and the open list is empty.
 */
#include "screens/hud/battlepass/RewardResultScreen.h"

#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/loot/mail/MailBoxStateController.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Unicode.h"
#include "screens/hud/meta/CoreControllers.h"

namespace game::hud {
namespace {

void Show(const platform::WeakRef<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* go = object.Get()) go->SetActive(shown);
}

RewardItem ItemOf(const BattlePassRewardEntity& reward) {
    RewardItem item;
    item.ItemName = reward.Config().Item;
    item.Count = reward.Config().Count;
    return item;
}

// The item's name in the player's language; its catalogue name without a translation.
std::string NameOf(const BattlePassRewardEntity& reward) {
    ItemController* items = ItemController::Controller();
    const IItemBase* item = items ? items->GetItemConfigByName(reward.Config().Item) : nullptr;
    return item ? item->NameLocalize() : reward.Config().Item;
}

}  // namespace

void RewardResultScreen::Awake() {
    if (platform::Button* button = closeButton.Get())
        button->onClick.AddListener(std::function<void()>([this] { Hide(); }));
    if (platform::Button* button = toMailButton.Get())
        button->onClick.AddListener(std::function<void()>([this] {
            // The popup closes even when no mail controller is registered.
            if (auto* mail = CoreController<MailBoxStateController>()) mail->RaiseChanged();
            Hide();
        }));
    if (platform::Button* button = premiumButton.Get())
        button->onClick.AddListener(std::function<void()>([this] {
            Show(premiumOffer, true);
            Hide();
        }));
}

void RewardResultScreen::Hide() { Show(root, false); }

void RewardResultScreen::CollectResult(const std::vector<BattlePassRewardEntity*>& rewards) {
    std::vector<BattlePassRewardEntity*> collected;
    // Drops null entries as well, which Init relies on: it dereferences each reward unchecked.
    for (BattlePassRewardEntity* reward : rewards)
        if (reward && reward->IsRewarded()) collected.push_back(reward);
    Init(collected);
}

void RewardResultScreen::Init(const std::vector<BattlePassRewardEntity*>& rewards) {
    const BattlePassEntity* entity = Entity();
    const bool premium = entity && entity->IsPremium();
    // Set before the empty check, so the upsell follows the premium state even when nothing was
    // collected and the popup stays as it was.
    Show(premiumUpsell, !premium);
    if (rewards.empty()) return;
    std::vector<RewardItem> collected;
    for (const BattlePassRewardEntity* reward : rewards) collected.push_back(ItemOf(*reward));
    std::vector<RewardItem> open;
    // Levels are not filtered by progress, so rewards of levels still ahead count as open too.
    if (entity)
        for (const auto& [number, level] : entity->Levels())
            for (const BattlePassRewardEntity* reward : level->AllRewards())
                if (!reward->IsRewarded()) open.push_back(ItemOf(*reward));
    if (RewardsUIElement* panel = collectedPanel.Get()) {
        panel->SetMaxItems(premium ? 4 : 3);
        // The list is moved away here; the title below therefore works from rewards.
        panel->ShowItems(std::move(collected));
    }
    if (RewardsUIElement* panel = openPanel.Get()) {
        panel->SetMaxItems(3);
        panel->ShowItems(std::move(open));
    }
    if (platform::Text* label = title.Get()) {
        // One reward shows the title with its name; two or more hide it.
        const bool one = rewards.size() == 1;
        label->GetGameObject().SetActive(one);
        if (one) {
            std::string text;
            // Without a translation the bare placeholder becomes the text, so the title is just
            // the name in capitals. With "{0} received" and Medkit it reads "MEDKIT received".
            if (!platform::LocalizationManager::TryGetTranslation(titleTerm, text)) text = "{0}";
            const std::string name = platform::ToUpperInvariant(NameOf(*rewards.front()));
            if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
            label->SetText(text);
        }
    }
    Show(root, true);
}

}  // namespace game::hud
