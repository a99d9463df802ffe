// The neighbours' names and house models: names of two or three syllables,
// the model drawn once and restored, the ready marker by the time since the
// house last changed, and the two neighbours of the shipped map.

#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <string>
#include <vector>

#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/map/neighbor/NeighborClock.h"
#include "game/map/neighbor/NeirbornModelAndName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Random.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/BootedGame.h"
#include "tests/game/GameWorld.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using game::NeirbornModelAndName;
using game::PrefsStore;

// Raw draws that make Random::Range(a, b) answer the scripted offsets.
class ScriptedDraws : public platform::RandomSource {
public:
    // Each entry: the offset wanted and the size of its range.
    explicit ScriptedDraws(std::vector<std::pair<std::uint64_t, std::uint64_t>> draws) {
        // The smallest 32-bit draw that scales to the wanted offset, which is offset * 2^32 /
        // range rounded up. Offset 1 of 2 gives 2^31, and 2^31 * 2 / 2^32 is 1 again; rounding
        // down would turn offset 6 of 105 into 5. The offset must be below its range, and the sum
        // needs the 64-bit types.
        for (const auto& [offset, range] : draws) draws_.push_back(static_cast<std::uint32_t>(((offset << 32) + range - 1) / range));
    }
    // Hands out the draws in order. The script must hold at least as many as the code takes, since
    // front() on an empty deque is undefined.
    std::uint32_t NextUInt32() override {
        const std::uint32_t draw = draws_.front();
        draws_.pop_front();
        return draw;
    }

private:
    std::deque<std::uint32_t> draws_;
};

class NeighborNames : public gametest::PrefsWorld {
protected:
    NeighborNames() {
        platform::GameObject& root = platform::GameObject::Create("Neighbour");
        for (int i = 0; i < 3; ++i) {
            platform::GameObject& model = platform::GameObject::Create("House" + std::to_string(i));
            model.GetTransform().SetParent(&root.GetTransform());
            // Models and marker start hidden, so whatever a test finds visible was switched on by
            // the component.
            model.SetActive(false);
            models.push_back(&model);
        }
        marker = &platform::GameObject::Create("Ready");
        marker->SetActive(false);
        label = &platform::GameObject::Create("Label").AddComponent<platform::Text>();
        neighbour = &root.AddComponent<NeirbornModelAndName>();
        for (platform::GameObject* model : models) neighbour->houseModels.emplace_back(model);
        // One key serves twice: the name is stored under it, and HouseKey derives from it the key
        // of the drawn model.
        neighbour->nameKey = "NairborName1";
        neighbour->nameLabel = platform::WeakRef<platform::Text>(label);
        neighbour->readyMarker = platform::WeakRef<platform::GameObject>(marker);
        neighbour->readySeconds = 3600;
        game::NeighborClock::Set([this] { return now; });
    }
    // The clock's lambda points into this fixture and must not outlive it.
    ~NeighborNames() override { game::NeighborClock::Set({}); }

    // Counts the models by their own active flag. One is right for a neighbour that was set up,
    // zero for a hidden one.
    int Shown() const {
        int shown = 0;
        for (platform::GameObject* model : models) shown += model->ActiveSelf();
        return shown;
    }

    std::vector<platform::GameObject*> models;
    platform::GameObject* marker = nullptr;
    platform::Text* label = nullptr;
    NeirbornModelAndName* neighbour = nullptr;
    std::int32_t now = 1'800'000'000;
};

TEST_F(NeighborNames, DrawingKraThenIliGivesKraili) {
    // The first draw chooses the length, where offset 0 of 2 means two syllables; the others pick
    // entries 6 and 7 of the 105 syllables, "kra" and "ili".
    ScriptedDraws draws({{0, 2}, {6, 105}, {7, 105}});
    platform::ScopedRandomSource scope(draws);
    EXPECT_EQ(neighbour->GenerateName(), "Kraili");
    EXPECT_EQ(neighbour->GeneratedName(), "Kraili");
}

TEST_F(NeighborNames, NamesHaveTwoOrThreeSyllablesOfWhichOnlyTheFirstLetterIsCapital) {
    platform::Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        const std::string name = neighbour->GenerateName();
        // Two syllables give at least 4 letters and three give at most 9, so a syllable has two or
        // three letters.
        EXPECT_GE(name.size(), 4u) << name;
        EXPECT_LE(name.size(), 9u) << name;
        // The cast matters: the character functions are undefined for a negative char.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
        for (std::size_t c = 1; c < name.size(); ++c)
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(name[c]))) << name;
    }
    EXPECT_EQ(NeirbornModelAndName::Syllables().size(), 105u);
}

TEST_F(NeighborNames, TheReadyMarkerShowsOnlyOnceMoreThanItsWaitHasPassed) {
    // The wait is 3600 seconds and has to be exceeded: exactly 3600 shows nothing, 3601 shows the
    // marker.
    const struct {
        std::int32_t ago;
        bool shown;
    } cases[] = {{3600, false}, {3601, true}};
    for (const auto& c : cases) {
        // Hidden again for each case, so the marker cannot still be on from the case before.
        marker->SetActive(false);
        PrefsStore::SetString("NairborName1", "Kraili");
        PrefsStore::SetInt(NeirbornModelAndName::LastOpenTimeKey("Kraili"), now - c.ago);
        neighbour->RefreshName();
        EXPECT_EQ(marker->ActiveSelf(), c.shown) << c.ago;
        EXPECT_EQ(label->GetText(), "Kraili");
    }
}

TEST_F(NeighborNames, WithoutTheHousesSwitchedOnOnlyTheStoredNameOrDefault1Shows) {
    Step(2);
    EXPECT_EQ(label->GetText(), "Default1");
    EXPECT_EQ(Shown(), 0);
    // Showing the default must not store anything, or the neighbour would later seem to have been
    // given a name already.
    EXPECT_FALSE(PrefsStore::HasKey("NairborName1"));
}

TEST_F(NeighborNames, ANeighbourIsMadeOnceAndRestoredAndANameWithoutAModelIsMadeAgain) {
    // This switch turns the houses on; without it SetupHouse would draw no neighbour, as the test
    // above expects.
    PrefsStore::SetInt(NeirbornModelAndName::kAllKey, 1);
    platform::Random::InitState(11);
    neighbour->SetupHouse();
    const std::string made = PrefsStore::GetString("NairborName1");
    // The fallback -1 is no valid model, so a missing key fails the check below before the number
    // is used as an index.
    const int model = PrefsStore::GetInt(NeirbornModelAndName::HouseKey("NairborName1"), -1);
    EXPECT_FALSE(made.empty());
    EXPECT_EQ(label->GetText(), made);
    ASSERT_GE(model, 0);
    EXPECT_TRUE(models[static_cast<std::size_t>(model)]->ActiveSelf());
    EXPECT_EQ(Shown(), 1);

    // With all models hidden, the second setup has to switch the stored one on itself. No draw is
    // scripted, so the unchanged name shows that it was read back.
    neighbour->HideAllHouses();
    neighbour->SetupHouse();
    EXPECT_EQ(PrefsStore::GetString("NairborName1"), made);
    EXPECT_TRUE(models[static_cast<std::size_t>(model)]->ActiveSelf());

    // The name is still stored, but without its model the pair is incomplete, and both are drawn
    // afresh.
    PrefsStore::DeleteKey(NeirbornModelAndName::HouseKey("NairborName1"));
    // Offset 1 of 2 asks for three syllables, then entries 0, 1 and 2 make "Monshiini", and the
    // last draw picks model 2 of 3.
    ScriptedDraws draws({{1, 2}, {0, 105}, {1, 105}, {2, 105}, {2, 3}});
    // Declared after `draws`, so the random source is put back before the script is destroyed.
    platform::ScopedRandomSource scope(draws);
    neighbour->HideAllHouses();
    neighbour->SetupHouse();
    EXPECT_EQ(PrefsStore::GetString("NairborName1"), "Monshiini");
    EXPECT_EQ(PrefsStore::GetInt(NeirbornModelAndName::HouseKey("NairborName1")), 2);
    EXPECT_TRUE(models[2]->ActiveSelf());
}

// The shipped map: the two neighbours with three house models each, hidden
// while the houses are off, their labels on "Default1".
TEST(NeighborNamesOnTheMap, TheShippedMapHoldsBothNeighboursWithThreeHiddenModelsEach) {
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game(data.Path());
    ASSERT_TRUE(game.StartUp(true));
    game::GameManager::Instance()->Bus()->Publish(game::SceneLoadRequest("Locations"));
    // Waits for the active scene and for both neighbours, because the scene's name alone does not
    // show that its objects are there.
    ASSERT_TRUE(game.Engine().RunUntil(
        [] {
            return platform::SceneManager::GetActiveScene().name == "Locations" &&
                   platform::FindObjectsOfType<NeirbornModelAndName>().size() == 2;
        },
        120));
    // The components get two frames to set their labels before these are read.
    game.Engine().StepFrames(2);
    std::vector<std::string> keys;
    for (NeirbornModelAndName* neighbour : platform::FindObjectsOfType<NeirbornModelAndName>()) {
        keys.push_back(neighbour->nameKey);
        ASSERT_EQ(neighbour->houseModels.size(), 3u) << neighbour->nameKey;
        for (const auto& model : neighbour->houseModels) {
            // Checked first because a weak reference whose object is gone gives null, and the next
            // line follows it.
            ASSERT_NE(model.Get(), nullptr) << neighbour->nameKey;
            EXPECT_FALSE(model.Get()->ActiveSelf()) << neighbour->nameKey;
        }
        ASSERT_NE(neighbour->nameLabel.Get(), nullptr);
        EXPECT_EQ(neighbour->nameLabel.Get()->GetText(), "Default1");
    }
    // Sorted so that the comparison does not depend on the order in which objects are found.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"NairborName1", "NairborName2"}));
    gametest::ExpectNoErrors(game.log);
}

}  // namespace
