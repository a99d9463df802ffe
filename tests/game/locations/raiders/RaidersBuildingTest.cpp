// The raiders' building of the raid location as shipped: the draw of its
// layout and the keys it is kept under, the same building on a revisit, the
// roofs a wall carries, the big boxes' variants, the walls' strikes with the
// raid flag, the missing-tool warning and its count, and the faults the
// builder logs (a stored number outside the table, a layout that is missing).
// Beside them the pieces it builds with: container variants and the sinking
// body.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/actors/base/FallingObject.h"
#include "game/core/events/GameEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/locations/interactables/InteractableObject.h"
#include "game/locations/raiders/GeneratorSelection.h"
#include "game/locations/raiders/RaidFlag.h"
#include "game/locations/raiders/TriggerMessage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Random.h"
#include "tests/game/locations/raiders/RaidersHouseVisit.h"

namespace {

using game::NeighborLocationFromRaiders;
using gametest::RaidersHouseVisit;

// Most tests store a building number, enter the house and compare what the builder made with that
// number's layout; others let it draw. The number lives in PrefsStore under two keys, one for the
// current building and one for the previous, and a stored number that is in the table makes the
// visit a later build, not a first one. Walls are found by an id made of the building's number and
// the wall's index, such as Raiders39_Wall0. This listener collects the messages sent on the
// interactables' bus, in order.
class MessageLog : public platform::Object {
    HF_TYPE_BODY(MessageLog)
public:
    std::vector<std::string> messages;
    void On(const game::MessageEvent& event) { messages.push_back(event.Message); }
};
HF_TYPE(MessageLog, "Tests.Raid.MessageLog", HF_BASES(platform::Object))

// The scene entered with a chosen building stored (-1: none).
bool EnterWith(RaidersHouseVisit& visit, std::int32_t number) {
    // Must be stored before Enter, since the builder picks its building while the scene comes up.
    // 39 is used as it is; 36 is not in the table and is drawn again.
    game::PrefsStore::SetInt(NeighborLocationFromRaiders::kBuildingNumberKey, number);
    return visit.Enter();
}

TEST(RaidersBuildingTest, TheFirstVisitDrawsAndKeepsTheBuildingTheNextBuildsTheSame) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    NeighborLocationFromRaiders* builder = RaidersHouseVisit::Builder();
    ASSERT_NE(builder, nullptr);
    EXPECT_TRUE(builder->FirstTime());
    const std::int32_t drawn = builder->BuildingNumber();
    EXPECT_TRUE(NeighborLocationFromRaiders::InTable(drawn));
    // The fallback of -1 is no building, so a key that was not written fails here. Both keys get
    // the drawn number: one rebuilds the same house, the other keeps the next draw from repeating
    // it.
    EXPECT_EQ(game::PrefsStore::GetInt(NeighborLocationFromRaiders::kBuildingNumberKey, -1), drawn);
    EXPECT_EQ(game::PrefsStore::GetInt(NeighborLocationFromRaiders::kPreviousNumberKey, -1), drawn);
    // Gathered as a set, so two walls with the same id would count once and miss the layout's own
    // count below.
    std::set<std::string> walls;
    for (game::AnothersWallObject* wall : RaidersHouseVisit::Walls()) walls.insert(wall->uniqueId);
    // The building is drawn at random here, so only bounds that suit any layout can be asked for.
    EXPECT_GE(walls.size(), 4u);
    EXPECT_LE(walls.size(), 12u);
    EXPECT_EQ(walls.size(), builder->GetLocation().Walls.size());
    EXPECT_EQ(visit.Logged(), std::vector<std::string>{});

    ASSERT_TRUE(visit.Revisit());
    // Fetched again, as the revisit brings its own builder.
    builder = RaidersHouseVisit::Builder();
    EXPECT_FALSE(builder->FirstTime());
    EXPECT_EQ(builder->BuildingNumber(), drawn);
    std::set<std::string> again;
    for (game::AnothersWallObject* wall : RaidersHouseVisit::Walls()) again.insert(wall->uniqueId);
    // The same ids, not merely as many walls.
    EXPECT_EQ(again, walls);
}

TEST(RaidersBuildingTest, TheDrawNeverRepeatsThePreviousBuilding) {
    RaidersHouseVisit visit;
    // blocks is true when previous is a number of the table, the one case in which it takes a
    // choice away.
    struct Case {
        std::int32_t previous;
        bool blocks;
    };
    const Case cases[] = {{12, true}, {39, true}, {36, false}, {-1, false}};
    // A fixed seed makes the draws the same in each run, so the counts below do not fail by
    // chance.
    platform::Random::InitState(87);
    for (const Case& c : cases) {
        std::set<std::int32_t> seen;
        for (int i = 0; i < 300; ++i) {
            // Set again before each draw, because the draw stores its own pick under this key;
            // otherwise only the first would be tested against c.previous.
            game::PrefsStore::SetInt(NeighborLocationFromRaiders::kPreviousNumberKey, c.previous);
            const std::int32_t pick = NeighborLocationFromRaiders::DrawBuildingNumber();
            EXPECT_TRUE(NeighborLocationFromRaiders::InTable(pick));
            EXPECT_EQ(game::PrefsStore::GetInt(NeighborLocationFromRaiders::kPreviousNumberKey), pick);
            seen.insert(pick);
        }
        EXPECT_EQ(seen.count(c.previous), 0u) << c.previous;
        // The table has 29 numbers. After 12 or 39 there are 28 left; 36 and -1 are not in it and
        // leave all 29. With 300 draws each number is due about ten times, so every one that can
        // come up is expected to.
        EXPECT_EQ(seen.size(), c.blocks ? 28u : 29u) << c.previous;
    }
}

TEST(RaidersBuildingTest, AWallCarryingRoofsTwoAndFiveHidesBothWhenItFalls) {
    RaidersHouseVisit visit;
    // Building 39 has a wall that carries two roof groups, which a wall with one roof would not
    // test.
    ASSERT_TRUE(EnterWith(visit, 39));
    NeighborLocationFromRaiders* builder = RaidersHouseVisit::Builder();
    ASSERT_EQ(builder->BuildingNumber(), 39);
    platform::GameObject* roof2 = builder->RoofGroup(2);
    platform::GameObject* roof5 = builder->RoofGroup(5);
    ASSERT_NE(roof2, nullptr);
    ASSERT_NE(roof5, nullptr);
    EXPECT_EQ(roof2->Name(), "Roof2");
    EXPECT_GT(roof2->GetTransform().ChildCount(), 0);
    // The roof hangs under no parent, so it does not vanish along with the wall's objects; it has
    // to be hidden by name of its group.
    EXPECT_TRUE(roof2->GetTransform().Parent() == nullptr);
    game::AnothersWallObject* wall = RaidersHouseVisit::Wall("Raiders39_Wall0");
    ASSERT_NE(wall, nullptr);
    RaidersHouseVisit::Wreck(*wall);
    EXPECT_FALSE(roof2->ActiveSelf());
    EXPECT_FALSE(roof5->ActiveSelf());
    // The wall's object is still there to be asked; what goes is its model.
    EXPECT_FALSE(wall->model.Get()->ActiveSelf());
}

TEST(RaidersBuildingTest, FiveBigBoxesTakeVariantsOneToFourThenOneAgain) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(EnterWith(visit, 38));
    std::vector<std::int32_t> fixed;
    std::vector<std::int32_t> chosen;
    // Both lists are filled in the order the lookup gives, and the comparison below relies on that
    // being the order of building.
    for (game::GeneratorSelection* box : platform::FindObjectsOfType<game::GeneratorSelection>()) {
        fixed.push_back(box->fixedVariant);
        chosen.push_back(box->ChosenIndex());
    }
    // Stored before the visit: not a first build, so the plain crate stands.
    EXPECT_EQ(fixed, (std::vector<std::int32_t>{1, 2, 3, 4, 1}));
    // fixedVariant is set on all five boxes, yet each shows index 0: the variants come into play
    // on a first build.
    EXPECT_EQ(chosen, (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(RaidersHouseVisit::Walls().size(), 12u);
}

TEST(RaidersBuildingTest, StrikesWreckAWallMakeNoiseAndBeginTheRaidOnce) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(EnterWith(visit, 10));
    game::AnothersWallObject* wall = RaidersHouseVisit::Wall("Raiders10_Wall0");
    ASSERT_NE(wall, nullptr);
    // The key is absent, not 0, until the first strike writes 1.
    EXPECT_FALSE(game::PrefsStore::HasKey(game::RaidFlag::Key()));
    wall->Interact();
    EXPECT_EQ(game::PrefsStore::GetInt(game::RaidFlag::Key()), 1);
    // The second strike leaves the flag as it is.
    game::PrefsStore::SetInt(game::RaidFlag::Key(), 7);
    wall->Interact();
    // 7 is a mark that a strike would not write. Had the second one set the flag again, it would
    // read 1.
    EXPECT_EQ(game::PrefsStore::GetInt(game::RaidFlag::Key()), 7);
    EXPECT_FALSE(wall->IsDestroyed());
    // The third strike is the one that wrecks the wall; after two it still stood.
    wall->Interact();
    EXPECT_TRUE(wall->IsDestroyed());
    EXPECT_FALSE(wall->IsInteractionValid());
    // The level is taken from the wall's own Noise field, so the test holds whatever value the
    // wall is given.
    EXPECT_EQ(RaidersHouseVisit::Noise()->State().noiseLevel, wall->Noise);
    wall->Interact();
    // The fourth Interact finds a wrecked wall and is not counted.
    EXPECT_EQ(wall->Strikes(), 3);
    EXPECT_FALSE(visit.LoggedContaining("RaiderWall is wrecked").empty());
}

TEST(RaidersBuildingTest, APlayerWithoutAPickaxeIsWarnedAndCountedOnce) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(EnterWith(visit, 10));
    MessageLog log;
    framework::EventManager* bus = game::InteractableObject::Bus();
    bus->Subscribe<game::MessageEvent>(&log, &MessageLog::On);
    game::AnothersWallObject* wall = RaidersHouseVisit::Wall("Raiders10_Wall1");
    ASSERT_NE(wall, nullptr);
    game::TriggerMessage* warning = wall->GetComponent<game::TriggerMessage>();
    ASSERT_NE(warning, nullptr);
    warning->PlayerEntered();
    warning->PlayerEntered();
    // Both entries show the text, so the message repeats while the count below stays at 1.
    EXPECT_EQ(log.messages, (std::vector<std::string>(2, "These walls need a pickaxe to break.")));
    // One MessageFlag in the scene: it counts one warning in its life.
    EXPECT_EQ(game::PrefsStore::GetInt(game::MessageFlag::kKey), 1);
    RaidersHouseVisit::Wreck(*wall);
    warning->PlayerEntered();
    // Still the two from before: a wrecked wall needs no pickaxe and gives no warning.
    EXPECT_EQ(log.messages.size(), 2u);
    // log is a local whose address the bus holds, so it is taken off before the test ends.
    bus->Unsubscribe<game::MessageEvent>(&log, &MessageLog::On);
}

TEST(RaidersBuildingTest, AStoredNumberOutsideTheTableIsLoggedAndDrawnAgain) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(EnterWith(visit, 36));
    NeighborLocationFromRaiders* builder = RaidersHouseVisit::Builder();
    // A number that cannot be used counts as none, so the house is built as on a first visit.
    EXPECT_TRUE(builder->FirstTime());
    EXPECT_TRUE(NeighborLocationFromRaiders::InTable(builder->BuildingNumber()));
    const auto errors = visit.Logged(platform::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The error has to name both the key and the bad value, so that a broken save can be traced
    // from the log alone.
    EXPECT_NE(errors[0].find("BuildingNumberRaiders"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("36"), std::string::npos) << errors[0];
}

TEST(RaidersBuildingTest, AMissingLayoutIsLoggedWithItsPathAndBuildsNothing) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    EXPECT_FALSE(NeighborLocationFromRaiders::LoadLayout(36).has_value());
    const auto errors = visit.Logged(platform::LogLevel::Error);
    // Guards back() below, which must not be called on an empty list.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("NeighborBuildingsFromRaiders/Building36/Step0"), std::string::npos);
    // The other side of the check: each number the draw can give must have a layout that loads, so
    // a number added to the table without one fails here.
    for (const std::int32_t number : NeighborLocationFromRaiders::kBuildingNumbers)
        EXPECT_TRUE(NeighborLocationFromRaiders::LoadLayout(number).has_value()) << number;
}

TEST(RaidersBuildingTest, ContainerVariantsChooseAsTheBuildingAsks) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    // fixed counts as a choice when it is above 0; allowed lists the indexes that may come out,
    // and index 0 is the plain variant.
    struct Case {
        const char* what;
        int variants;
        bool random;
        std::int32_t fixed;
        std::set<std::int32_t> allowed;
    };
    // With three variants, random on and fixed 0, the draw is between 1 and 2. Fixed 4 of five
    // gives 4, but fixed 5 of three is past the end and falls back to 0. Random off gives 0 even
    // with fixed 2, and so does a single variant whatever is fixed.
    const Case cases[] = {
        {"one variant, random", 1, true, 0, {0}},
        {"one variant, fixed", 1, true, 3, {0}},
        {"random off", 3, false, 2, {0}},
        {"random among three never the plain one", 3, true, 0, {1, 2}},
        {"a fixed variant", 5, true, 4, {4}},
        {"a fixed variant outside the list", 3, true, 5, {0}},
    };
    // Seeded so that the random case gives the same picks in each run.
    platform::Random::InitState(1870);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Twelve rounds give a wrong draw of the plain variant several chances to show; one round
        // could miss it.
        for (int round = 0; round < 12; ++round) {
            platform::GameObject& holder = platform::GameObject::Create("Chooser");
            // Inactive until the variants and both settings are in place, as the choice is made
            // from them once the holder is active.
            holder.SetActive(false);
            auto& selection = holder.AddComponent<game::GeneratorSelection>();
            for (int i = 0; i < c.variants; ++i) {
                platform::GameObject& variant = platform::GameObject::Create("Variant" + std::to_string(i));
                variant.GetTransform().SetParent(&holder.GetTransform());
                selection.variants.emplace_back(&variant);
            }
            selection.random = c.random;
            selection.fixedVariant = c.fixed;
            holder.SetActive(true);
            // One frame for the choice to be made.
            visit.Engine().StepFrames(1);
            EXPECT_EQ(c.allowed.count(selection.ChosenIndex()), 1u) << selection.ChosenIndex();
            // The index alone is not enough: the chosen variant must be active and the others
            // switched off.
            for (int i = 0; i < c.variants; ++i)
                EXPECT_EQ(selection.variants[static_cast<std::size_t>(i)].Get()->ActiveSelf(),
                          i == selection.ChosenIndex());
            // The variants are children of the holder and go with it, so rounds do not pile up
            // objects in the scene.
            platform::Destroy(holder);
        }
    }
}

TEST(RaidersBuildingTest, AFallingBodyWaitsSevenSecondsThenSinksOneAndAHalfInThirty) {
    RaidersHouseVisit visit;
    ASSERT_TRUE(visit.Enter());
    platform::GameObject& body = platform::GameObject::Create("Body");
    body.GetTransform().SetPosition({0, 0, 0});
    auto& falling = body.AddComponent<game::FallingObject>();
    // A weak reference can be asked after the body is destroyed, when the plain reference must no
    // longer be used.
    const platform::WeakRef<platform::GameObject> alive(&body);
    falling.Fall();
    // The second call must change nothing; a second run of sinking beside the first would show in
    // the depth below.
    falling.Fall();
    // 13 frames of 0.5 s make 6.5 s, still inside the wait of 7 s.
    visit.Engine().StepFrames(13, 0.5f);
    EXPECT_FLOAT_EQ(body.GetTransform().Position().y, 0.0f);
    visit.Engine().StepFrames(59, 0.5f);
    ASSERT_NE(alive.Get(), nullptr);
    // The body sinks 1.5 in 30 s, or 0.05 a second. At 36 s it has sunk for about 29 s, which is
    // 1.45; counted one frame earlier it is 29.5 s and 1.475. The tolerance of 0.03 covers that
    // one frame, worth 0.025.
    EXPECT_NEAR(body.GetTransform().Position().y, -1.475f, 0.03f);
    // 2 s more bring the total to 38 s, past the 37 s of wait and sinking together, and the body
    // is then destroyed.
    visit.Engine().StepFrames(4, 0.5f);
    EXPECT_EQ(alive.Get(), nullptr);
}

}  // namespace
