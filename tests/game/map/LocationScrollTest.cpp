// The shipped world map's opening and scrolling: the card panel announces the
// location the player stands in (and the story activation gives a story site
// its lifetime), the scroll panel opens the map on the current location,
// scrolls towards a focus request and carries the camera rig along, drags
// that start on a card move the map, and a scroll panel destroyed while the
// map still runs is no longer reached.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/map/locations/LocationEvents.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Errors.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "screens/worldmap/locations/LocationMap2DView.h"
#include "screens/worldmap/locations/LocationMap3DView.h"
#include "screens/worldmap/locations/LocationScrollUIController.h"
#include "tests/game/map/LocationViewsWorld.h"
#include "ui/pointer/ScrollViewCanvasBinder.h"

namespace gametest {
namespace {

using game::worldmap::LocationScrollUIController;

class OpenSceneWatcher : public platform::Object {
    HF_TYPE_BODY(OpenSceneWatcher)
public:
    std::vector<game::OpenSceneLocationEvent> heard;
    void OnOpen(const game::OpenSceneLocationEvent& e) { heard.push_back(e); }
};
HF_TYPE(OpenSceneWatcher, "Tests.Game.Map.OpenSceneWatcher", HF_BASES(platform::Object))

class LocationScrollTest : public LocationViewsWorld {
protected:
    void SetUp() override {
        game.emplace(data.Path());
        ASSERT_TRUE(game->StartUp(true));
        game::GameManager::Instance()->Bus()->Subscribe<game::OpenSceneLocationEvent>(&watcher,
                                                                                      &OpenSceneWatcher::OnOpen);
        ShowMap();
        scroll = platform::FindObjectOfType<LocationScrollUIController>();
        ASSERT_NE(scroll, nullptr);
        ASSERT_TRUE(scroll->ScrollView() && scroll->mapContent.Get() && scroll->cameraRig.Get());
    }
    void TearDown() override {
        if (game::GameManager* manager = game::GameManager::Instance())
            manager->Bus()->Unsubscribe<game::OpenSceneLocationEvent>(&watcher, &OpenSceneWatcher::OnOpen);
    }
    platform::Vector3 Content() const { return scroll->mapContent->LocalPosition(); }
    platform::Vector3 Rig() const { return scroll->cameraRig->Position(); }

    OpenSceneWatcher watcher;
    LocationScrollUIController* scroll = nullptr;
};

TEST_F(LocationScrollTest, OpeningTheMapAnnouncesTheEnterableLocationAndStartsTheStorySite) {
    // A fresh game stands at home, which has no lifetime: nothing to announce.
    ASSERT_EQ(watcher.heard.size(), 1u);
    EXPECT_FALSE(watcher.heard[0].Id.has_value());
    EXPECT_FALSE(watcher.heard[0].IsEnter);
    EXPECT_GT(Location("LostConvoy").ExpireTime(), 0) << "the story activation rolled the quest site's lifetime";

    struct Row {
        const char* name;
        std::vector<const char*> enterable;
        std::optional<std::string> announced;
        bool fails;
    };
    const Row rows[] = {
        {"none", {}, std::nullopt, false},
        {"the timber yard", {"TimberYard"}, "TimberYard", false},
        {"two at once", {"TimberYard", "OldMill"}, std::nullopt, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const auto& location : locations->Locations()) location->SetIsCanEnter(false);
        for (const char* id : row.enterable) {
            Location(id).SetIsCanEnter(true);
            Location(id).Record().ExpireTime = 1;
        }
        watcher.heard.clear();
        if (row.fails) {
            EXPECT_THROW(locations->AnnounceEnterableLocation(), platform::InvalidOperationError);
            EXPECT_TRUE(watcher.heard.empty());
            continue;
        }
        locations->AnnounceEnterableLocation();
        ASSERT_EQ(watcher.heard.size(), 1u);
        EXPECT_EQ(watcher.heard[0].Id, row.announced);
        EXPECT_FALSE(watcher.heard[0].IsEnter);
    }
}

TEST_F(LocationScrollTest, AFocusRequestScrollsTheMapAndTheCameraRigFollows) {
    // Home is at the map's centre and the view offset is zero: the map opens unmoved.
    EXPECT_FLOAT_EQ(Content().x, -map->CurrentPosition().x + scroll->viewOffset.x);
    EXPECT_FLOAT_EQ(Content().y, -map->CurrentPosition().y + scroll->viewOffset.y);
    const platform::Vector3 rigBefore = Rig();

    const platform::Vector2 mill = Location("OldMill").Position();
    map->FocusOnPosition(mill);
    ASSERT_TRUE(scroll->LastFocusTarget().has_value());
    const platform::Vector2 velocity = scroll->ScrollView()->Velocity();
    EXPECT_FLOAT_EQ(velocity.x, -(Content().x + mill.x) * LocationScrollUIController::kSpeedFactor);
    EXPECT_FLOAT_EQ(velocity.y, -(Content().y + mill.y) * LocationScrollUIController::kSpeedFactor);
    map->FocusOnPosition(std::nullopt);
    EXPECT_FLOAT_EQ(scroll->ScrollView()->Velocity().x, velocity.x) << "a request without a place changes nothing";

    Frames(30);
    // The content slides against the mill; the rig moves towards the mill's model.
    EXPECT_LT(Content().x, 0);
    EXPECT_GT(Content().y, 0);
    const platform::Vector3 model = ui->ModelView("OldMill")->GetTransform().Position();
    const auto flat = [](platform::Vector3 a, platform::Vector3 b) {
        return (a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z);
    };
    EXPECT_LT(flat(Rig(), model), flat(rigBefore, model));
}

TEST_F(LocationScrollTest, ADragOnACardMovesTheMap) {
    game::worldmap::LocationMap2DView* card = ui->Card("OldMill");
    ASSERT_NE(card, nullptr);
    auto* binder = card->GetGameObject().GetComponent<game::pointer::ScrollViewCanvasBinder>();
    ASSERT_NE(binder, nullptr);
    EXPECT_EQ(binder->scrollView.Get(), scroll->ScrollView());
    const platform::Vector3 rigBefore = Rig();
    platform::PointerEventData drag;
    drag.position = drag.pressPosition = {900, 500};
    binder->OnBeginDrag(drag);
    binder->OnDrag(drag);
    drag.position = {1100, 500};
    binder->OnDrag(drag);
    Frames(1);
    EXPECT_GT(Content().x, 0) << "the content follows the pointer";
    EXPECT_LT(Rig().x, rigBefore.x) << "the camera goes the other way";
    binder->OnEndDrag(drag);
}

// The map controller keeps only a weak delegate to the panel.
TEST_F(LocationScrollTest, ADestroyedScrollPanelIsNoLongerReached) {
    platform::DestroyImmediate(scroll->GetGameObject());
    map->FocusOnPosition(Location("OldMill").Position());
    Frames(3);
    EXPECT_EQ(platform::FindObjectOfType<LocationScrollUIController>(), nullptr);
}

}  // namespace
}  // namespace gametest
