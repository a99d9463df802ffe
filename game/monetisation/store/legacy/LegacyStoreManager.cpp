/*
 * Carries out the older store's purchases and draws its pack contents. Grants start from a pack
 * id, which Pack() resolves in the price catalogue, and then walk the pack's items towards the
 * currency balance or the mail box. Spending goes through one private check on the gold balance.
 * The layout functions are static and work only on the pack, views and frames passed in, with an
 * item's weight choosing its frame. Purchase statistics live in PrefsStore, not in this object, so
 * they are shared by all instances.
 */
#include "game/monetisation/store/legacy/LegacyStoreManager.h"

#include <algorithm>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/RewardGrantRouter.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/monetisation/offers/legacy/LegacyOffersManager.h"
#include "game/monetisation/store/legacy/LegacyItemView.h"
#include "game/monetisation/store/legacy/LegacyPackLabel.h"
#include "game/monetisation/store/legacy/PriceCatalog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "ui/windows/WindowRegistrar.h"

namespace game::legacystore {
namespace {

// A null sprite stands for a frame the list does not have, so a short frame list leaves the image
// without a sprite and does not read past the end.
platform::Sprite* FrameAt(const std::vector<platform::Sprite*>& frames, std::size_t index) {
    return index < frames.size() ? frames[index] : nullptr;
}

const platform::Sprite* IconOf(std::int32_t item) {
    ItemController* catalogue = ItemController::Controller();
    const IItemBase* definition = catalogue ? catalogue->TryGetItemConfig(static_cast<std::uint32_t>(item)) : nullptr;
    return definition ? definition->ItemIcon() : nullptr;
}

// An item without a definition clears the icon, so a reused slot does not keep the previous one. A
// count of 1 or less shows as blank text.
void ShowItem(LegacyItemView& view, const LegacyPackItem& item) {
    if (platform::Image* icon = view.icon.Get()) icon->sprite = const_cast<platform::Sprite*>(IconOf(item.Item));
    if (platform::Text* count = view.count.Get()) count->SetText(item.Count > 1 ? std::to_string(item.Count) : "");
}

void SetFrame(LegacyItemView& view, platform::Sprite* sprite) {
    if (platform::Image* frame = view.frame.Get()) frame->sprite = sprite;
}

// These are exactly the weights to which FrameForWeight gives a frame other than 0; the two must
// change together, because FillSlots uses this test to decide how many slots stay visible.
bool IsFramedWeight(float weight) { return weight == 20 || weight == 10 || weight == 5; }

}  // namespace

// The error for an unknown pack, or for no catalogue at all, is logged here, so callers simply
// return on null.
const LegacyStorePack* LegacyStoreManager::Pack(const std::string& packId) const {
    const PriceCatalog* catalog = PriceCatalog::Instance();
    const LegacyStorePack* pack = catalog ? catalog->FindPack(packId) : nullptr;
    if (!pack) platform::Log::Error("[LegacyStore] Pack \"" + packId + "\" is not in the price catalogue", this);
    return pack;
}

void LegacyStoreManager::GrantPack(const std::string& packId, const std::string& /*promoName*/) {
    const LegacyStorePack* pack = Pack(packId);
    if (!pack) return;
    GameManager* manager = GameManager::Instance();
    IMailBox* mail = manager ? manager->MailBox() : nullptr;
    // Each item is routed on its own: without a mail box the reanimators are still credited, and
    // every other item is reported as an error and not granted.
    for (const LegacyPackItem& item : pack->Pack) {
        if (item.Item == kReanimatorItem) {
            AddReanimators(item.Count, packId);
        } else if (mail) {
            mail->AddItem(item.Item, item.Count, 0);
        } else {
            platform::Log::Error("[LegacyStore] No mail to take item " + std::to_string(item.Item) + " of pack \"" +
                                 packId + "\"", this);
        }
    }
}

// Only a string argument is accepted; any other kind is logged and grants nothing. The promo name
// is passed empty because GrantPack does not read it.
void LegacyStoreManager::GrantPackMessage(const platform::MessageArg& packId) {
    if (const auto* id = std::get_if<std::string>(&packId))
        GrantPack(*id, "");
    else
        platform::Log::Error("[LegacyStore] GrantPack needs the pack id as its argument", this);
}

void LegacyStoreManager::AddReanimators(std::int32_t count, const std::string& source) {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    manager->Currency().AddReanimators(count, source);
    // The label is written after the balance has changed and reads the total back, so it shows the
    // new balance and not the amount added.
    if (platform::Text* text = currencyText.Get())
        text->SetText(std::to_string(manager->Currency().ReanimatorsCount()));
}

void LegacyStoreManager::SelectTab(bool value) {
    // Only switching on is acted upon; a false value leaves the tabs as they are.
    if (!value) return;
    const LegacyOffersManager* offers = LegacyOffersManager::Instance();
    const std::size_t tab = offers && offers->AnyOfferInShop() ? kOffersTab : kPacksTab;
    // The offers tab has index 10, so the list needs at least 11 entries to reach it. An entry
    // whose toggle is gone counts as a missing tab too.
    platform::Toggle* toggle = tab < tabs.size() ? tabs[tab].Get() : nullptr;
    if (!toggle) {
        platform::Log::Error("[LegacyStore] The store has no tab " + std::to_string(tab), this);
        return;
    }
    toggle->SetIsOn(true);
}

bool LegacyStoreManager::Spend(float price, const char* source) {
    GameManager* manager = GameManager::Instance();
    if (!manager) return false;
    GameManagerCurrencyController& currency = manager->Currency();
    // With 100 gold a price of 99 leaves 1 and passes, while a price of 100 leaves 0 and is
    // refused. Nothing is deducted on refusal.
    if (static_cast<float>(currency.Gold()) - price <= 0) return false;
    currency.SpendGold(static_cast<std::int32_t>(price), source);
    return true;
}

bool LegacyStoreManager::TrySpendForDailyRewardRestore(float price) { return Spend(price, kRestoreSource); }
bool LegacyStoreManager::TrySpend(float price) { return Spend(price, kSpendSource); }

bool LegacyStoreManager::IsStarterPack(std::string_view id) {
    return id == "pack_4" || id == "pack_5" || id == "pack_6";
}

// The list holds running totals, not single weights. For totals 20, 30, 35 a draw of 25 skips 20
// and returns index 1, so that entry is chosen for draws from 20 up to 30.
int LegacyStoreManager::PickWeightedIndex(const std::vector<float>& cumulativeWeights) {
    if (cumulativeWeights.empty()) return -1;
    const float r = platform::Random::Range(0.0f, cumulativeWeights.back());
    for (std::size_t i = 0; i < cumulativeWeights.size(); ++i)
        if (cumulativeWeights[i] > r) return static_cast<int>(i);
    // The comparison is strict, so a draw equal to the last total matches no entry and falls
    // through to the last index.
    return static_cast<int>(cumulativeWeights.size()) - 1;
}

// Weights are compared exactly, so a weight between the listed ones, such as 7, gets the plain
// frame 0.
std::size_t LegacyStoreManager::FrameForWeight(float weight) {
    if (weight == 5) return 3;
    if (weight == 10) return 2;
    if (weight == 20) return 1;
    return 0;
}

void LegacyStoreManager::FillItemBox(const LegacyStorePack& pack, platform::GameObject& box,
                                     const std::vector<platform::Sprite*>& frames,
                                     const LegacyItemView& itemTemplate) {
    // The child list is copied first, so destroying children cannot disturb the sequence being
    // walked.
    for (platform::Transform* child : std::vector<platform::Transform*>(box.GetTransform().Children()))
        platform::Destroy(child->GetGameObject());
    for (const LegacyPackItem& item : pack.Pack) {
        LegacyItemView& view = platform::Instantiate(itemTemplate, &box.GetTransform());
        // Activated explicitly, so the view shows even when the template itself is kept inactive.
        view.GetGameObject().SetActive(true);
        ShowItem(view, item);
        SetFrame(view, FrameAt(frames, FrameForWeight(item.Weight)));
    }
}

// Works in passes: reset every slot, place the guaranteed items, hide the rest of the first row,
// then fill and trim the slots after it. Take weights 99, 99, 20, 10 and nine slots: slots 0 and 1
// show the first two items, 2 to 5 are hidden, slot 6 shows the third item with frame 1, slot 7
// the fourth with frame 2, and slot 8 is hidden.
void LegacyStoreManager::FillSlots(const LegacyStorePack& pack, const LegacySlots& slots,
                                   const std::vector<platform::Sprite*>& frames) {
    // Slots are reused between packs, so hidden ones are switched on again and old frames and
    // counts cleared before anything is placed. Null slots are allowed and skipped throughout.
    for (LegacyItemView* slot : slots) {
        if (!slot) continue;
        slot->GetGameObject().SetActive(true);
        SetFrame(*slot, FrameAt(frames, 0));
        if (platform::Text* count = slot->count.Get()) count->SetText("");
    }
    const std::size_t firstRow = std::min(kGuaranteedSlots, slots.size());
    std::size_t lastGuaranteed = 0;
    for (std::size_t i = 0; i < firstRow; ++i) {
        if (!slots[i] || i >= pack.Pack.size()) continue;
        if (pack.Pack[i].Weight == kGuaranteedWeight) {
            ShowItem(*slots[i], pack.Pack[i]);
            lastGuaranteed = i;
        }
    }
    for (std::size_t i = 0; i < firstRow; ++i) {
        // The older store assumed a pack fills the first row; a shorter pack hides the empty slots.
        const bool empty = i >= pack.Pack.size();
        if (slots[i] && (empty || i > lastGuaranteed)) slots[i]->GetGameObject().SetActive(false);
    }
    // Starting at the last slot of the first row means that a pack with no framed weight hides
    // every slot after that row.
    std::size_t lastFramed = kGuaranteedSlots - 1;
    std::size_t next = lastGuaranteed + 1;
    // next advances with s even when a slot is null, so each slot keeps a fixed item index, which
    // the last loop relies on.
    for (std::size_t s = kGuaranteedSlots; s < slots.size(); ++s, ++next) {
        if (!slots[s] || next >= pack.Pack.size()) continue;
        const LegacyPackItem& item = pack.Pack[next];
        ShowItem(*slots[s], item);
        if (IsFramedWeight(item.Weight)) {
            SetFrame(*slots[s], FrameAt(frames, FrameForWeight(item.Weight)));
            lastFramed = s;
        }
    }
    for (std::size_t s = kGuaranteedSlots; s < slots.size(); ++s) {
        // Recomputes the item index the loop above gave this slot: with lastGuaranteed 1, slot 8
        // maps to item 1 + 1 + 2 = 4, which is past the end of a four-item pack.
        const bool pastEnd = lastGuaranteed + 1 + (s - kGuaranteedSlots) >= pack.Pack.size();
        if (slots[s] && (pastEnd || s > lastFramed)) slots[s]->GetGameObject().SetActive(false);
    }
}

// The first toggle in list order wins if several are on; the result is empty when none is.
std::string LegacyStoreManager::FirstActiveTabName() const {
    for (const auto& tab : tabs)
        if (const platform::Toggle* toggle = tab.Get(); toggle && toggle->IsOn()) return toggle->GetGameObject().Name();
    return "";
}

// Unlike GrantPack, this mails every item, the reanimator item included, and without a mail box it
// grants nothing and logs a single error.
void LegacyStoreManager::GrantPackItems(const std::string& packId) {
    const LegacyStorePack* pack = Pack(packId);
    if (!pack) return;
    GameManager* manager = GameManager::Instance();
    IMailBox* mail = manager ? manager->MailBox() : nullptr;
    if (!mail) {
        platform::Log::Error("[LegacyStore] No mail to take the items of pack \"" + packId + "\"", this);
        return;
    }
    for (const LegacyPackItem& item : pack->Pack) mail->AddItem(item.Item, item.Count, 0);
}

void LegacyStoreManager::OnStarted() {
    if (windows::WindowRegistrar* registrar = windows::WindowRegistrar::Instance()) registrar->Register(kWindowId);
}

void LegacyStoreManager::OnDisabled() {
    if (windows::WindowRegistrar* registrar = windows::WindowRegistrar::Instance()) registrar->Unregister(kWindowId);
}

// These accessors go straight to PrefsStore on each call. The key strings identify the stored
// values, so renaming one would cut off what was saved under the old name.
std::int32_t LegacyStoreManager::PurchasersCountHaveBought() { return PrefsStore::GetInt(kPurchasersKey); }
void LegacyStoreManager::SetPurchasersCountHaveBought(std::int32_t value) { PrefsStore::SetInt(kPurchasersKey, value); }
float LegacyStoreManager::PurchaseSum() { return PrefsStore::GetFloat(kPurchaseSumKey); }
void LegacyStoreManager::SetPurchaseSum(float value) { PrefsStore::SetFloat(kPurchaseSumKey, value); }
std::int32_t LegacyStoreManager::DateLastPurchaser() { return PrefsStore::GetInt(kLastPurchaserKey); }
void LegacyStoreManager::SetDateLastPurchaser(std::int32_t value) { PrefsStore::SetInt(kLastPurchaserKey, value); }
std::int32_t LegacyStoreManager::BoughtReanimator() { return PrefsStore::GetInt(kBoughtReanimatorKey); }
void LegacyStoreManager::SetBoughtReanimator(std::int32_t value) { PrefsStore::SetInt(kBoughtReanimatorKey, value); }

}  // namespace game::legacystore
