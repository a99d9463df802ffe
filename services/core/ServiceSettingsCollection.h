#pragma once
// The ordered list of service settings entries that ships with the content.
// The order is the order in which the services are created and initialised.
// Services reach their own entry through Find<T> and their behaviour settings
// through GetSettings<T>.

#include <string_view>
#include <vector>

#include "platform/runtime/TypeInfo.h"
#include "services/core/ServiceSettings.h"

namespace services {

class ServiceSettingsCollection {
public:
    static constexpr std::string_view kTag = "[ServiceSettingsCollection]";

    // Names are resolved through types, which must outlive the collection.
    explicit ServiceSettingsCollection(const platform::TypeRegistry* types = nullptr) : types_(types) {}
    ServiceSettingsCollection(ServiceSettingsCollection&&) noexcept = default;
    ServiceSettingsCollection& operator=(ServiceSettingsCollection&&) noexcept = default;

    // Appends an entry and returns it; references stay valid until the next Add.
    ServiceSettings& Add(ServiceSettings entry);
    std::vector<ServiceSettings>& ServiceSettingsList() { return entries_; }
    const std::vector<ServiceSettings>& ServiceSettingsList() const { return entries_; }
    const platform::TypeRegistry* Types() const { return types_; }

    // The first entry whose stored name equals typeName exactly.
    const ServiceSettings* Find(std::string_view typeName) const;
    // The first entry whose resolved class is type.
    const ServiceSettings* Find(const platform::TypeInfo& type) const;
    template <class T>
    const ServiceSettings* Find() const {
        return Find(platform::TypeOf<T>());
    }

    // The behaviour settings of type T in the entry of the service T names.
    template <ServiceSettingsOf T>
    T* GetSettings() const {
        const ServiceSettings* entry = Find<typename T::ServiceType>();
        return entry ? entry->GetBehaviour<T>() : nullptr;
    }

private:
    const platform::TypeRegistry* types_ = nullptr;
    std::vector<ServiceSettings> entries_;
};

} // namespace services
