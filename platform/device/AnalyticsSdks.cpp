/*
 * Holds one shared SDK of each kind behind a single mutex. A getter fills an empty slot with the
 * desktop class and returns that same object until a setter or a scope replaces it. Holders of an
 * earlier pointer keep the SDK they have.
 */
#include "platform/device/AnalyticsSdks.h"

#include <mutex>

#include "platform/device/DesktopAppPlatformSdk.h"
#include "platform/device/DesktopAttributionSdk.h"

namespace platform {

namespace {

struct Slots {
    std::mutex mutex;
    std::shared_ptr<IAppPlatformSdk> appPlatform;
    std::shared_ptr<IAttributionSdk> attribution;
};

Slots& State() {
    static Slots slots;
    return slots;
}

}  // namespace

std::shared_ptr<IAppPlatformSdk> AnalyticsSdks::AppPlatform() {
    std::lock_guard lock(State().mutex);
    // Tested and filled under one lock, so two first callers on different threads get the same
    // object.
    if (!State().appPlatform) State().appPlatform = std::make_shared<DesktopAppPlatformSdk>();
    return State().appPlatform;
}

std::shared_ptr<IAttributionSdk> AnalyticsSdks::Attribution() {
    std::lock_guard lock(State().mutex);
    if (!State().attribution) State().attribution = std::make_shared<DesktopAttributionSdk>();
    return State().attribution;
}

void AnalyticsSdks::SetAppPlatform(std::shared_ptr<IAppPlatformSdk> sdk) {
    std::lock_guard lock(State().mutex);
    State().appPlatform = std::move(sdk);
}

void AnalyticsSdks::SetAttribution(std::shared_ptr<IAttributionSdk> sdk) {
    std::lock_guard lock(State().mutex);
    State().attribution = std::move(sdk);
}

ScopedAnalyticsSdks::ScopedAnalyticsSdks(std::shared_ptr<IAppPlatformSdk> appPlatform,
                                         std::shared_ptr<IAttributionSdk> attribution) {
    // Reads the slots directly: the getters would lock this mutex a second time and would create
    // an SDK in an empty slot. An empty slot is saved as null and restored as null.
    std::lock_guard lock(State().mutex);
    previousAppPlatform_ = State().appPlatform;
    previousAttribution_ = State().attribution;
    State().appPlatform = std::move(appPlatform);
    State().attribution = std::move(attribution);
}

ScopedAnalyticsSdks::~ScopedAnalyticsSdks() {
    std::lock_guard lock(State().mutex);
    // Overwrites whatever was set meanwhile, so nested scopes must end in reverse order.
    State().appPlatform = std::move(previousAppPlatform_);
    State().attribution = std::move(previousAttribution_);
}

}  // namespace platform
