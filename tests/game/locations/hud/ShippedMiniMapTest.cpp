// The mini-map and the world map's help as shipped: each location with a
// mini-map finds its parts, keeps both scales at 8.5, turns for the bunker
// floor, and gives its marked objects icons in their layers; on the world map
// the eight help anchors get their arrows and the vendor's slides the map there
// in about a second.
#include <gtest/gtest.h>

#include <string>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "game/locations/hud/minimap/MiniMap.h"
#include "game/locations/hud/minimap/MiniMapParts.h"
#include "game/locations/root/LocationSettings.h"
#include "game/locations/save/LocationSaveManager.h"
#include "game/map/help/MapHelpIndicators.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace locationstest {
namespace {

// Starts the shipped game once and moves it from scene to scene, so a test can visit several
// locations in one run. The data folder must outlive it.
class ShippedRun {
public:
    explicit ShippedRun(const std::filesystem::path& data) : game(data) {
        // A constructor can't use ASSERT, so the outcome is kept for the test to check. The comma
        // runs the 60 frames and then yields true; if the start fails, no frame is run.
        started = game.StartUp(true) && (game.Engine().StepFrames(60), true);
    }
    // Returns whether the scene was ready in time. Pass false for a scene that is not a location,
    // such as the world map: it need not have location settings, and the wait for them is skipped.
    bool Enter(const std::string& scene, bool location = true) {
        // Through the game's loader, which makes the scene the current location.
        game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest(scene));
        const bool done = game.Engine().RunUntil(
            [&] {
                // The name is tested first, so the settings and save of the location being left
                // are not taken for those of the new one.
                if (platform::SceneManager::GetActiveScene().name != scene) return false;
                if (!location) return true;
                auto* saves = game::LocationSaveManager::Instance();
                return game::LocationSettings::Instance() && (!saves || saves->IsLoaded());
            },
            300);
        // A few more frames let the new scene's objects get through their first updates before a
        // test looks at them.
        game.Engine().StepFrames(3);
        return done;
    }
    gametest::BootedGame game;
    bool started = false;
};

TEST(ShippedMiniMap, EachLocationsMiniMapIsCompleteAndPlacesItsMarkers) {
    platform::testing::TemporaryFolder data;
    ShippedRun run(data.Path());
    ASSERT_TRUE(run.started);
    struct Case {
        const char* scene;
        // The expected turn of the map's frame in degrees, signed; the bunker floor is turned the
        // opposite way to the other two.
        float frame;
        bool creatures;
    } cases[] = {{"Level02", -45, true}, {"HomeLocation", -45, false}, {"bunker_01_floor1", 45, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // A failed entry ends the test here, because the later checks would read the map of the
        // wrong scene.
        ASSERT_TRUE(run.Enter(c.scene));
        game::MiniMap* map = game::MiniMap::Instance();
        ASSERT_NE(map, nullptr);
        EXPECT_FALSE(map->Inert());
        EXPECT_FLOAT_EQ(map->mapScale, 8.5f);
        EXPECT_FLOAT_EQ(map->markerScale, 8.5f);
        ASSERT_NE(map->GetMarkerGroup(), nullptr);
        ASSERT_NE(map->GetArrow(), nullptr);
        EXPECT_NE(map->player.Get(), nullptr);
        float turned = map->frame.Get()->GetTransform().LocalEulerAngles().z;
        // Angles are read back from 0 to 360, so a turn of -45 arrives as 315 and becomes 315 -
        // 360 = -45. A turn of 45 is left as it is.
        if (turned > 180) turned -= 360;
        EXPECT_NEAR(turned, c.frame, 1e-2);
        int placed = 0;
        for (game::MiniMapMarker* marker : platform::FindObjectsOfType<game::MiniMapMarker>()) {
            SCOPED_TRACE(marker->GetGameObject().Name());
            ASSERT_NE(marker->Icon(), nullptr);
            EXPECT_NE(marker->sprite, nullptr);
            // An icon's parent decides which layer it is in, so the parent must be the very layer
            // that the marker names.
            EXPECT_EQ(marker->Icon()->GetTransform().Parent(),
                      &map->GetMarkerGroup()->Layer(marker->layer)->GetTransform());
            ++placed;
        }
        if (c.creatures) {
            EXPECT_GT(map->SteppedMarkers(), 0u);
        }
        // The loop over markers would also pass if it found none. The count guards against that
        // for Level02, which must have more than 20.
        if (std::string(c.scene) == "Level02") {
            EXPECT_GT(placed, 20);
        }
    }
}

TEST(ShippedMapHelp, TheVendorsArrowSlidesTheMapThereInAboutASecond) {
    platform::testing::TemporaryFolder data;
    ShippedRun run(data.Path());
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.Enter("Locations", false));
    auto* help = platform::FindObjectOfType<game::MapHelpIndicators>();
    ASSERT_NE(help, nullptr);
    for (int i = 0; i < game::MapHelpIndicators::kAnchors; ++i) {
        SCOPED_TRACE(std::string(game::MapHelpIndicators::kAnchorNames[i]));
        // These are ASSERTs because the code below follows the pointers; a missing arrow would
        // otherwise crash the test instead of failing it.
        ASSERT_NE(help->Anchor(i), nullptr);
        ASSERT_NE(help->Arrow(i), nullptr);
        EXPECT_NE(help->Arrow(i)->GetComponent<platform::Button>(), nullptr);
    }
    platform::GameObject* content = help->mapContent.Get();
    ASSERT_NE(content, nullptr);
    platform::GameObject* vendor = help->vendor.Get();
    // Index 1 is the vendor's arrow, so this depends on the order of the anchors. The click is
    // raised on the button itself, with no pointer involved.
    help->Arrow(1)->GetComponent<platform::Button>()->onClick.Invoke();
    // 30 frames of 1/60 s make half a second, when the slide must still be going. The 40 after
    // them bring it to 70 frames, about 1.17 s, when it must have ended.
    run.game.Engine().StepFrames(30, 1.0f / 60);
    EXPECT_TRUE(help->Moving());
    run.game.Engine().StepFrames(40, 1.0f / 60);
    EXPECT_FALSE(help->Moving());
    const platform::Vector2 at = content->GetComponent<platform::RectTransform>()->AnchoredPosition();
    // The map moves against the vendor's position to bring it to the middle: a vendor at (300,
    // -120) needs the content at (-300, 120).
    EXPECT_NEAR(at.x, -vendor->GetTransform().LocalPosition().x, 1e-2);
    EXPECT_NEAR(at.y, -vendor->GetTransform().LocalPosition().y, 1e-2);
}

} // namespace
} // namespace locationstest
