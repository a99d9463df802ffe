#pragma once
// The nine legacy pack offers of the game (LegacyOfferCatalog) and the
// questions on them: whether a group has an offer to show, which offer is in
// the shop, which offer a pack belongs to. One per run: it sits on a boot
// scene object that survives scene loads; a second one destroys itself.
//
// The offers' saved times are read, and repaired when they lie far ahead,
// only once the time service has its first reading: before it the game
// clock stands near 1901, which would rewrite every saved time. Until then
// every question answers no and consumes nothing.
//
// Each availability question first rewrites the group levels (2 for a group
// whose offer is not in the shop) and may consume the player flag its
// condition reads, though no code shows or sells a legacy offer yet.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/manager/ILegacyOfferQuestions.h"
#include "game/monetisation/offers/legacy/LegacyOffer.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"


namespace game {

struct CompanionDestroyedEvent;

class LegacyOffersManager : public platform::Behaviour, public ILegacyOfferQuestions {
    HF_TYPE_BODY(LegacyOffersManager)
public:
    // The badge shown on the store button while an offer waits; may be unset.
    platform::WeakRef<platform::Transform> badge;
    // Enabled exactly while a legacy offer popup is open; may be unset.
    platform::WeakRef<platform::Image> popupShade;

    // None before the first wakes and after it is destroyed.
    static LegacyOffersManager* Instance();

    // In creation order; their counters are the saved ones once IsLoaded.
    const std::vector<std::unique_ptr<LegacyOffer>>& Offers() const { return offers_; }
    bool IsLoaded() const { return loaded_; }

    // True when an offer of the group (any offer for _noMatter) can be shown;
    // asks at most until two offers answered yes.
    bool HasGroupOffer(LegacyOfferGroup group);
    bool HasBunkerResearchOffer() { return HasGroupOffer(LegacyOfferGroup::BunkerResearch); }
    bool HasUnshackledOffer() override { return HasGroupOffer(LegacyOfferGroup::Unshackled); }
    bool HasFrankieOffer() override;
    // An offer still for sale that is in the shop now.
    bool AnyOfferInShop() const;
    // The offer whose last offered pack is `pack`; null for none.
    LegacyOffer* FindOfferByLastPack(LegacyPackId pack) const;
    // The offer with this id ("pack_38"); null for none.
    LegacyOffer* FindOffer(std::string_view id) const;

    // The legacy offer popups open now; the shade follows it.
    std::int32_t OpenPopupCount() const { return openPopupCount_; }
    void SetOpenPopupCount(std::int32_t count);
    void SetBadgeActive(bool active);

    // Writes each offer's group level: the stored one for an offer in the
    // shop, else 2. Run at the start of every availability question.
    // Returns the levels by group key.
    std::map<std::string, std::int32_t> BuildGroupLevels(std::int64_t now);

    // Loads the offers now if the time service has a reading (else at the first
    // frame that has one); true once loaded.
    bool TryLoad();

    void OnCompanionDestroyed(const CompanionDestroyedEvent& event);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Load(std::int64_t now);
    void Subscribe();

    std::vector<std::unique_ptr<LegacyOffer>> offers_;
    bool loaded_ = false;
    std::int32_t openPopupCount_ = 0;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(LegacyOffersManager, "Survival.Offers.Legacy.LegacyOffersManager", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LegacyOffersManager, badge, popupShade)

} // namespace game
