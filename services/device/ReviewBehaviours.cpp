/*
 * Answers review requests with finished results: one behaviour just logs, the other opens a store
 * link. The constructor or Inject gives the link behaviour its settings, GetLink picks from them,
 * and ShowReview opens the pick or passes on the error.
 */
#include "services/device/ReviewBehaviours.h"

#include <vector>

#include "platform/engine/Application.h"
#include "platform/runtime/Log.h"
#include "services/ads/AdvertisementsHelper.h"
#include "services/core/ServicesManager.h"
#include "services/device/ReviewService.h"
#include "services/device/ReviewSettings.h"

namespace services {

platform::Task<bool> DefaultReviewBehaviour::Initialize() { co_return true; }

platform::Task<PairResult<bool, std::string>> DefaultReviewBehaviour::RequestReview() {
    co_return PairResult<bool, std::string>(true, true, std::string(), std::string());
}

platform::Task<ValueResult<bool>> DefaultReviewBehaviour::ShowReview() {
    platform::Log::Info("Review popup showed");
    co_return ValueResult<bool>::Succeed(true);
}

void StoreLinkReviewBehaviour::Inject(ServicesManager& servicesManager) {
    // Without a collection the settings given to the constructor stay in place.
    if (auto* collection = servicesManager.SettingsCollection()) settings_ = collection->GetSettings<ReviewSettings>();
}

platform::Task<bool> StoreLinkReviewBehaviour::Initialize() { co_return true; }

platform::Task<PairResult<bool, std::string>> StoreLinkReviewBehaviour::RequestReview() {
    co_return PairResult<bool, std::string>(true, true, std::string(), std::string());
}

ValueResult<std::string> StoreLinkReviewBehaviour::GetLink() const {
    const platform::RuntimePlatform running = platform::Application::platform();
    std::vector<const ReviewLink*> links;
    if (settings_)
        for (const ReviewLink& link : settings_->Links)
            if (link.Platform == running) links.push_back(&link);
    // The first match is the fallback. With two links for the running platform, identifiers A and
    // B, running B picks the second and running C keeps the first; a lone link is taken without
    // comparing its identifier.
    const ReviewLink* chosen = links.empty() ? nullptr : links.front();
    if (links.size() >= 2) {
        const std::string identifier = platform::Application::identifier();
        for (const ReviewLink* link : links)
            if (link->AppIdentifier == identifier) {
                chosen = link;
                break;
            }
    }
    // An empty chosen link fails too, even if another entry for the platform has one; null
    // settings also end here, as the list stays empty.
    if (!chosen || chosen->Link.empty())
        return ValueResult<std::string>::Fail("Link for platform " +
                                              std::string(AdvertisementsHelper::PlatformName(running)) + " not found");
    return ValueResult<std::string>::Succeed(chosen->Link);
}

platform::Task<ValueResult<bool>> StoreLinkReviewBehaviour::ShowReview() {
    const ValueResult<std::string> link = GetLink();
    if (link.IsFailed()) co_return ValueResult<bool>(false, false, link.Error);
    platform::Application::OpenURL(link.Data);
    co_return ValueResult<bool>(true, false, std::string());
}

} // namespace services
