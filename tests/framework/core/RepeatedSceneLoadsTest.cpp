// Loading a scene over and over leaves the framework's registries the size they
// had after the first load: what the departed scene registered is dropped or
// replaced, never piled up.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "framework/controllers/SceneControllersHost.h"
#include "framework/resources/ResourcesManager.h"
#include "framework/resources/TemplateCollection.h"
#include "framework/state/IDataHandler.h"
#include "framework/state/PreferencesJsonSerializer.h"
#include "framework/state/StateManager.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "tests/framework/FrameworkTestRecords.h"
#include "tests/framework/controllers/NotedControllers.h"

namespace frameworktest {
namespace {

// A scene model with saved data.
class SavedLamp : public LampModel, public framework::IDataHandler<WalletData> {
    HF_TYPE_BODY(SavedLamp)
public:
    const WalletData& Data(framework::DataTag<WalletData>) const override { return wallet; }
    void InjectData(WalletData data) override { wallet = std::move(data); }
    WalletData wallet;
};
HF_TYPE(SavedLamp, "Tests.Framework.SavedLamp", HF_BASES(LampModel))

// What the registries hold, in the figures that would grow.
struct Counts {
    std::size_t saved, collections, models, controllers, routines, placeholders;
    friend bool operator==(const Counts&, const Counts&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Counts& c) {
        return out << "saved " << c.saved << ", collections " << c.collections << ", models " << c.models
                   << ", controllers " << c.controllers << ", routines " << c.routines << ", placeholders "
                   << c.placeholders;
    }
};

class RepeatedSceneLoadsTest : public FrameworkWorld {
protected:
    RepeatedSceneLoadsTest() {
        types->Add<WalletData>();
        StartCore([this](RecordingCore& started) {
            started.SetStateManager(std::make_unique<framework::StateManager>(
                *started.GetModelManager(), std::make_unique<framework::PreferencesJsonSerializer>(), types));
        });
        platform::SceneManager::RegisterBuilder("Level", -1, [](platform::Scene&) {
            platform::GameObject::Create("Lamp").AddComponent<SavedLamp>();
            platform::GameObject::Create("Templates").AddComponent<framework::TemplateCollection>();
            platform::GameObject& fans = platform::GameObject::Create("Fans");
            auto& fan = fans.AddComponent<FanController>();
            fans.AddComponent<framework::SceneControllersHost>().SetControllerComponents({&fan});
            platform::GameObject::Create("Wallets").AddComponent<WalletHost>();
        });
    }

    // Loads the level, then looks up a template it lacks a few times.
    void LoadLevel() {
        platform::AsyncOperation* load = platform::SceneManager::LoadSceneAsync("Level");
        ASSERT_NE(load, nullptr);
        ASSERT_TRUE(engine.RunUntil([load] { return load->IsDone(); }, 10));
        Step(2);
        auto* templates = core->GetResourcesManager()->Get<framework::TemplateCollection>();
        ASSERT_NE(templates, nullptr);
        for (int i = 0; i < 3; ++i) templates->Find("Missing");
        record.Clear();
    }

    Counts Measure() {
        std::vector<platform::GameObject*> roots = platform::SceneManager::GetActiveScene().GetRootGameObjects();
        return Counts{core->GetStateManager()->SerializableCount(),
                      core->GetResourcesManager()->RegistrationCount(),
                      Models().Models().size(),
                      Controllers().Controllers().size(),
                      engine.Scheduler().ActiveCount(),
                      static_cast<std::size_t>(std::count_if(roots.begin(), roots.end(), [](platform::GameObject* go) {
                          return go->Name() == "~Missing";
                      }))};
    }

    std::shared_ptr<framework::SavedDataTypes> types = std::make_shared<framework::SavedDataTypes>();
};

TEST_F(RepeatedSceneLoadsTest, AThousandLoadsKeepEveryRegistryFlat) {
    LoadLevel();
    LoadLevel();
    const Counts settled = Measure();
    EXPECT_EQ(settled.placeholders, 1u) << "one placeholder stands for every look-up of the missing name";
    for (int load = 0; load < 1000; ++load) {
        LoadLevel();
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(Measure(), settled);
}

} // namespace
} // namespace frameworktest
