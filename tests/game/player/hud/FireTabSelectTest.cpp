// A shop tab's button and toggle ask the shop for their tab: a click, or the
// toggle switched on; switching it off asks nothing. A tab without a name set
// is named after its object.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/player/PlayerBus.h"
#include "game/player/hud/FireTabSelect.h"
#include "game/player/hud/ShopTabEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/platform/engine/TestWorld.h"

namespace hudtextstest {
namespace {

struct Tabs : platform::Object {
    std::vector<std::string> asked;
    void On(const game::ShopTabEvent& e) { asked.push_back(e.Tab); }
};

using FireTabSelectTest = platform::testing::TestWorld;

TEST_F(FireTabSelectTest, AClickOrATogglesSwitchOnAsksForTheTabAndSwitchingOffDoesNot) {
    framework::EventManager bus;
    game::ScopedPlayerBus bound(bus);
    Tabs tabs;
    bus.Subscribe<game::ShopTabEvent>(&tabs, &Tabs::On);

    platform::GameObject& weapons = platform::GameObject::Create("Weapons");
    auto& button = weapons.AddComponent<platform::Button>();
    weapons.AddComponent<game::FireTabSelect>();
    platform::GameObject& ammo = platform::GameObject::Create("AmmoTab");
    ammo.SetActive(false);  // the scene's name is set before the tab wakes
    auto& toggle = ammo.AddComponent<platform::Toggle>();
    ammo.AddComponent<game::FireTabSelect>().tabName = "Ammo";
    ammo.SetActive(true);

    button.onClick.Invoke();
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_EQ(tabs.asked, (std::vector<std::string>{"Weapons", "Ammo"}));
}

}  // namespace
}  // namespace hudtextstest
