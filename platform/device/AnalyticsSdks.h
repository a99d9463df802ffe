#pragma once
// The analytics SDKs of this process, one of each as on a device: the desktop
// stand-ins unless a test (or a device build) put others in their place. The
// services take their SDK from here when they are made, so a replacement
// applies to services made after it. Thread-safe.

#include <memory>

namespace platform {

class IAppPlatformSdk;
class IAttributionSdk;

class AnalyticsSdks {
public:
    static std::shared_ptr<IAppPlatformSdk> AppPlatform();
    static std::shared_ptr<IAttributionSdk> Attribution();
    // Null puts the desktop stand-in back.
    static void SetAppPlatform(std::shared_ptr<IAppPlatformSdk> sdk);
    static void SetAttribution(std::shared_ptr<IAttributionSdk> sdk);
};

// Puts the given SDKs in place for its lifetime, then the earlier ones back.
class ScopedAnalyticsSdks {
public:
    ScopedAnalyticsSdks(std::shared_ptr<IAppPlatformSdk> appPlatform, std::shared_ptr<IAttributionSdk> attribution);
    ~ScopedAnalyticsSdks();
    ScopedAnalyticsSdks(const ScopedAnalyticsSdks&) = delete;
    ScopedAnalyticsSdks& operator=(const ScopedAnalyticsSdks&) = delete;

private:
    std::shared_ptr<IAppPlatformSdk> previousAppPlatform_;
    std::shared_ptr<IAttributionSdk> previousAttribution_;
};

}  // namespace platform
