/*
 * Finds the class behind an entry, from the reference object if there is one and otherwise by name
 * in the registry, and remembers it in cached_. CreateService turns such a class into a new
 * object.
 */
#include "services/core/ServiceSettings.h"

#include "platform/runtime/Log.h"
#include "services/core/IService.h"

namespace services {

// Defaulted here, where IService is a complete type, because destroying referenceService_ needs
// its destructor.
ServiceSettings::ServiceSettings() = default;
ServiceSettings::ServiceSettings(ServiceSettings&&) noexcept = default;
ServiceSettings& ServiceSettings::operator=(ServiceSettings&&) noexcept = default;
ServiceSettings::~ServiceSettings() = default;

void ServiceSettings::SetReferenceService(std::unique_ptr<IService> service) {
    referenceService_ = std::move(service);
    cached_ = nullptr;
}

const platform::TypeInfo* ServiceSettings::ServiceType() const {
    // A null result is never a hit, so a name that did not resolve is looked up again on the next
    // call.
    if (cached_ && (ServiceTypeName.empty() || ServiceTypeName == cached_->fullName ||
                    ServiceTypeName == cached_->QualifiedName()))
        return cached_;
    platform::Log::Info("[AnalyticsService] typeName " + ServiceTypeName);
    const platform::TypeInfo* resolved = nullptr;
    if (referenceService_) {
        if (auto* object = dynamic_cast<const platform::Object*>(referenceService_.get()))
            resolved = &object->GetTypeInfo();
    } else if (types_ && !ServiceTypeName.empty()) {
        resolved = types_->FindQualified(ServiceTypeName);
    }
    cached_ = resolved;
    return resolved;
}

std::optional<std::string> ServiceSettings::CachedServiceTypeName() const {
    if (!cached_) return std::nullopt;
    return std::string(cached_->fullName);
}

std::unique_ptr<IService> ServiceSettings::CreateService(const platform::TypeInfo& type) {
    std::unique_ptr<platform::Object> object = type.Create();
    auto* service = dynamic_cast<IService*>(object.get());
    if (!service) return nullptr;
    // Released only after the cast succeeded; on failure the object is still owned here and is
    // destroyed on return.
    object.release();
    return std::unique_ptr<IService>(service);
}

} // namespace services
