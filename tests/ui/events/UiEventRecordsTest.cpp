#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameControllersHost.h"
#include "game/core/GameCore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/widgets/Button.h"
#include "tests/game/GameWorld.h"
#include "ui/events/ButtonHUDEventTrigger.h"
#include "ui/events/IHudEventBus.h"
#include "ui/events/UiEventRecords.h"

namespace game::events {
namespace {

class HudListener : public platform::Behaviour {
    HF_TYPE_BODY(HudListener)
public:
    std::vector<std::string> seen;
    void OnNamed(const NamedData& e) { seen.push_back(e.Name + (e.Data ? "+data" : "")); }
    void OnTrigger(const ITriggerEvent& e) { seen.push_back(e.TriggerName() + "=" + e.TriggerValue()); }
};
HF_TYPE(HudListener, "Tests.Game.Ui.HudListener", HF_BASES(platform::Behaviour))

class UiEventRecordsTest : public gametest::CoreWorld {
protected:
    UiEventRecordsTest() {
        gameObject.SetActive(false);
        gameObject.AddComponent<GameControllersHost>();
        gameObject.AddComponent<GameCore>();
        gameObject.SetActive(true);
        Step();
        listener = &platform::GameObject::Create("Listener").AddComponent<HudListener>();
        Bus().Subscribe<NamedData>(listener, &HudListener::OnNamed);
        Bus().Subscribe<ITriggerEvent>(listener, &HudListener::OnTrigger);
    }
    platform::GameObject& gameObject = platform::GameObject::Create("GameCore");
    HudListener* listener = nullptr;
};

TEST_F(UiEventRecordsTest, AButtonPublishesItsObjectsCurrentNameOnEachClick) {
    platform::GameObject& go = platform::GameObject::Create("AttackButton");
    go.SetActive(false);
    platform::Button& button = go.AddComponent<platform::Button>();
    go.AddComponent<ButtonHUDEventTrigger>();
    go.SetActive(true);
    button.onClick.Invoke();
    go.SetName("PocketButton");
    button.onClick.Invoke();
    EXPECT_EQ(listener->seen, (std::vector<std::string>{"AttackButton", "PocketButton"}));
}

// The HUD's bus is the live core's: once the core is gone a press goes nowhere.
TEST_F(UiEventRecordsTest, TheLiveCoreServesTheHudBusUntilItIsGone) {
    ASSERT_EQ(IHudEventBus::Current(), gameObject.GetComponent<GameCore>());
    EXPECT_EQ(IHudEventBus::Current()->HudBus(), &Bus());
    platform::GameObject& go = platform::GameObject::Create("AttackButton");
    platform::Button& button = go.AddComponent<platform::Button>();
    go.AddComponent<ButtonHUDEventTrigger>();

    platform::DestroyImmediate(gameObject);
    EXPECT_EQ(IHudEventBus::Current(), nullptr);
    button.onClick.Invoke();
    EXPECT_TRUE(listener->seen.empty());
}

TEST_F(UiEventRecordsTest, ATriggerPairReachesTriggerEventListeners) {
    Bus().Publish(TriggerPair("quest_started", "7"));
    EXPECT_EQ(listener->seen, (std::vector<std::string>{"quest_started=7"}));
}

}  // namespace
}  // namespace game::events
