#pragma once
// One entry of the service settings collection: whether the service runs,
// which class implements it, and the settings of its behaviours.
//
// The class is named by its stored qualified name ("Services.Time.TimeService,
// Services") and resolved through the composition root's TypeRegistry: only a
// class registered there can be created, so content can never name arbitrary
// code. The resolved type is cached and resolved again when the stored name
// changes.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/TypeInfo.h"

namespace services {

class IService;

// What every behaviour-settings object is; the entry owns them.
class IConcreteSettings {
public:
    virtual ~IConcreteSettings() = default;
    // The stored type name ("Services.Internet.InternetServiceSettings").
    virtual std::string_view SettingsTypeName() const = 0;
};

// A behaviour-settings type names the service it belongs to with
//   using ServiceType = SomeService;
// which is what ServiceSettingsCollection::GetSettings<T> follows.
template <class T>
concept ServiceSettingsOf = std::derived_from<T, IConcreteSettings> && requires { typename T::ServiceType; };

class ServiceSettings {
public:
    ServiceSettings();
    ServiceSettings(ServiceSettings&&) noexcept;
    ServiceSettings& operator=(ServiceSettings&&) noexcept;
    ~ServiceSettings();

    bool IsEnabled = true;
    std::string ServiceTypeName;
    std::vector<std::unique_ptr<IConcreteSettings>> ConcreteSettings;
    // When set, overrides the service class's own answer to IsNecessary.
    std::optional<bool> IsNecessary;

    // A ready-made service object kept in the entry itself; the entry owns it.
    IService* ReferenceService() const { return referenceService_.get(); }
    void SetReferenceService(std::unique_ptr<IService> service);
    static std::string_view referenceServiceName() { return "_referenceService"; }

    // The registry names are resolved in; set by the collection.
    void SetTypeRegistry(const platform::TypeRegistry* types) { types_ = types; }

    // The service class, or null: the reference object's class when there is
    // one, else the class registered under ServiceTypeName.
    const platform::TypeInfo* ServiceType() const;
    // The full name of the cached class, or nullopt when nothing is cached.
    std::optional<std::string> CachedServiceTypeName() const;
    bool HasInAssemblies() const { return ServiceType() != nullptr; }

    // The first behaviour-settings object that is a T, or null.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& settings : ConcreteSettings)
            if (auto* typed = dynamic_cast<T*>(settings.get())) return typed;
        return nullptr;
    }

    // A new object of a registered service class; null when the class cannot be
    // created or is not a service.
    static std::unique_ptr<IService> CreateService(const platform::TypeInfo& type);

private:
    std::unique_ptr<IService> referenceService_;
    const platform::TypeRegistry* types_ = nullptr;
    mutable const platform::TypeInfo* cached_ = nullptr;
};

} // namespace services
