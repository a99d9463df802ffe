/*
 * Runs a timed offer popup from opening to destruction. Start counts the popup as open, looks up
 * the offer and its pack, and either destroys the object or starts the countdown and fills in
 * price and items. The buttons and the end of the countdown both lead to PlayClose, and OnDestroy
 * removes the listeners and takes the popup out of the manager's count.
 */
#include "screens/shop/legacy/LegacyOfferPopup.h"

#include <algorithm>

#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/monetisation/offers/legacy/LegacyOffer.h"
#include "game/monetisation/offers/legacy/LegacyOffersManager.h"
#include "game/monetisation/store/legacy/PriceCatalog.h"
#include "game/player/store/StorePacksConfigHandler.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationParamsManager.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game::shop {
namespace {

// Pads with one zero and never shortens: 7 gives "07", while 123 stays "123".
std::string TwoDigits(std::int64_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

void SetActive(const platform::WeakRef<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.Get()) o->SetActive(active);
}

// The container for a pack of `items` items: 1, 2, 3, 4, or more.
std::size_t ContainerFor(std::size_t items) { return std::clamp<std::size_t>(items, 1, 5) - 1; }

}  // namespace

// Hours are not wrapped into days. 3725 seconds give 1 hour, 2 minutes and 5 seconds, so
// "01:02:05"; 360000 seconds give "100:00:00".
std::string LegacyOfferPopup::FormatRemaining(std::int64_t seconds) {
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds % 3600 / 60) + ":" + TwoDigits(seconds % 60);
}

// Null when the index lies past the list, which happens when the layout has fewer containers than
// the pack size calls for.
const LegacyOfferItemContainer* LegacyOfferPopup::ShownContainer() const {
    return shownContainer_ < containers.size() ? &containers[shownContainer_] : nullptr;
}

void LegacyOfferPopup::Start() {
    LegacyOffersManager* manager = LegacyOffersManager::Instance();
    if (manager) {
        manager->SetOpenPopupCount(manager->OpenPopupCount() + 1);
        // Remembers that this popup was counted, so OnDestroy lowers the count only if it was
        // raised, including when Start gives up below.
        counted_ = true;
    }
    frankie_ = offerId == kFrankieOffer;
    SetActive(frankieLayout.root, frankie_);
    SetActive(defaultLayout.root, !frankie_);

    const LegacyOffer* offer = manager ? manager->FindOffer(offerId) : nullptr;
    const legacystore::PriceCatalog* catalog = legacystore::PriceCatalog::Instance();
    const StorePacksConfigHandler* database = catalog ? catalog->packDatabase.Get() : nullptr;
    const std::optional<LegacyPackId> packId = ParseLegacyPackId(pack);
    const PackConfig* config =
        database && packId ? &database->Get(*packId) : nullptr;
    // A missing manager, offer, catalogue or database, an unreadable pack id and an empty product
    // key all end here, before the countdown starts or a button is wired.
    if (!offer || !config || config->productKey.empty()) {
        platform::Log::Error(kMissingOfferError, this);
        platform::Destroy(GetGameObject());
        return;
    }

    // The time the offer has left in the shop, counted from its end.
    StartRoutine(Countdown(offer->ShopEnd()));
    Subscribe();
    ShowPrice(*config);
    ShowItems(config->productKey);
    if (platform::Localize* description = descriptionText.Get()) description->SetTerm(kDescriptionPrefix + offer->textKey);
    if (platform::Localize* message = messageText.Get()) message->SetTerm(kMessagePrefix + offer->textKey);
    // With no discount the object is hidden, so the "-0%" set on the next line isn't seen through
    // it. A discount of 30 reads "-30%".
    SetActive(discountObject, config->discount > 0);
    if (platform::Text* text = discountText.Get()) text->SetText("-" + std::to_string(config->discount) + "%");
    if (platform::Animator* a = animator.Get()) a->Play(kOpenState);
}

platform::Routine LegacyOfferPopup::Countdown(std::int64_t end) {
    for (;;) {
        // Worked out from the clock on each round rather than counted down, so late wake-ups don't
        // add up to a wrong time.
        const std::int64_t remaining = end - LegacyOfferNow();
        // The last time shown is at least "00:00:01"; at zero, or if the offer had already ended
        // when the popup opened, it closes instead.
        if (remaining < 1) {
            PlayClose();
            co_return;
        }
        if (platform::Text* text = Layout().timerText.Get()) text->SetText(FormatRemaining(remaining));
        co_await platform::WaitSeconds(1.0f);
    }
}

// Two lookups use different ids: productKey finds the pack and tells whether it sells for gold,
// productId finds the price text. A gold pack shows its own button and amount and returns before
// the price table is needed.
void LegacyOfferPopup::ShowPrice(const PackConfig& config) {
    legacystore::PriceCatalog* catalog = legacystore::PriceCatalog::Instance();
    const legacystore::LegacyStorePack* storePack = catalog ? catalog->FindPack(config.productKey) : nullptr;
    const bool gold = storePack && storePack->IsGold();
    if (platform::Button* button = goldBuyButton.Get()) button->GetGameObject().SetActive(gold);
    if (gold) {
        if (platform::Text* text = goldPriceText.Get()) text->SetText(std::to_string(storePack->Gold));
        return;
    }
    if (!catalog) return;
    const auto& prices = catalog->Prices();
    const auto price = prices.find(config.productId);
    if (price == prices.end()) {
        platform::Log::Error("[LegacyOfferPopup] No price for \"" + config.productId + "\"", this);
        return;
    }
    if (platform::LocalizationParamsManager* holder = Layout().priceHolder.Get())
        holder->SetParameterValue("price", price->second);
}

void LegacyOfferPopup::ShowItems(const std::string& idShort) {
    const legacystore::PriceCatalog* catalog = legacystore::PriceCatalog::Instance();
    const legacystore::LegacyStorePack* storePack = catalog ? catalog->FindPack(idShort) : nullptr;
    if (!storePack) {
        platform::Log::Error("[LegacyOfferPopup] Pack \"" + idShort + "\" is not in the price catalogue", this);
        return;
    }
    // The index follows the number of items, held between 0 and 4: 3 items use container 2, 7
    // items use container 4, and an empty pack uses container 0.
    shownContainer_ = ContainerFor(storePack->Pack.size());
    for (std::size_t i = 0; i < containers.size(); ++i) SetActive(containers[i].root, i == shownContainer_);
    // With too few containers the loop above has hidden them all, and going on would index past
    // the list.
    if (shownContainer_ >= containers.size()) return;
    ItemController* items = ItemController::Controller();
    for (std::size_t i = 0; i < containers[shownContainer_].slots.size(); ++i) {
        LegacyOfferItemSlot& slot = containers[shownContainer_].slots[i];
        // Slots beyond the pack's items are hidden; with 5 slots and 3 items, slots 3 and 4 go
        // off.
        if (i >= storePack->Pack.size()) {
            SetActive(slot.root, false);
            continue;
        }
        const legacystore::LegacyPackItem& item = storePack->Pack[i];
        const IItemBase* definition = items ? items->TryGetItemConfig(static_cast<std::uint32_t>(item.Item)) : nullptr;
        if (!definition) continue;
        slot.itemId = item.Item;
        SetActive(slot.root, true);
        if (platform::Image* icon = slot.icon.Get()) icon->sprite = const_cast<platform::Sprite*>(definition->ItemIcon());
        // A single item shows no number: a count of 1 gives an empty text, 5 gives "5".
        if (platform::Text* count = slot.count.Get()) count->SetText(item.Count < 2 ? "" : std::to_string(item.Count));
    }
}

void LegacyOfferPopup::Present() { GetGameObject().SetActive(true); }

// With an animator this only starts the close state, and the object lives on until
// OnEndClosePopupAnimation is called. Without one there is no animation to wait for, so the end is
// called directly.
void LegacyOfferPopup::PlayClose() {
    if (platform::Animator* a = animator.Get())
        a->Play(kCloseState);
    else
        OnEndClosePopupAnimation();
}

void LegacyOfferPopup::OnEndClosePopupAnimation() { platform::Destroy(GetGameObject()); }

void LegacyOfferPopup::Subscribe() {
    if (platform::Button* b = Layout().buyButton.Get()) b->onClick.AddListener({this, &LegacyOfferPopup::PlayClose});
    if (platform::Button* b = Layout().closeButton.Get()) b->onClick.AddListener({this, &LegacyOfferPopup::PlayClose});
    if (platform::Button* b = goldBuyButton.Get()) b->onClick.AddListener({this, &LegacyOfferPopup::PlayClose});
    subscribed_ = true;
}

// Removes listeners from the buttons that Layout() gives now, so it must still yield the layout it
// gave in Subscribe. The flag makes a second call do nothing.
void LegacyOfferPopup::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (platform::Button* b = Layout().buyButton.Get()) b->onClick.RemoveListener({this, &LegacyOfferPopup::PlayClose});
    if (platform::Button* b = Layout().closeButton.Get()) b->onClick.RemoveListener({this, &LegacyOfferPopup::PlayClose});
    if (platform::Button* b = goldBuyButton.Get()) b->onClick.RemoveListener({this, &LegacyOfferPopup::PlayClose});
}

void LegacyOfferPopup::OnDestroy() {
    Unsubscribe();
    // Clearing the flag below keeps the manager's count from being lowered twice for one popup.
    if (!counted_) return;
    counted_ = false;
    if (LegacyOffersManager* manager = LegacyOffersManager::Instance())
        manager->SetOpenPopupCount(manager->OpenPopupCount() - 1);
}

}  // namespace game::shop
