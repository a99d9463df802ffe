// The controllers locator of the shipped scenes: in each scene with a HUD it
// becomes the Instance once its host initialises it, keeps the framework's
// controllers registry and serves the controllers that scene has (and none of
// those it lacks); a scene change hands the Instance to the next scene's
// locator; what the older callers read (tiers, enemy balance, tutorial
// targets) is what the registry holds.

#include <gtest/gtest.h>

#include <string>

#include "framework/controllers/ControllersManager.h"
#include "game/actors/spawning/EnemyBalanceController.h"
#include "game/actors/spawning/MobTierController.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/map/locations/LocationsController.h"
#include "game/map/travel/MapEnterController.h"
#include "game/monetisation/offers/OffersController.h"
#include "game/monetisation/shop/ShopController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/general/ReferenceController.h"
#include "ui/general/UiControllersLocator.h"

namespace gametest {
namespace {

using game::general::UiControllersLocator;

// What a scene's locator serves: true where the scene has the controller.
struct Served {
    bool locations, mapEnter, tiers;
};

void ExpectServes(const Served& want, const std::string& scene) {
    SCOPED_TRACE(scene);
    UiControllersLocator* locator = UiControllersLocator::Instance();
    ASSERT_NE(locator, nullptr);
    EXPECT_EQ(locator->GetGameObject().GetScene().name, scene) << "the scene's own locator is the Instance";
    framework::ControllersManager* registry = locator->ControllersManager();
    ASSERT_NE(registry, nullptr);

    // The boot scene's controllers stay for every scene.
    EXPECT_NE(UiControllersLocator::Shop(), nullptr);
    EXPECT_EQ(UiControllersLocator::Shop(), registry->Get<game::ShopController>());
    EXPECT_NE(UiControllersLocator::Offers(), nullptr);
    EXPECT_EQ(UiControllersLocator::Offers(), registry->Get<game::OffersController>());
    EXPECT_NE(UiControllersLocator::ReferenceController(), nullptr);
    EXPECT_EQ(UiControllersLocator::ReferenceController(), registry->Get<game::general::ReferenceController>());

    EXPECT_EQ(UiControllersLocator::Locations() != nullptr, want.locations);
    EXPECT_EQ(UiControllersLocator::MapEnter() != nullptr, want.mapEnter);
    EXPECT_EQ(UiControllersLocator::TierController() != nullptr, want.tiers);
    EXPECT_EQ(UiControllersLocator::EnemyBalance() != nullptr, want.tiers);
    // The cache agrees with what the callers read.
    using Cached = UiControllersLocator::Cached;
    EXPECT_EQ(locator->CachedController(Cached::Shop), UiControllersLocator::Shop());
    EXPECT_EQ(locator->CachedController(Cached::Locations), UiControllersLocator::Locations());
    EXPECT_EQ(locator->CachedController(Cached::Tiers), UiControllersLocator::TierController());
}

TEST(UiControllersLocatorRun, EachSceneWithAHudServesTheControllersItHas) {
    platform::testing::TemporaryFolder data;
    BootedGame run(data.Path());
    ASSERT_TRUE(ReachHome(run));
    ExpectServes({false, false, false}, "HomeLocation");

    game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest("Locations"));
    ASSERT_TRUE(run.Engine().RunUntil(
        [] {
            auto* locator = UiControllersLocator::Instance();
            return locator && locator->GetGameObject().GetScene().name == "Locations";
        },
        200));
    ExpectServes({true, true, false}, "Locations");

    platform::SceneManager::LoadScene("Level02");
    ASSERT_TRUE(run.Engine().RunUntil(
        [] {
            auto* locator = UiControllersLocator::Instance();
            return locator && locator->GetGameObject().GetScene().name == "Level02";
        },
        200));
    ExpectServes({false, false, true}, "Level02");
    EXPECT_EQ(Only<UiControllersLocator>(), UiControllersLocator::Instance())
        << "the earlier scenes' locators are gone";
    ExpectNoErrors(run.log);
}

}  // namespace
}  // namespace gametest
