#pragma once
// A services manager over a few settings entries, built by the test from JSON
// text, with its frames stepped by the test. Derived fixtures that own what the
// services use (an engine, a preferences store) reset the manager first in
// their destructors, so no service outlives it.

#include <memory>
#include <string>

#include "services/ServicesTypes.h"
#include "services/core/ServiceSettingsReader.h"
#include "services/core/ServicesManager.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {

class ManagedServicesTest : public ServicesTest {
protected:
    ManagedServicesTest() { RegisterServicesTypes(types_); }
    ~ManagedServicesTest() override { manager_.reset(); }

    // A new start over the given entries (the earlier manager goes first).
    ServicesManager& Start(const std::string& entries) {
        manager_.reset();
        collection_ = std::make_unique<ServiceSettingsCollection>(
            ServiceSettingsReader(types_, settingsTypes_).Read("{\"ServiceSettingsList\": [" + entries + "]}"));
        manager_ = std::make_unique<ServicesManager>(collection_.get(), &frames);
        manager_->BuildServices();
        return *manager_;
    }
    template <class T>
    T& Get() {
        T* service = manager_->Get<T>();
        EXPECT_NE(service, nullptr);
        return *service;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    platform::TypeRegistry types_;
    ConcreteSettingsTypes settingsTypes_ = ConcreteSettingsTypes::Builtin();
    std::unique_ptr<ServiceSettingsCollection> collection_;
    std::unique_ptr<ServicesManager> manager_;
};

} // namespace services::testing
