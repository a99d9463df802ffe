#pragma once
// A services manager over a few settings entries inside a running engine (for
// services that read the application's facts), its frames stepped by the test.

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "services/ServicesTypes.h"
#include "services/core/ServiceSettingsReader.h"
#include "services/core/ServicesManager.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {

class EngineServicesTest : public ServicesTest {
protected:
    EngineServicesTest() { RegisterServicesTypes(types_); }
    ~EngineServicesTest() override { manager_.reset(); }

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

    platform::Engine engine_;  // the application's facts live in the engine
    platform::TypeRegistry types_;
    ConcreteSettingsTypes settingsTypes_ = ConcreteSettingsTypes::Builtin();
    std::unique_ptr<ServiceSettingsCollection> collection_;
    std::unique_ptr<ServicesManager> manager_;
};

} // namespace services::testing
