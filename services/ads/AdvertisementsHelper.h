#pragma once
// Shared helpers of the ads services: the settings item that serves the running
// platform and application, the result of an unknown placement, and the wrapper
// that turns a callback-style SDK operation into a cancellable task.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <string_view>
#include <type_traits>

#include "platform/engine/Application.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/TypeInfo.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/AdsTypes.h"
#include "services/ads/IAdvertisementBehaviour.h"
#include "services/ads/NamedAssetList.h"
#include "services/ads/controller/AdsPreloadedController.h"

namespace services {

struct AdvertisementsHelper {
    static constexpr std::string_view kTag = "Ads[AdvertisementsHelper]";
    static constexpr std::string_view kPlacementNotFound = "Placement not found with id: ";

    static platform::RuntimePlatform Platform() { return platform::Application::platform(); }
    static std::string AppIdentifier() { return platform::Application::identifier(); }
    static std::string_view PlatformName(platform::RuntimePlatform value);

    // The first item, in list order, that serves the platform and then the
    // identifier; null when none does.
    template <class T>
    static const T* TryGetSettings(const NamedAssetList<T>& settingsCollection, platform::RuntimePlatform runtimePlatform,
                                   std::string_view appIdentifier) {
        for (const T& item : settingsCollection) {
            const IPlatformSettings& settings = item;
            if (settings.IsPlatform(runtimePlatform) && settings.IsIdentifier(appIdentifier)) return &item;
        }
        return nullptr;
    }

    // The item serving the running application; null (with an error unless
    // disableLogs) without a collection or without a match.
    template <class T>
    static const T* GetSettings(const NamedAssetList<T>* settingsCollection, bool disableLogs,
                                std::string_view typeName) {
        if (!settingsCollection) {
            if (!disableLogs)
                platform::Log::Error(std::string(kTag) + " settingsCollection " + std::string(typeName) + " can't be null");
            return nullptr;
        }
        const std::string identifier = AppIdentifier();
        const platform::RuntimePlatform running = Platform();
        if (const T* found = TryGetSettings(*settingsCollection, running, identifier)) return found;
        if (!disableLogs)
            platform::Log::Error(std::string(kTag) + " Settings not found with app platform: " +
                                 std::string(PlatformName(running)) + ", identifier: " + identifier + " ");
        return nullptr;
    }

    // Logs the error and gives a failure (id, Failed, Internal) whose text is
    // "Placement not found with id: " and the id.
    static AdRequestOutcome PlacementNotFound(const AdPlacement& placement) { return PlacementNotFound(placement.Id()); }
    static AdRequestOutcome PlacementNotFound(std::string_view placementId);

    // Starts `request` (whose SDK callback completes tcs) and completes with tcs.
    // A cancellation of ct, from any thread, runs on the main thread: first
    // `cancel`, then tcs is marked cancelled (so the wrapper ends cancelled);
    // once tcs has ended it does neither, so `cancel` never reaches an
    // operation that is over. The registration ends with the wrapper.
    template <class T>
    static platform::Task<T> WrapCancel(platform::TaskCompletionSource<T> tcs, platform::CancellationToken ct,
                                        std::function<void()> cancel, std::function<void()> request) {
        platform::CancellationRegistration registration = ct.Register([tcs, cancel]() mutable {
            platform::MainThreadDispatcher::Enqueue([tcs, cancel]() mutable {
                if (tcs.GetTask().IsCompleted()) return;
                if (cancel) cancel();
                tcs.TrySetCanceled();
            });
        });
        struct EndRegistration {
            platform::CancellationRegistration& registration;
            ~EndRegistration() { registration.Unregister(); }
        } end{registration};
        if (request) request();
        if constexpr (std::is_void_v<T>)
            co_await tcs.GetTask();
        else
            co_return co_await tcs.GetTask();
    }

    // The controller stack of one ads behaviour: an ad unit controller over the
    // provider, a preloader over it and the preloaded controller over both. The
    // provider and the clock must outlive what is returned.
    template <class TRequest, class TResponse>
    static std::unique_ptr<AdsPreloadedController<TRequest, TResponse>> CreateController(
        IAdsRequesterProvider<TRequest, TResponse>& provider, bool softException, AdsClock& clock = AdsClock::Engine()) {
        auto controller = std::make_unique<AdsController<TRequest, TResponse>>(provider, softException);
        auto preloader = std::make_unique<AdsPreloader<TRequest, TResponse>>(*controller, clock);
        return std::make_unique<AdsPreloadedController<TRequest, TResponse>>(std::move(controller), std::move(preloader),
                                                                           clock);
    }

    // One preload order per distinct unit that belongs, in order of first appearance.
    template <class TRequest, class Units, class Belongs, class Create>
    static std::vector<AdPreloadRequest<TRequest>> CreatePreloadRequests(const Units& unitSettingsCollection,
                                                                         Belongs isBelong, Create create) {
        std::vector<AdPreloadRequest<TRequest>> orders;
        for (const TRequest& unit : unitSettingsCollection) {
            if (!isBelong(unit)) continue;
            if (std::any_of(orders.begin(), orders.end(), [&](const auto& order) { return order.request == unit; })) continue;
            orders.push_back(create(unit));
        }
        return orders;
    }
};

} // namespace services
