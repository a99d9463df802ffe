/*
 * Owns the pack offers of the running game and answers which of them can show or are in the shop.
 * Awake creates and links them; their saved state is loaded once the time service has a time,
 * which Update keeps trying for, along with the event subscription. Questions about showing go
 * through HasGroupOffer, which first settles the group levels and then asks each offer. These
 * questions can write prefs and use up player flags, while AnyOfferInShop and the Find methods
 * only read.
 */
#include "game/monetisation/offers/legacy/LegacyOffersManager.h"

#include <algorithm>

#include "game/actors/companions/CompanionEvents.h"
#include "game/core/GameCore.h"
#include "game/monetisation/offers/legacy/LegacyOfferCatalog.h"
#include "game/core/prefs/PlayerFlags.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "services/time/TimeService.h"

namespace game {

namespace {
// A weak slot: a manager destroyed with its object reads as none.
platform::WeakRef<LegacyOffersManager>& Current() {
    static platform::WeakRef<LegacyOffersManager> current;
    return current;
}
} // namespace

LegacyOffersManager* LegacyOffersManager::Instance() { return Current().Get(); }

void LegacyOffersManager::Awake() {
    // A second manager destroys itself before it creates offers or takes the slot, so the first
    // one stays in charge.
    if (LegacyOffersManager* current = Current().Get(); current && current != this) {
        platform::Destroy(*this);
        return;
    }
    Current() = this;
    SetOpenPopupCount(0);
    offers_ = LegacyOfferCatalog::Create();
    LegacyOfferCatalog::Link(offers_);
    TryLoad();
    Subscribe();
}

void LegacyOffersManager::Update() {
    // Clock and event bus may both come up after Awake. Each call returns at once when its work is
    // done.
    if (!loaded_) TryLoad();
    Subscribe();
}

void LegacyOffersManager::OnDestroy() {
    if (framework::EventManager* bus = bus_.Get())
        bus->Unsubscribe<CompanionDestroyedEvent>(this, &LegacyOffersManager::OnCompanionDestroyed);
    bus_ = nullptr;
    // The check keeps a duplicate that is being destroyed from clearing the slot of the manager in
    // use.
    if (Current().Get() == this) Current().Reset();
}

void LegacyOffersManager::Subscribe() {
    // A live bus_ means the handler is already registered, so repeated calls do not add it twice.
    // If that bus is destroyed, the weak reference reads as null and the next Update subscribes to
    // the new one.
    if (bus_.Get()) return;
    GameCore* core = GameCore::Instance();
    framework::EventManager* bus = core ? core->Bus() : nullptr;
    if (!bus) return;
    bus->Subscribe<CompanionDestroyedEvent>(this, &LegacyOffersManager::OnCompanionDestroyed);
    bus_ = bus;
}

bool LegacyOffersManager::TryLoad() {
    if (loaded_) return true;
    // Before the first reading the clock stands far in the past and the time
    // repair would rewrite every saved time.
    if (!services::TimeService::HasTime()) return false;
    Load(LegacyOfferNow());
    return true;
}

void LegacyOffersManager::Load(std::int64_t now) {
    for (auto& offer : offers_) offer->Load(now);
    // An offer in the shop without a recorded pack gets that of its first tier, so that
    // FindOfferByLastPack can find it. This needs the loaded times, hence the second pass.
    for (auto& offer : offers_) {
        if (offer->lastPack != LegacyPackId::_unknown || offer->tiers.empty()) continue;
        if (offer->StateAt(now) != LegacyOfferState::inShop) continue;
        offer->lastPack = offer->tiers.front().pack;
        offer->Save();
    }
    loaded_ = true;
}

std::map<std::string, std::int32_t> LegacyOffersManager::BuildGroupLevels(std::int64_t now) {
    std::map<std::string, std::int32_t> levels;
    for (const auto& offer : offers_) {
        std::int32_t level = LegacyOffer::ReadGroupLevel(offer->groupKey);
        // A stored level survives only while its offer is in the shop: a stored 4 stays 4 then and
        // becomes 2 in any other state. The result is written back, so each question also updates
        // the prefs.
        if (level == 0 || offer->StateAt(now) != LegacyOfferState::inShop) level = 2;
        levels[offer->groupKey] = level;
        LegacyOffer::WriteGroupLevel(offer->groupKey, level);
    }
    return levels;
}

bool LegacyOffersManager::HasGroupOffer(LegacyOfferGroup group) {
    if (!TryLoad()) return false;
    // One clock reading serves the whole question, so all offers are judged at the same moment.
    const std::int64_t now = LegacyOfferNow();
    const std::map<std::string, std::int32_t> levels = BuildGroupLevels(now);
    std::int32_t sum = 0;
    for (const auto& offer : offers_) {
        if (group != LegacyOfferGroup::_noMatter && offer->group != group) continue;
        const auto level = levels.find(offer->groupKey);
        if (offer->CanShow(level != levels.end() ? level->second : 0, now)) ++sum;
        // The answer needs just one yes, but the loop goes on to a second, whose condition may use
        // up its flag too. Offers after that are not asked and keep their flags, so moving this
        // break changes which flags are spent.
        if (sum >= 2) break;
    }
    return sum > 0;
}

bool LegacyOffersManager::HasFrankieOffer() {
    // While the count is above 0 the answer is no before any offer is asked; without a player the
    // question goes on.
    if (const PlayerMainCharacterController* player = PlayerMainCharacterController::Instance();
        player && player->HuntingCount() > 0)
        return false;
    return HasGroupOffer(LegacyOfferGroup::FrankiePack);
}

bool LegacyOffersManager::AnyOfferInShop() const {
    // Unlike HasGroupOffer this does not try to load, so it answers no until a load has succeeded.
    if (!loaded_) return false;
    const std::int64_t now = LegacyOfferNow();
    return std::any_of(offers_.begin(), offers_.end(), [now](const auto& offer) {
        return offer->boughtCount < offer->boughtLimit && offer->StateAt(now) == LegacyOfferState::inShop;
    });
}

LegacyOffer* LegacyOffersManager::FindOfferByLastPack(LegacyPackId pack) const {
    for (const auto& offer : offers_)
        if (offer->lastPack == pack) return offer.get();
    return nullptr;
}

LegacyOffer* LegacyOffersManager::FindOffer(std::string_view id) const {
    for (const auto& offer : offers_)
        if (offer->id == id) return offer.get();
    return nullptr;
}

void LegacyOffersManager::SetOpenPopupCount(std::int32_t count) {
    openPopupCount_ = count;
    // The shade is on for a count above 0, so the reset in Awake also turns it off.
    if (platform::Image* shade = popupShade.Get()) shade->SetEnabled(openPopupCount_ > 0);
}

void LegacyOffersManager::SetBadgeActive(bool active) {
    if (platform::Transform* transform = badge.Get()) transform->GetGameObject().SetActive(active);
}

void LegacyOffersManager::OnCompanionDestroyed(const CompanionDestroyedEvent&) {
    // Set before the question below so that CompanionPackScene already sees it: any scene other
    // than home and the map then passes without a map visit first.
    PlayerFlags::SetMapSeen(true);
    HasFrankieOffer();
}

} // namespace game
