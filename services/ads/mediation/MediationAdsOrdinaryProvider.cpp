/*
 * Builds a loader, a show adapter and a show handler for each of the four ad formats, then hands
 * out requesters that borrow them. CreateRequester reuses a slot that serves nobody before it
 * makes a new one, and ReleaseRequester opens the slot to the next request. The slot pointers kept
 * per format are only for searching; allSlots_ owns the slots.
 */
#include "services/ads/mediation/MediationAdsOrdinaryProvider.h"

#include <string>

namespace services {

MediationAdsOrdinaryProvider::MediationAdsOrdinaryProvider(platform::IMediationSdk& sdk, AdsClock& clock) : clock_(clock) {
    for (MediationAdFormat format : {MediationAdFormat::AppOpen, MediationAdFormat::Interstitial, MediationAdFormat::Rewarded,
                                     MediationAdFormat::Banner}) {
        Format& entry = Of(format);
        entry.loader = std::make_unique<MediationSdkLoader>(sdk, format);
        entry.show = std::make_unique<MediationSdkShow>(sdk, format);
        entry.showHandler = std::make_unique<MediationAdsShowHandler>(*entry.show);
    }
}

// Requesters share this flag and may still be suspended in a load or show, so they read it before
// they pause on the clock.
MediationAdsOrdinaryProvider::~MediationAdsOrdinaryProvider() { *alive_ = false; }

MediationAdsOrdinaryProvider::Requester MediationAdsOrdinaryProvider::CreateRequester(const MediationUnitRef& request) {
    const std::optional<MediationAdFormat> format = request ? request->Format() : std::nullopt;
    const int value = format ? static_cast<int>(*format) : 0;
    // A null request or a unit without an ad unit gives 0 and throws; Of subtracts 1 to index its
    // array, so only 1 to 4 may pass.
    if (value < 1 || value > 4) throw platform::ArgumentError("Unmatched ad format: " + std::to_string(value));
    Format& entry = Of(*format);
    Slot* slot = nullptr;
    for (Slot* candidate : entry.slots)
        if (!candidate->serving) {
            slot = candidate;
            break;
        }
    if (!slot) {
        auto created = std::make_unique<Slot>();
        created->loader = std::make_unique<MediationAdsLoaderWrapper>(*entry.loader);
        slot = created.get();
        entry.slots.push_back(slot);
        allSlots_.push_back(std::move(created));
    }
    auto requester = std::make_shared<MediationAdsOrdinaryRequester>(*request, *slot->loader, *entry.showHandler, clock_, alive_);
    slot->serving = requester.get();
    return requester;
}

void MediationAdsOrdinaryProvider::ReleaseRequester(const Requester& requester) {
    if (!requester) return;
    for (const auto& slot : allSlots_)
        if (slot->serving == requester.get()) {
            slot->serving = nullptr;
            return;
        }
}

void MediationAdsOrdinaryProvider::Dispose() {
    // The slots stay in allSlots_, so requesters still out keep a valid loader wrapper and can
    // still be released.
    for (Format& entry : formats_) entry.slots.clear();
}

}  // namespace services
