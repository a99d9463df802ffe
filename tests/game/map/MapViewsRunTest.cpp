// The world map's views in the shipped "Locations" scene: a walk draws its
// line, countdown and indicator and names the destination; a tapped indicator
// scrolls the map; a run without energy opens the buy-energy popup and buying
// starts it; the indicators' edge rules; the wave views' geometry; the bar;
// and the popups' saved records across a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerEnergyController.h"
#include "game/map/locations/LocationsController.h"
#include "game/map/locations/LocationsModel.h"
#include "game/map/popups/BuyEnergyController.h"
#include "game/map/popups/BuyEnergyEvents.h"
#include "game/map/popups/NeighborAttackController.h"
#include "game/core/GameClock.h"
#include "game/map/waves/LocationWaveController.h"
#include "game/map/waves/WaveEvents.h"
#include "game/map/world/MapController.h"
#include "game/monetisation/shop/ShopController.h"
#include "tests/game/monetisation/RecordingShopView.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/TimerText.h"
#include "screens/hud/TripButton.h"
#include "screens/worldmap/BuyEnergyUIController.h"
#include "screens/worldmap/CurrentLocationView.h"
#include "screens/worldmap/EventPopupView.h"
#include "screens/worldmap/InterfaceUIController.h"
#include "screens/worldmap/LocationIndicatorUIController.h"
#include "screens/worldmap/LocationWaveUIController.h"
#include "screens/worldmap/LocationWaveView.h"
#include "screens/worldmap/LocationsIndicatorView.h"
#include "screens/worldmap/NeighborAttackUIController.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

using game::worldmap::LocationIndicatorUIController;
using game::worldmap::LocationWaveUIController;
using game::worldmap::LocationWaveView;
using game::worldmap::LocationsIndicatorView;
constexpr std::int64_t kSecond = 10'000'000;

platform::GameObject* Named(const std::string& name) { return platform::GameObject::Find(name); }

template <class T>
T* On(const std::string& name) {
    platform::GameObject* object = Named(name);
    return object ? object->GetComponent<T>() : nullptr;
}

class MapViewsRunTest : public ::testing::Test {
protected:
    // Boots, opens the world map the way the game does and waits for its views.
    void OpenMap() {
        game.emplace(data.Path());
        ASSERT_TRUE(game->StartUp(true));
        game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest("Locations"));
        game->Engine().RunUntil([] { return platform::FindObjectOfType<LocationWaveUIController>() != nullptr; }, 120);
        game->Engine().StepFrames(3);
        map = platform::FindObjectOfType<game::MapController>();
        ASSERT_NE(map, nullptr);
        manager = game::GameManager::Instance();
    }
    // These checks stand a camera of their own where one world unit is one
    // pixel of the 1920 x 1080 screen.
    platform::Camera& StandCamera() {
        // The rig's camera steps aside: the views read the one main camera.
        for (platform::Camera* shipped : platform::Camera::allCameras())
            if (shipped->CompareTag("MainCamera")) shipped->GetGameObject().SetTag("Untagged");
        auto& eye = platform::GameObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({0, 0, -10});
        auto& camera = eye.AddComponent<platform::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 540;
        return camera;
    }
    void Frames(int n) { game->Engine().StepFrames(n); }
    bool Visible(const char* name) {
        platform::GameObject* object = Named(name);
        return object && object->ActiveInHierarchy();
    }
    void Tap(const char* name) {
        auto* button = On<platform::Button>(name);
        ASSERT_NE(button, nullptr) << name;
        button->onClick.Invoke();
    }

    platform::testing::TemporaryFolder data;
    std::optional<BootedGame> game;
    game::MapController* map = nullptr;
    game::GameManager* manager = nullptr;
};

TEST_F(MapViewsRunTest, AWalkDrawsItsLineCountdownAndIndicatorAndATapScrollsTheMap) {
    OpenMap();
    auto* waves = platform::FindObjectOfType<LocationWaveUIController>();
    auto* label = platform::FindObjectOfType<game::worldmap::CurrentLocationView>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->caption->GetTerm(), "Location_Map_Popup/CurrentLocation_Label");
    EXPECT_EQ(label->locationName->GetTerm(), "Destinations_Name/HomeLocation");

    manager->Experience().SetLevel(8, true);  // the bunker opens at level 8
    On<game::hud::TripButton>("Trip_MilitaryBunker")->Go();
    Frames(2);
    LocationWaveView* view = waves->FindView("PlayerMove");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetGameObject().Name().rfind("PlayerWalkModelWave", 0), 0u) << view->GetGameObject().Name();
    auto* line = view->line.Get();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->PositionCount(), 2);
    const game::LocationsModel* locations = platform::FindObjectOfType<game::LocationsModel>();
    const platform::Vector2 bunker = locations->GetLocation("MilitaryBunker")->Position();
    const float length = std::sqrt(bunker.x * bunker.x + bunker.y * bunker.y);
    EXPECT_NEAR(line->GetPosition(0).x, bunker.x / length * 100, 0.01f) << "pulled 100 units off the home";
    EXPECT_NEAR(line->GetPosition(1).x, bunker.x - bunker.x / length * 100, 0.01f);
    EXPECT_TRUE(view->timer->Counting());
    EXPECT_GT(view->timer->Remaining().Ticks(), 0);
    EXPECT_EQ(label->caption->GetTerm(), "Location_Map_Popup/Destination_Label");
    EXPECT_EQ(label->locationName->GetTerm(), "Destinations_Name/MilitaryBunker");
    EXPECT_TRUE(game->log.Contains("[LocationWave] Drawing wave PlayerMove (PlayerWalk)"));

    // The trip's indicator rides the marker; its tap asks the map to scroll there.
    const std::int32_t id = waves->IndicatorOf("PlayerMove");
    ASSERT_NE(id, 0);
    auto* indicators = platform::FindObjectOfType<LocationIndicatorUIController>();
    LocationsIndicatorView* indicator = indicators->Find(id);
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->GetGameObject().Name(), "indicator_Stay");
    std::vector<platform::Vector2> focus;
    auto connection = map->FocusRequested.Connect([&](std::optional<platform::Vector2> at) {
        if (at) focus.push_back(*at);
    });
    indicator->button->onClick.Invoke();
    ASSERT_EQ(focus.size(), 1u);
    const platform::Vector3 marker = view->marker->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(focus[0].x, marker.x);
    EXPECT_FLOAT_EQ(focus[0].y, marker.y);

    // Arrival removes the line and its indicator and names the place again.
    manager->Bus()->Publish(game::EndWaveCommandEvent("PlayerMove"));
    Frames(2);
    EXPECT_EQ(waves->FindView("PlayerMove"), nullptr);
    EXPECT_EQ(indicators->Find(id), nullptr);
    EXPECT_EQ(label->caption->GetTerm(), "Location_Map_Popup/CurrentLocation_Label");
    EXPECT_EQ(label->locationName->GetTerm(), "Destinations_Name/MilitaryBunker");
    ExpectNoErrors(game->log);
}

TEST_F(MapViewsRunTest, ARunWithoutEnergyOpensThePopupAndBuyingStartsIt) {
    OpenMap();
    manager->Experience().SetLevel(8, true);  // the bunker opens at level 8
    manager->Energy().SetCurrentEnergy(10);
    manager->Currency().AddGold(500, "Test");
    auto* popup = platform::FindObjectOfType<game::worldmap::BuyEnergyUIController>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Visible("BuyEnergyPopup"));
    On<game::hud::TripButton>("Run_MilitaryBunker")->Go();
    Frames(1);
    EXPECT_TRUE(Visible("BuyEnergyPopup"));
    EXPECT_EQ(popup->amountText->GetText(), "+190");
    EXPECT_EQ(popup->priceText->GetText(), "95");
    EXPECT_EQ(popup->goldText->GetText(), "500");
    EXPECT_TRUE(popup->buyButton->Interactable());
    popup->buyButton->onClick.Invoke();
    Frames(2);
    EXPECT_FALSE(Visible("BuyEnergyPopup"));
    EXPECT_EQ(manager->Currency().Gold(), 405);
    EXPECT_EQ(map->CurrentLocation().MoveType, game::MoveType::Run);
    EXPECT_EQ(map->CurrentLocation().LocationsId, game::LocationsId("MilitaryBunker"));
    auto* waves = platform::FindObjectOfType<LocationWaveUIController>();
    ASSERT_NE(waves->FindView("PlayerMove"), nullptr);
    EXPECT_TRUE(game->log.Contains("[BuyEnergy] Resume the run to MilitaryBunker"));

    // Full now: the energy button offers +200 with the buy button off.
    Tap("MapEnergyButton");  // the "+" by the energy bar
    Frames(1);
    EXPECT_TRUE(Visible("BuyEnergyPopup"));
    EXPECT_EQ(popup->buyButton->Interactable(), manager->Energy().Energy() < 200);
    EXPECT_EQ(popup->amountText->GetText(), "+" + std::to_string(static_cast<int>(200 - manager->Energy().Energy())));
    popup->closeButton->onClick.Invoke();
    Frames(1);
    EXPECT_FALSE(Visible("BuyEnergyPopup"));
    ExpectNoErrors(game->log);
}

TEST_F(MapViewsRunTest, TheBarShowsGoldEnergyAndFuelAndItsGoldOpensTheCoinsShop) {
    OpenMap();
    manager->Energy().SetCurrentEnergy(37.9f);
    auto* bar = platform::FindObjectOfType<game::worldmap::InterfaceUIController>();
    ASSERT_NE(bar, nullptr);
    bar->Repaint();
    auto* energy = bar->energyView.Get();
    EXPECT_EQ(energy->text->GetText(), "37/200");
    EXPECT_NEAR(energy->fill->FillAmount(), 0.1895f, 1e-5f);
    EXPECT_FALSE(bar->fuelView->GetGameObject().ActiveSelf()) << "no vehicle, no fuel widget";
    energy->SetValue(5, 0);
    EXPECT_FLOAT_EQ(energy->fill->FillAmount(), 0) << "a bar of no maximum shows no fill";
    manager->Currency().AddGold(12, "Test");
    EXPECT_EQ(bar->coinsView->text->GetText(), "12");
    ASSERT_NE(game::ShopController::Instance(), nullptr);
    shoptest::BoundShopView window;
    bar->coinsView->button->onClick.Invoke();
    ASSERT_FALSE(window.calls.empty());
    EXPECT_EQ(window.calls.back(), "category Coins");
    ExpectNoErrors(game->log);
}

TEST_F(MapViewsRunTest, IndicatorsWaitAtTheEdgeAndHideAfterTheirTargetCameIn) {
    OpenMap();
    StandCamera();
    // A fresh controller over the shipped templates: its first id is 1.
    auto& holder = platform::GameObject::Create("TestIndicators");
    auto& indicators = holder.AddComponent<LocationIndicatorUIController>();
    auto target = [](const char* name, float x, float y) -> platform::GameObject& {
        auto& object = platform::GameObject::Create(name);
        object.GetTransform().SetPosition({x, y, 0});
        return object;
    };
    EXPECT_EQ(indicators.AddIndicator(target("Probe", 0, 0), game::IndicatorType::Stay), 1);
    indicators.RemoveIndicator(1);
    indicators.RemoveIndicator(99);  // not registered: nothing
    // The rectangle's right edge is 816 units right of the centre.
    struct Case {
        const char* name;
        float x;
        game::IndicatorType kind;
        const char* objectName;
        bool arrow;
    };
    const std::vector<Case> cases{{"Inside", 0, game::IndicatorType::Die, "indicator_Die", false},
                                  {"Near", 826, game::IndicatorType::Home, "indicator_Home", false},
                                  {"Far", 900, game::IndicatorType::Neighbor, "indicator_Neighbor", true}};
    std::vector<std::int32_t> ids;
    for (const Case& c : cases) ids.push_back(indicators.AddIndicator(target(c.name, c.x, 0), c.kind));
    EXPECT_EQ(ids, (std::vector<std::int32_t>{2, 3, 4})) << "ids are never reused";
    Frames(1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        LocationsIndicatorView* view = indicators.Find(ids[i]);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetGameObject().Name(), cases[i].objectName);
        EXPECT_TRUE(view->root->ActiveSelf());
        EXPECT_TRUE(view->content->ActiveSelf()) << "shown from the first frame";
        EXPECT_EQ(view->arrow->ActiveSelf(), cases[i].arrow) << "d^2 100 shows no arrow, 7056 does";
        EXPECT_NEAR(view->GetTransform().Position().x, cases[i].x == 0 ? 960 : 1776, 0.5f);
    }
    Frames(30 * 3 - 10);
    EXPECT_TRUE(indicators.Find(ids[0])->root->ActiveSelf()) << "under 3 s after the first frame";
    Frames(20);
    EXPECT_FALSE(indicators.Find(ids[0])->root->ActiveSelf()) << "3 s after the first frame";
    EXPECT_TRUE(indicators.Find(ids[2])->root->ActiveSelf()) << "off the rectangle stays shown";

    // A target that is gone hides its indicator and is read no more.
    platform::Destroy(*platform::GameObject::Find("Far"));
    Frames(2);
    EXPECT_FALSE(indicators.Find(ids[2])->root->ActiveSelf());
    ExpectNoErrors(game->log);
}

TEST_F(MapViewsRunTest, WaveViewsStartMidLineTurnTheirHeadAndReplaceAViewOfTheSameId) {
    OpenMap();
    StandCamera();
    auto* waves = platform::FindObjectOfType<LocationWaveUIController>();
    const std::int64_t now = game::GameClock::NowTicksStatic();
    game::WaveParameters trip{"TestTrip", {0, 0}, {1200, 0}, now, now + 100 * kSecond,
                              game::WaveKind::PlayerRun, game::IndicatorType::Stay, 0.5f};
    waves->OnWaveStarted(trip);
    LocationWaveView* view = waves->FindView("TestTrip");
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(view->marker->GetTransform().LocalPosition().x, 600, 0.5f) << "resumed half-way: mid-line";
    const std::int32_t firstIndicator = waves->IndicatorOf("TestTrip");
    ASSERT_NE(firstIndicator, 0);

    struct Case {
        platform::Vector2 end;
        float z;
    };
    for (const Case& c : std::vector<Case>{{{0, 0}, 90}, {{0, 500}, 90}, {{500, 0}, 0}, {{-500, 0}, 180}}) {
        SCOPED_TRACE(c.end.x + c.end.y);
        game::WaveParameters wave{"TestTrip", {0, 0}, c.end, now, now + 10 * kSecond,
                                  game::WaveKind::Raider, game::IndicatorType::RaiderWave, 0};
        waves->OnWaveStarted(wave);
        view = waves->FindView("TestTrip");
        ASSERT_NE(view, nullptr);
        const platform::Quaternion turned = view->head->GetTransform().Rotation();
        EXPECT_NEAR(std::abs(platform::Quaternion::Dot(turned, platform::Quaternion::Euler(30, 0, c.z))), 1.0f, 1e-4f);
    }
    EXPECT_NE(waves->IndicatorOf("TestTrip"), firstIndicator) << "the indicator was replaced too";
    Frames(1);
    EXPECT_EQ(platform::FindObjectsOfType<LocationWaveView>().size(),
              static_cast<std::size_t>(1 + (waves->FindView("PlayerMove") ? 1 : 0) +
                                       (waves->FindView("RaiderWave") ? 1 : 0) + (waves->FindView("ZombieWave") ? 1 : 0)))
        << "one view per wave id";
    game->log.Clear();
    // A kind without a template is logged and draws nothing.
    game::WaveParameters odd{"Odd", {0, 0}, {10, 0}, now, now + kSecond, static_cast<game::WaveKind>(9),
                             game::IndicatorType::Stay, 0};
    waves->OnWaveStarted(odd);
    EXPECT_EQ(waves->FindView("Odd"), nullptr);
    EXPECT_EQ(game->log.Errors().size(), 2u);
}

}  // namespace
}  // namespace gametest
