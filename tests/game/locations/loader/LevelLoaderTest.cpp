// The start scene's choice of the first gameplay scene: the tutorial table,
// the rounding of the stored level, and a player who quit while dying, on the
// shipped start scenes of a real run.
#include <gtest/gtest.h>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/GameManagerStatsController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/core/state/TutorialManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventoryRoot.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/PrefsCollectionSaver.h"
#include "game/items/equipment/CharacterUI.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/locations/loader/LevelLoader.h"
#include "game/player/DyingMark.h"
#include "game/progression/quests/slots/Quest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "tests/game/BootedGame.h"
#include "tests/game/SavedDataFolder.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace locationstest {
namespace {

using game::LevelLoader;

// Each row calls ChooseScene directly, with no game running. An unfinished bunker tutorial wins
// over everything, even a death. Once it is done, a death or an open home tutorial leads to
// HomeLocation, and Locations is left for a living player with both tutorials done. The
// combination absent from the table, dying with the home tutorial still open, is played in a real
// run by the first row of the dying test below.
TEST(LevelLoaderChoice, TheTutorialStateAndADeathChooseTheScene) {
    struct Case {
        const char* name;
        bool home, bunker, dying;
        const char* scene;
    };
    const Case cases[] = {
        {"a fresh game", false, false, false, "bunker_tutorial"},
        {"only the bunker tutorial done", false, true, false, "HomeLocation"},
        {"both done", true, true, false, "Locations"},
        {"only the home tutorial done", true, false, false, "bunker_tutorial"},
        {"dying with both done: home", true, true, true, "HomeLocation"},
        {"dying before the bunker tutorial", true, false, true, "bunker_tutorial"},
        {"dying, nothing done", false, false, true, "bunker_tutorial"},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelLoader::ChooseScene(c.home, c.bunker, c.dying), c.scene) << c.name;
}

// One run of the shipped start scenes until the loader has chosen; the
// state the test writes goes in before the loader's first frame reads it.
struct StartRun {
    // The flag is captured by value, so the callback stays valid whenever the game calls it. The
    // default of true starts a run with the bunker tutorial passed over, which is what the
    // rounding and dying tests rely on.
    explicit StartRun(const std::filesystem::path& data, bool passTutorial = true)
        : game(data, std::nullopt, [passTutorial] { game::TutorialManager::PassBunkerTutorialOver(passTutorial); }) {}

    // Steps until the game manager has loaded its sections, runs `prepare`,
    // then steps until the start scene's loader has chosen.
    LevelLoader* Choose(const std::function<void()>& prepare) {
        // The prepare callbacks use the game manager, its stats and the tutorial manager without
        // waiting for them, so all of these must exist first. The null checks matter because the
        // predicate also runs in early steps, when the singletons may not be there yet.
        if (!game.Engine().RunUntil(
                [] {
                    game::GameManager* manager = game::GameManager::Instance();
                    return manager && manager->IsLoaded() && game::GameCore::Instance() &&
                           game::GameCore::Instance()->GetTutorialManager();
                },
                300))
            return nullptr;
        // No loader at this point is fine. One that has already chosen is not, because everything
        // prepare writes would come too late to influence it. The check is an EXPECT since a fatal
        // ASSERT cannot be used in a function that returns a value.
        if (const LevelLoader* early = platform::FindObjectOfType<LevelLoader>()) {
            EXPECT_FALSE(early->Chosen()) << "the state must be written before the loader reads it";
        }
        if (prepare) prepare();
        LevelLoader* loader = nullptr;
        // The loader is looked up afresh at each step because it may appear only after prepare has
        // run. A loader that exists but has not chosen within the limit also gives nullptr, so a
        // caller's null check covers both failures.
        if (!game.Engine().RunUntil(
                [&] {
                    loader = platform::FindObjectOfType<LevelLoader>();
                    return loader && loader->Chosen();
                },
                300))
            return nullptr;
        return loader;
    }

    // The scenes of the first request that carries more than one name.
    std::vector<std::string> Requested() {
        // The list is cleared at the start of each step, since the whole log is scanned again and
        // earlier matches would otherwise be counted twice. rfind with position 0 matches only at
        // the start of the message. Waiting ends at the first step with a match, and a timeout
        // returns an empty list.
        std::vector<std::string> scenes;
        game.Engine().RunUntil(
            [&] {
                scenes.clear();
                for (const auto& entry : game.log.Entries())
                    if (entry.message.rfind("[StartScene] Requesting ", 0) == 0) scenes.push_back(entry.message);
                return !scenes.empty();
            },
            300);
        return scenes;
    }

    gametest::BootedGame game;
};

// HomeLocation is reached here in three independent ways: the bunker passed over, the bunker left
// in an earlier game, or a stored level of 3. Only the row with none of these ends in the tutorial
// bunker.
TEST(LevelLoaderRun, AFreshStartAsksForTheBunkerTutorialOrTheHomeWhenItIsPassedOver) {
    struct Case {
        bool passOver;
        bool bunkerLeft;  // the player walked out of the bunker in an earlier game
        float level;      // stored by an earlier game
        const char* scene;
    };
    for (const Case c : {Case{false, false, 1, "bunker_tutorial"}, Case{true, false, 1, "HomeLocation"},
                         Case{false, true, 1, "HomeLocation"}, Case{false, false, 3, "HomeLocation"}}) {
        // The folder is declared before the run, so it is destroyed after it and the game never
        // outlives the data it works on.
        platform::testing::TemporaryFolder data;
        StartRun run(data.Path(), c.passOver);
        LevelLoader* loader = run.Choose([&] {
            // Written only when the row asks for it, so the other rows keep the tutorial state the
            // run itself started with.
            if (c.bunkerLeft) game::GameCore::Instance()->GetTutorialManager()->SetBunkerTutorialCompleted(true);
            game::PrefsStore::SetFloat(LevelLoader::kLevelKey, c.level);
        });
        ASSERT_NE(loader, nullptr);
        EXPECT_EQ(loader->SceneName(), c.scene);
        // The shared Resources scene comes first in the request and the chosen scene second; the
        // logged line checked below has the same order.
        EXPECT_EQ(loader->RequestedScenes(), (std::vector<std::string>{"Resources", c.scene}));
        const auto requests = run.Requested();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0], std::string("[StartScene] Requesting Resources, ") + c.scene);
        // A request is only the beginning of a load, so the run goes on until the chosen scene is
        // really the active one.
        ASSERT_TRUE(run.game.Engine().RunUntil(
            [&] { return platform::SceneManager::GetActiveScene().name == c.scene; }, 600));
        // Each comparison adds 0 or 1, which makes this a count of matching log lines. The last
        // two rows also end at home but must not log the message, so it tells a passed-over bunker
        // from one that was finished or outgrown.
        int passedOver = 0;
        for (const auto& entry : run.game.log.Entries())
            passedOver += entry.message.find("The tutorial bunker was passed over") != std::string::npos;
        EXPECT_EQ(passedOver, c.passOver ? 1 : 0) << c.scene;
        gametest::ExpectNoErrors(run.game.log);
    }
}

// Rounded half to even, 1.5 and 2.5 both become 2 and the flag is cleared, while 0.5 becomes 0 and
// 1.0 stays 1 and the flag is kept. Plain truncation would turn 1.5 into 1 and leave the flag set.
TEST(LevelLoaderRun, TheStoredLevelRoundsHalfToEvenBeforeTheTutorialFlagIsCleared) {
    struct Case {
        float level;
        bool flagCleared;
    };
    for (const Case& c : {Case{1.5f, true}, Case{2.5f, true}, Case{0.5f, false}, Case{1.0f, false}}) {
        platform::testing::TemporaryFolder data;
        StartRun run(data.Path());
        // The flag is stored as true in each row, so a false found afterwards can only have been
        // written during the run.
        ASSERT_NE(run.Choose([&] {
            game::PrefsStore::SetFloat(LevelLoader::kLevelKey, c.level);
            game::PrefsX::SetBool(LevelLoader::kFlagTutorialKey, true);
        }),
                  nullptr);
        // The default of true makes a missing key read as not cleared, so only a false that was
        // actually stored satisfies the first two rows.
        EXPECT_EQ(!game::PrefsX::GetBool(LevelLoader::kFlagTutorialKey, true), c.flagCleared) << "LVL " << c.level;
    }
}

// The second row has both tutorials done, which without the dying mark would lead to Locations;
// its HomeLocation therefore comes from the mark. The rows also differ in the stored time at home:
// "0" means no entry yet and gets replaced, while an existing time must survive.
TEST(LevelLoaderRun, APlayerWhoQuitWhileDyingComesBackHomeWithFullVitals) {
    struct Case {
        const char* name;
        bool homeTutorialDone;
        const char* timeAtHome;
        bool timeKept;
    };
    const Case cases[] = {
        {"the home tutorial open, never at home", false, "0", false},
        {"both tutorials done, a first home entry noted", true, "637000000000000000", true},
    };
    for (const Case& c : cases) {
        platform::testing::TemporaryFolder data;
        StartRun run(data.Path());
        LevelLoader* loader = run.Choose([&] {
            game::GameManager* manager = game::GameManager::Instance();
            // Inside a lambda a failed ASSERT leaves only the lambda and not the test, so the
            // loader is checked again after Choose returns.
            ASSERT_NE(manager, nullptr);
            // All four vitals start away from the values expected later, so 100 for health, food
            // and water and 0 for radiation can only come from the restoring done in the run.
            manager->Stats().SetRadiation(30, false);
            manager->Stats().SetHp(0, false);
            manager->Stats().SetFood(5, false);
            manager->Stats().SetWater(7, false);
            manager->Map().SetTimeAtHome(c.timeAtHome);
            game::GameCore::Instance()->GetTutorialManager()->SetHomeTutorialCompleted(c.homeTutorialDone);
            game::DyingMark::Set(true);
            // The adventurer's delivery 0, its item in hand.
            game::PrefsStore::SetInt("QuestActive", 1);
            game::PrefsStore::SetInt("numberAllQuest", 44);
            game::PrefsStore::SetInt("QuestCurrentIndex", 0);
            // The preferences hold plain integers, hence the casts. The slot starts at TakeItem
            // with current index 0, and both must have changed once the home scene has reset it.
            game::PrefsStore::SetInt("QuestStatus_0", static_cast<int>(game::QuestSlotStatus::TakeItem));
            game::PrefsStore::SetInt("QuestStater_0", static_cast<int>(game::QuestSlotStater::Adventurer));
            game::PrefsStore::SetInt("QuestItem_0", 235);
            game::PrefsStore::SetInt("QuestBlueprint_0", 175);
        });
        ASSERT_NE(loader, nullptr) << c.name;
        EXPECT_EQ(loader->SceneName(), "HomeLocation") << c.name;
        // The vitals are read as soon as the loader has chosen, before the run is stepped on to
        // the home scene, so the restoring belongs to the start scene and not to the home.
        game::GameManagerStatsController& stats = game::GameManager::Instance()->Stats();
        EXPECT_EQ(stats.HP(), 100.0f) << c.name;
        EXPECT_EQ(stats.Food(), 100.0f) << c.name;
        EXPECT_EQ(stats.Water(), 100.0f) << c.name;
        EXPECT_EQ(stats.Radiation(), 0.0f) << c.name;
        // The mark has to be used up by this start; if it stayed set, the following start would be
        // treated as a death too.
        EXPECT_FALSE(game::DyingMark::IsDying()) << c.name << ": the next start is an ordinary one";
        const std::string time = game::GameManager::Instance()->Map().TimeAtHome();
        if (c.timeKept)
            EXPECT_EQ(time, c.timeAtHome) << c.name;
        else
            EXPECT_NE(time, "0") << c.name << ": the first home entry is noted";
        // The home holds the quest slots: the delivery in hand starts over there.
        ASSERT_TRUE(run.game.Engine().RunUntil(
            [] {
                // The missing QuestSlotResetWait object proves nothing by itself, since it is also
                // missing before the home scene has loaded. The scene name and the Quest instance
                // are therefore tested first, and only then does its absence mean that the reset
                // is over.
                return platform::SceneManager::GetActiveScene().name == "HomeLocation" && game::Quest::Instance() &&
                       !platform::GameObject::Find("QuestSlotResetWait");
            },
            600))
            << c.name;
        EXPECT_EQ(game::PrefsStore::GetInt("QuestStatus_0", -1), static_cast<int>(game::QuestSlotStatus::In)) << c.name;
        EXPECT_EQ(game::Quest::Instance()->QuestCurrentIndex(), -1) << c.name;
    }
}

// The run with dying set to false is the control: the bag and the helmet must survive it, which
// shows that their loss in the other run is due to the mark and not to starting the game.
TEST(LevelLoaderRun, APlayerWhoQuitWhileDyingLosesWhatTheyCarried) {
    // The seed's saved bag holds 7 of item 21; an ordinary start keeps them.
    for (const bool dying : {false, true}) {
        gametest::SavedDataFolder data;
        StartRun run(data.Path());
        // Set inside the prepare callback and read after the choice, so the head slot is checked
        // on the very collection the helmet was put into.
        game::CharacterUI* equipment = nullptr;
        LevelLoader* loader = run.Choose([&] {
            game::DyingMark::Set(dying);
            // A helmet goes on the head, the equipment's first slot.
            game::InventoryRoot* root = game::InventoryRoot::Instance();
            equipment = dynamic_cast<game::CharacterUI*>(root->FindOwned("Equipment"));
            ASSERT_NE(equipment, nullptr);
            ASSERT_TRUE(root->SaverOf(*equipment)->Loaded()) << "equipping after the load, which would undo it";
            game::InventoryManager* items = game::InventoryManager::Current();
            ASSERT_TRUE(items->AddItem(41, "Test", 1));
            // Find returns a general item, and only an equippable one can name its slot, hence the
            // cast and the null check after it.
            auto* helmet = dynamic_cast<game::EquippableInventoryItem*>(items->Find(41, false));
            ASSERT_NE(helmet, nullptr);
            const game::EquippableSlot* slot = helmet->GetBestEquipSlot(*equipment);
            // The slot pointer is tested before its index is read. Index 0 is required because the
            // check after the choice looks at slot 0 alone.
            ASSERT_TRUE(slot && slot->index == 0 && equipment->EquipItem(*slot, *helmet));
        });
        ASSERT_NE(loader, nullptr);
        game::InventoryManager* items = game::InventoryManager::Current();
        ASSERT_NE(items, nullptr);
        EXPECT_EQ(items->GetItemCount(21, false), dying ? 0u : 7u) << "dying " << dying;
        // Compares two booleans: the slot must be empty exactly when the player was dying, so one
        // line covers both runs.
        EXPECT_EQ(equipment->Item(0u).item() == nullptr, dying) << "the head slot, dying " << dying;
        game::ItemCollectionBase* skillbar = game::InventoryRoot::Instance()->FindOwned("Skillbar");
        ASSERT_NE(skillbar, nullptr);
        // Having dying in the loop condition skips the whole loop on an ordinary start, where
        // nothing is claimed about the skill bar's contents.
        for (std::uint32_t i = 0; dying && i < skillbar->CollectionSize(); ++i)
            EXPECT_EQ(skillbar->Item(i).item(), nullptr) << "skill bar slot " << i;
        // A few more frames give errors that follow from the emptied collections a chance to reach
        // the log before it is checked.
        run.game.Engine().StepFrames(3);
        gametest::ExpectNoErrors(run.game.log);
    }
}

} // namespace
} // namespace locationstest
