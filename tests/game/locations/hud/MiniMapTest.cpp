// The mini-map on a HUD built in code: icon placement from the first
// registration's origin, icon sizes, quest tints asked early, icon turns by
// layer and location kind, the arrow and content turns, moving markers, the
// bad scene values that must stay inert, and the order of death at unload.
#include <gtest/gtest.h>

#include "game/locations/hud/MiniMapMarker.h"
#include "game/locations/hud/minimap/MiniMap.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Image.h"
#include "tests/game/locations/hud/MiniMapFixture.h"

namespace locationstest {
namespace {

using game::MiniMapLayer;

class MiniMapTest : public MiniMapWorld {};

TEST_F(MiniMapTest, IconsArePlacedFromTheFirstRegistrationsPlayerPosition) {
    EnterLocation("Level02");
    Player({2, 0, 3});
    game::MiniMap& map = BuildMap();
    auto& first = Mark("Box", {4, 1, 3});
    // The first marker starts in this frame, which fixes the origin at the player's place, (2, 0,
    // 3).
    Step();
    // The player walks away before the second marker starts: the origin stays.
    player.GetTransform().SetPosition({10, 0, 10});
    auto& second = Mark("Door", {2, 5, 5});
    auto& third = Mark("Wall", {-1, 0, 0});
    Step();
    EXPECT_EQ(map.Origin(), (platform::Vector3{2, 0, 3}));
    // An icon lies at the object's x and z less the origin's, times the marker scale of 10; height
    // plays no part. Door at (2, 5, 5) gives (0, 2) and so (0, 20), and Wall at (-1, 0, 0) gives
    // (-3, -3) and so (-30, -30). Measured from the player's new place, Door would be at (-80,
    // -50).
    struct Case {
        game::MiniMapMarker* marker;
        platform::Vector2 icon;
    } cases[] = {{&first, {20, 0}}, {&second, {0, 20}}, {&third, {-30, -30}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker->GetGameObject().Name());
        EXPECT_NEAR(c.marker->IconPosition().x, c.icon.x, 1e-4);
        EXPECT_NEAR(c.marker->IconPosition().y, c.icon.y, 1e-4);
        EXPECT_EQ(c.marker->Icon()->GetColor(), (platform::Color{1, 1, 1, 1}));
        EXPECT_EQ(c.marker->Icon()->GetGameObject().Name(), "Marker" + c.marker->GetGameObject().Name());
        // The icons are pictures only and must not catch pointer input meant for what lies under
        // them.
        EXPECT_FALSE(c.marker->Icon()->raycastTarget);
    }
}

TEST_F(MiniMapTest, IconSizeIsTheWidthAndHeightEnlargedBySizePercent) {
    EnterLocation("Level02");
    Player({});
    BuildMap();
    // The percentage is added to the size: 6.5 with 80 is 6.5 * 1.8 = 11.7. A height of 0 makes
    // the icon square, 5 by 2 keeps its shape as 9 by 3.6, and 0 percent leaves 10 as it is.
    struct Case {
        float width, height, percent;
        platform::Vector2 size;
    } cases[] = {{6.5f, 0, 80, {11.7f, 11.7f}}, {5, 2, 80, {9, 3.6f}}, {10, 0, 0, {10, 10}}};
    std::vector<game::MiniMapMarker*> markers;
    for (const Case& c : cases) {
        auto& marker = Mark("Marked", {});
        // The sizes are set before the frame that makes the icons. The markers share a name and a
        // place, so a failure is told apart by its index.
        marker.width = c.width;
        marker.height = c.height;
        marker.sizePercent = c.percent;
        markers.push_back(&marker);
    }
    Step();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        auto* rect = markers[i]->Icon()->GetComponent<platform::RectTransform>();
        EXPECT_NEAR(rect->SizeDelta().x, cases[i].size.x, 1e-4);
        EXPECT_NEAR(rect->SizeDelta().y, cases[i].size.y, 1e-4);
    }
}

TEST_F(MiniMapTest, AQuestTintAskedBeforeTheIconExistsColoursItWhenMade) {
    EnterLocation("Level02");
    Player({});
    BuildMap();
    auto& early = Mark("Quest", {1, 0, 1});
    // There is no icon yet, so the colour is only remembered. The frame below makes the icon and
    // applies it.
    early.SetQuestColor();
    EXPECT_TRUE(early.QuestTintPending());
    auto& late = Mark("Later", {2, 0, 2});
    Step();
    EXPECT_EQ(early.Icon()->GetColor(), game::MiniMapMarker::kQuestColor);
    EXPECT_EQ(late.Icon()->GetColor(), (platform::Color{1, 1, 1, 1}));
    // With the icon already there the tint applies at once, without another frame.
    late.SetQuestColor();
    EXPECT_EQ(late.Icon()->GetColor(), game::MiniMapMarker::kQuestColor);
    // Hide and show reach the icon; a disabled marker hides it.
    late.Hide();
    EXPECT_FALSE(late.Icon()->GetGameObject().ActiveSelf());
    late.Show();
    EXPECT_TRUE(late.Icon()->GetGameObject().ActiveSelf());
    // Disabling the marker hides its icon within the call, as no frame is stepped before the
    // check.
    late.SetEnabled(false);
    EXPECT_FALSE(late.Icon()->GetGameObject().ActiveSelf());
}

TEST_F(MiniMapTest, BunkerFloorsAreKnownByName) {
    // A common prefix does not decide it: bunker_01 is no bunker here while bunker_01_floor1 is,
    // and Graveyard counts as one though nothing in its name says so.
    struct Case {
        const char* location;
        bool bunker;
    } cases[] = {{"bunker_01_floor1", true}, {"CKS_floor1", true},       {"bunker_03_floor1", true},
                 {"bunker_03_floor2", true}, {"bunker_03_floor3", true}, {"bunker_02_floor1", true},
                 {"bunker_tutorial", true},  {"Graveyard", true},        {"Level02", false},
                 {"HomeLocation", false},    {"bunker_01", false},       {"", false}};
    for (const Case& c : cases) EXPECT_EQ(game::MiniMap::IsBunkerName(c.location), c.bunker) << c.location;
}

TEST_F(MiniMapTest, IconsTurnByLayerAndLocationKind) {
    // The frame is turned -45 outside a bunker and 45 inside. The door row outside is -45 - 30 =
    // -75, and in a bunker it has a further half turn, -255. A wall facing its own heading takes
    // the frame's angle less its yaw less 180. The extraQuarterTurn flag adds 45 degrees, which
    // brings the exit row from -45 to 0.
    struct Case {
        const char* location;
        MiniMapLayer layer;
        float yaw;
        bool faceOwnHeading, extraQuarterTurn;
        float angle;
        float frame;
    } cases[] = {
        // Loot outside a bunker keeps its icon unturned, whatever its heading.
        {"Level02", MiniMapLayer::loot, 70, false, false, 0, -45},
        {"bunker_01_floor1", MiniMapLayer::loot, 70, false, false, -45, 45},
        {"Level02", MiniMapLayer::door, 30, false, false, -75, -45},
        {"bunker_01_floor1", MiniMapLayer::door, 30, false, false, -255, 45},
        {"Level02", MiniMapLayer::wall, 30, true, false, -45 - 30 - 180, -45},
        {"bunker_01_floor1", MiniMapLayer::wall, 30, true, true, 45 - 30 - 180 + 45, 45},
        {"Level02", MiniMapLayer::exit, 0, false, true, 0, -45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.location) + " " + game::MiniMapLayerName(c.layer));
        // Each case with a map of its own: a map reads the location once.
        EnterLocation(c.location);
        Player({});
        game::MiniMap& map = BuildMap();
        auto& marker = Mark("Turned", {3, 0, 3}, c.layer, c.yaw);
        marker.faceOwnHeading = c.faceOwnHeading;
        marker.extraQuarterTurn = c.extraQuarterTurn;
        Step();
        // Both sides are wrapped, since the same direction can be written in several ways: -255
        // and 105 are equal here.
        EXPECT_NEAR(Wrapped(marker.IconAngle()), Wrapped(c.angle), 1e-2);
        EXPECT_NEAR(Wrapped(map.frame.Get()->GetTransform().LocalEulerAngles().z), Wrapped(c.frame), 1e-2);
        // The old map and marker are removed and a frame is run, so the next case builds its map
        // with this one gone.
        platform::Destroy(map.GetGameObject());
        platform::Destroy(marker.GetGameObject());
        Step();
    }
}

TEST_F(MiniMapTest, TheArrowShowsTheHeadingOrStaysUpWhileTheContentTurns) {
    EnterLocation("Level02");
    Player({});
    player.GetTransform().SetRotation(platform::Quaternion::Euler(0, 60, 0));
    game::MiniMap& fixed = BuildMap();
    Step();
    // The arrow is outside the frame, so its world angle holds both the -45 and the player's 60,
    // together -105 or 255. The content is inside the frame and is read by its local angle, which
    // leaves the frame's own turn out.
    EXPECT_NEAR(Wrapped(fixed.GetArrow()->GetTransform().EulerAngles().z), Wrapped(-45 - 60), 1e-2);
    EXPECT_NEAR(Wrapped(fixed.content.Get()->GetTransform().LocalEulerAngles().z), 0, 1e-2);
    platform::Destroy(fixed.GetGameObject());
    Step();

    // The roles change over for a map that turns with the player: the heading of 60 goes to the
    // content and the arrow stays at 0.
    game::MiniMap& turning = BuildMap({}, true);
    Step();
    EXPECT_NEAR(Wrapped(turning.GetArrow()->GetTransform().EulerAngles().z), 0, 1e-2);
    EXPECT_NEAR(Wrapped(turning.content.Get()->GetTransform().LocalEulerAngles().z), 60, 1e-2);
}

TEST_F(MiniMapTest, ContentMovesWithThePlayerAndMovingMarkersFollowTheirObjects) {
    EnterLocation("Level02");
    Player({1, 0, 1});
    game::MiniMap& map = BuildMap({}, false, 8.5f);
    auto& walker = Mark("Walker", {3, 0, 1}, MiniMapLayer::zombie);
    walker.moves = true;
    walker.rotates = true;
    auto& box = Mark("Box", {0, 0, 0}, MiniMapLayer::loot);
    // The first frame makes the icons and the second steps those that move, so the count below is
    // taken when both markers are settled.
    Step();
    Step();
    EXPECT_EQ(map.SteppedMarkers(), 1u);  // the box stands still and is left alone
    // The later checks measure the change from this position, so they do not depend on where the
    // icon began.
    const platform::Vector2 start = walker.IconPosition();
    walker.GetTransform().SetPosition({4, 0, 3});
    walker.GetTransform().SetRotation(platform::Quaternion::Euler(0, 90, 0));
    player.GetTransform().SetPosition({2, 0, -1});
    Step();
    // The walker goes from (3, 1) to (4, 3) on the ground, one unit in x and two in z, which is
    // 8.5 and 17 on the map.
    EXPECT_NEAR(walker.IconPosition().x - start.x, 8.5f, 1e-3);
    EXPECT_NEAR(walker.IconPosition().y - start.y, 17.0f, 1e-3);
    // The walker's icon angle is -225 at yaw 0, so a yaw of 90 gives -315, the same direction as
    // 45.
    EXPECT_NEAR(Wrapped(walker.IconAngle()), Wrapped(-225 - 90), 1e-2);
    const platform::Vector2 content = map.content.Get()->AnchoredPosition();
    // The content moves against the player. From (1, 1) to (2, -1) is 1 and -2, so the content
    // goes to -8.5 and 17.
    EXPECT_NEAR(content.x, -8.5f, 1e-3);
    EXPECT_NEAR(content.y, 17.0f, 1e-3);
    // With equal scales an icon stays over its object relative to the player.
    const platform::Vector2 drawn{walker.IconPosition().x + content.x, walker.IconPosition().y + content.y};
    // The icon began at (3 - 1) * 8.5 = 17 and moved to 25.5. With the content at -8.5 it is drawn
    // at 17, which is the walker's two units from the player.
    EXPECT_NEAR(drawn.x, (4 - 2) * 8.5f, 1e-3);
    EXPECT_NEAR(drawn.y, (3 + 1) * 8.5f, 1e-3);
    // The box keeps its place from the origin, (0 - 1) * 8.5, although the player has moved since:
    // only the content carries that movement.
    EXPECT_NEAR(box.IconPosition().x, -8.5f, 1e-3);
}

TEST_F(MiniMapTest, APlayerPutInPlaceOfTheFirstIsFollowedFromWhereItStands) {
    EnterLocation("Level02");
    Player({1, 0, 1});
    game::MiniMap& map = BuildMap({}, false, 8.5f);
    Step();
    // This destroys the fixture's own player object, so the test must not use that member again.
    // The frame after it runs with no player at all.
    platform::Destroy(player);
    Step();
    platform::GameObject& second = platform::GameObject::Create("Player(Clone)");
    second.SetTag("Player");
    second.GetTransform().SetPosition({5, 0, 5});
    Step();
    EXPECT_EQ(map.player.Get(), &second.GetTransform());
    // The new player stands four units from the old one on both axes, which would be a jump of 34.
    // It is followed from its own place, so only its next step of one unit moves the content, by
    // -8.5.
    EXPECT_NEAR(map.content.Get()->AnchoredPosition().x, 0, 1e-4);  // no jump to the new one
    second.GetTransform().SetPosition({6, 0, 5});
    Step();
    EXPECT_NEAR(map.content.Get()->AnchoredPosition().x, -8.5f, 1e-4);
}

TEST_F(MiniMapTest, BadSceneValuesAreLoggedAndLeaveTheMapInert) {
    EnterLocation("Level02");
    Player({});
    // The errors of all three maps built below are announced here at the start, and the log checks
    // further down then tell which stage has produced its message.
    ExpectError("InnerMap component is missing from children");
    ExpectError("MapArrow component is missing from children");
    ExpectError("MerkerGroup component is missing. It must be a child of InnerMap");
    ExpectError("The mini-map has no rectangle for layer wall of the marker on Fence");
    ExpectError(" Please, specify the marker sprite. Name = Nameless");

    MiniMapParts noWalls;
    noWalls.missingLayers = {MiniMapLayer::wall};
    game::MiniMap& partial = BuildMap(noWalls);
    auto& fence = Mark("Fence", {1, 0, 1}, MiniMapLayer::wall);
    auto& nameless = Mark("Nameless", {1, 0, 1});
    // Mark() has already loaded a picture, so it is taken away again before the frame that makes
    // the icon.
    nameless.sprite = nullptr;
    Step();
    EXPECT_EQ(fence.Icon(), nullptr);
    EXPECT_TRUE(log.Contains("The mini-map has no rectangle for layer wall of the marker on Fence"));
    ASSERT_NE(nameless.Icon(), nullptr);  // still made, with no picture
    EXPECT_EQ(nameless.Icon()->sprite, nullptr);
    // The fence has no icon, as its layer has no rectangle, so tinting and hiding must do nothing
    // rather than reach for one.
    fence.SetQuestColor();
    fence.Hide();
    platform::Destroy(partial.GetGameObject());
    Step();

    MiniMapParts bare;
    bare.innerMap = false;
    bare.arrow = false;
    game::MiniMap& empty = BuildMap(bare);
    auto& lost = Mark("Lost", {1, 0, 1});
    // Several frames are run to show that a marker on a map without an inner map does not get an
    // icon later either.
    Step(3);
    EXPECT_EQ(empty.GetInnerMap(), nullptr);
    EXPECT_EQ(lost.Icon(), nullptr);
    EXPECT_TRUE(log.Contains("InnerMap component is missing from children"));
    EXPECT_TRUE(log.Contains("MapArrow component is missing from children"));
    platform::Destroy(empty.GetGameObject());
    Step();
    MiniMapParts noGroup;
    // The inner map is present this time, so the missing group is reported for itself. No marker
    // is added, which shows that the map alone raises the error.
    noGroup.group = false;
    BuildMap(noGroup);
    Step();
    EXPECT_TRUE(log.Contains("MerkerGroup component is missing. It must be a child of InnerMap"));
}

TEST_F(MiniMapTest, WithoutAMiniMapOrAGameManagerTheMarkersAndMapStayQuiet) {
    // No game manager: the map is inert and logs nothing.
    Player({});
    // EnterLocation is not called in this test, which is what leaves the world without a game
    // manager.
    game::MiniMap& inert = BuildMap();
    EXPECT_TRUE(inert.Inert());
    platform::Destroy(inert.GetGameObject());
    Step();
    auto& alone = Mark("Alone", {});
    // The object is taken now because the marker removes itself when there is no map. After the
    // frames below alone must not be used, while the object lives on without the component.
    platform::GameObject& object = alone.GetGameObject();
    Step(2);
    EXPECT_EQ(object.GetComponent<game::MiniMapMarker>(), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MiniMapTest, MarkersAndTheMapDieInAnyOrder) {
    // SameFrame leaves no frame between destroying the map and moving the walker, while MapFirst
    // lets the map go completely before that.
    enum class Order { MapFirst, MarkersFirst, SameFrame };
    for (Order order : {Order::MapFirst, Order::MarkersFirst, Order::SameFrame}) {
        SCOPED_TRACE(static_cast<int>(order));
        EnterLocation("Level02");
        Player({});
        game::MiniMap& map = BuildMap();
        auto& walker = Mark("Walker", {1, 0, 1}, MiniMapLayer::zombie);
        walker.moves = true;
        auto& box = Mark("Box", {2, 0, 2}, MiniMapLayer::loot);
        Step();
        platform::GameObject& walkerObject = walker.GetGameObject();
        platform::GameObject& boxObject = box.GetGameObject();
        if (order == Order::MarkersFirst) {
            platform::Destroy(walkerObject);
            Step();
            // The walker was the only moving marker, so the count falls to 0 once it has left the
            // map. The box is alive but is never stepped.
            EXPECT_EQ(map.SteppedMarkers(), 0u);
            platform::Destroy(map.GetGameObject());
            platform::Destroy(boxObject);
        } else {
            platform::Destroy(map.GetGameObject());
            if (order == Order::MapFirst) Step();
            // The walker is moved so that there is a change to pass on at a time when its map is
            // gone or about to go.
            walkerObject.GetTransform().SetPosition({5, 0, 5});
            Step();
            // A frame has run since the map was destroyed in both orders that come here, so these
            // calls meet a marker whose map no longer exists.
            box.Hide();
            box.SetQuestColor();
            platform::Destroy(walkerObject);
            platform::Destroy(boxObject);
        }
        Step(2);
        // The instance must be empty after every order, or the map of the next round would find
        // its place taken.
        EXPECT_EQ(game::MiniMap::Instance(), nullptr);
    }
}

} // namespace
} // namespace locationstest
