// Saving a location's tagged objects and restoring them on the next visit.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/core/GameClock.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/player/time/TimeScaleController.h"
#include "platform/engine/Time.h"
#include "platform/physics/Physics.h"
#include "tests/game/locations/save/SaveWorld.h"

namespace savetest {
namespace {

using game::LocationSaveManager;
using game::SaveItem;
using game::SaveObject;
using game::SaveObjectType;

// Binary mode keeps line endings as stored, which the byte-for-byte comparison depends on. A file
// that can't be opened reads as "", so a missing golden file shows up as a text mismatch and not
// as an error of its own.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A record with the fields a case sets; the rest keep their defaults.
SaveObject Record(const char* name, const char* tag, SaveObjectType type, std::string uniqueId = "",
                  std::vector<SaveItem> items = {}) {
    SaveObject record;
    record.Name = name;
    record.Tag = tag;
    record.Type = type;
    record.UniqueId = std::move(uniqueId);
    // With no items the field keeps its default text and no empty list is written. That matches a
    // saved empty container, whose Items reads back as "".
    if (!items.empty()) record.Items = game::WriteSaveItems(items);
    return record;
}

class LocationSaveTest : public SaveWorld {
protected:
    const platform::MemoryLogSink& Logged() const { return platform::testing::TestWorld::log; }

    // A location as a player leaves it: a scene box with loot and locked
    // loot, an open door, an enemy with its own state, a corpse's loot.
    void BuildVisitedLocation() {
        // The last number of each item is its cell, so these lie in cells 0 and 2 of a four-cell
        // box and leave a gap at cell 1.
        FakeBox& box = Box("Box_1", {{21, 3, 0, 0, 0}, {60, 1, 7, 1, 2}}, {1.5f, 0, -2});
        // Two locked cells with the one item in cell 1, the last index that fits. A restore that
        // swapped the locked and the open contents, or their cell counts, would show.
        box.hackCells = 2;
        box.hackHeld = {{22, 5, 0, 0, 1}};
        box.price = 40;
        box.intact = false;
        FakeDoor& door = Object("Door", "DoorOpen", {4, 0, 4}).AddComponent<FakeDoor>();
        door.uniqueName = "door_1";
        door.open = true;
        // Raises the interaction count to 1. The revisit test keeps this same door object and
        // expects 1 again, so a restore that opened the door by interacting with it would fail
        // there.
        door.Interact();
        // The name carries the "(Clone)" suffix of a spawned copy, while the revisit test
        // registers its template as plain "Shambler". The suffix must therefore be gone by the
        // time the restore looks the template up.
        platform::GameObject& zombie = Object("Shambler(Clone)", "Enemy", {-3, 0, 5});
        zombie.AddComponent<FakeSaver>().hp = "35";
        platform::GameObject& dead = Object("Creeper(Clone)", "Resource", {2, 0, 2});
        dead.AddComponent<FakeCreature>();
        // The loot box sits on the creature's own object, which is why FakeCreature has no
        // separate loot object to report.
        FakeBox& loot = dead.AddComponent<FakeBox>();
        loot.uniqueName = "Corpse_2";
        loot.corpse = true;
        loot.held = {{140, 2, 0, 0, 0}};
        // Bears none of the tags the other objects use, so the golden text also pins what a save
        // does with an untagged object.
        Object("Spent tree", "Untagged");
    }
};

TEST_F(LocationSaveTest, TheRecordMatchesTheGoldenFileByteForByte) {
    BuildVisitedLocation();
    LocationSaveManager& saves = StartSaves();
    saves.SaveLocation();
    EXPECT_EQ(Stored(), ReadFile(DataPath("locations/LocationRecord.json")));
    // Saving also writes the location's name under a key of its own, here with "None" appended.
    EXPECT_EQ(game::PrefsStore::GetString(LocationSaveManager::kDynLocationNameKey), "Level02None");
}

TEST_F(LocationSaveTest, ARevisitRestoresWhatThePlayerDid) {
    BuildVisitedLocation();
    platform::GameObject& zombieTemplate = Template("Shambler", "Enemy");
    // The restored enemy is a copy of this template. Without a saver on it there would be nothing
    // to receive the stored HP text.
    zombieTemplate.AddComponent<FakeSaver>();
    AddEnemyTemplate(zombieTemplate);
    // A name no shipped creature has: a packaged template of the same name would be found first.
    platform::GameObject& corpseTemplate = Template("Creeper", "Resource");
    corpseTemplate.AddComponent<FakeCreature>();
    FakeBox& roll = corpseTemplate.AddComponent<FakeBox>();
    // The flag matters twice: it makes the copy a corpse's container, and the loop that sorts the
    // boxes after the restore tells loot from chest by it.
    roll.corpse = true;
    roll.held = {{1, 1, 0, 0, 3}};  // a fresh creature's roll
    AddEnemyTemplate(corpseTemplate);
    StartSaves().SaveLocation();
    // Taken before the scene is disturbed, as the reference for the second save at the end of the
    // test.
    const std::string saved = Stored();

    // The next visit: the scene as built, before the restore.
    for (platform::GameObject* go : platform::GameObject::FindGameObjectsWithTag("Enemy")) platform::Destroy(*go);
    // Destroying the creature's object takes its loot box along. All() already leaves out objects
    // flagged for destruction, so front() two lines below is the scene's chest even before the
    // next frame.
    for (auto* part : All<FakeCreature>()) platform::Destroy(part->GetGameObject());
    for (auto* part : All<LocationSaveManager>()) platform::Destroy(part->GetGameObject());
    All<FakeBox>().front()->held = {{99, 1, 0, 0, 0}};
    All<FakeDoor>().front()->open = false;
    Object("Rock", "Resource").AddComponent<FakeSaver>();  // the scene's own, not in the record
    // Runs a frame so that the flagged objects, the first manager among them, are gone before a
    // second manager starts.
    Step();
    // The map has not been told whether this visit is new, so the stored record alone turns it
    // into a restore. The first case of FreshOrRestoredFollowsTheVisit pins the same rule.
    StartSaves();

    FakeBox* box = nullptr;
    FakeBox* loot = nullptr;
    for (FakeBox* found : All<FakeBox>()) (found->corpse ? loot : box) = found;
    ASSERT_TRUE(box && loot);
    // The whole list is compared: the item 99 put in above must be replaced, not merged with the
    // saved ones.
    EXPECT_EQ(box->held, (std::vector<SaveItem>{{21, 3, 0, 0, 0}, {60, 1, 7, 1, 2}}));
    EXPECT_EQ(box->hackHeld, (std::vector<SaveItem>{{22, 5, 0, 0, 1}}));
    EXPECT_EQ(box->price, 40);
    EXPECT_FALSE(box->intact);
    EXPECT_EQ(loot->held, (std::vector<SaveItem>{{140, 2, 0, 0, 0}}));
    // The template's box has no unique name, so this one can only have come from the record.
    EXPECT_EQ(loot->uniqueName, "Corpse_2");
    FakeCreature* corpse = loot->GetComponent<FakeCreature>();
    // These flags are set by TurnIntoCorpse(), Freeze() and RemoveJointsAndBodies(), so together
    // they show that the copy was turned into a corpse and its ragdoll put to rest.
    EXPECT_TRUE(corpse->isCorpse && corpse->frozen && corpse->settled);
    EXPECT_EQ(corpse->GetTransform().Position(), (platform::Vector3{2, 0, 2}));
    FakeDoor* door = All<FakeDoor>().front();
    EXPECT_TRUE(door->open);
    EXPECT_EQ(door->InteractCount(), 1);
    const auto enemies = platform::GameObject::FindGameObjectsWithTag("Enemy");
    ASSERT_EQ(enemies.size(), 1u);
    // FakeSaver keeps the raw text it was handed, so this checks that the saver's own JSON
    // survives being nested inside the location's record.
    EXPECT_EQ(enemies[0]->GetComponent<FakeSaver>()->loaded, R"({"items":[{"key":"HP","value":"35"}]})");
    EXPECT_EQ(enemies[0]->GetTransform().Position(), (platform::Vector3{-3, 0, 5}));
    // The removal of the rock takes effect with the next frame. Before it, Find() could still
    // return the object.
    Step();
    EXPECT_EQ(platform::GameObject::Find("Rock"), nullptr);
    // Settling corpses interferes with the clock and with automatic physics. Both must be back to
    // normal once the restore is over, or the location would stay frozen.
    EXPECT_EQ(platform::Time::timeScale(), game::TimeScaleConfig().NormalTimeScale);
    EXPECT_TRUE(platform::Physics::autoSimulation());

    // A second save of the restored location gives the same text.
    LocationSaveManager::Instance()->SaveLocation();
    // Equal text also rules out quieter drift, such as names gaining a second suffix, records
    // changing order or default values creeping in.
    EXPECT_EQ(Stored(), saved);
}

// For Level02 the map's answer decides: a new visit starts fresh even with a record stored, and a
// return restores even with none. While the map has not answered, a stored record decides. For
// HomeLocation the first quest decides against both: unfinished restores on a new visit with
// nothing stored, finished starts fresh on a return with a record.
TEST_F(LocationSaveTest, FreshOrRestoredFollowsTheVisit) {
    const struct {
        const char* location;
        std::optional<bool> newVisit;  // none: the map did not say
        bool stored;
        bool questOneDone;
        bool restored;
    } cases[] = {
        // Until the map has said, so these come first.
        {"Level02", std::nullopt, true, false, true},
        {"Level02", std::nullopt, false, false, false},
        {"Level02", true, true, false, false},
        {"Level02", false, true, false, true},
        {"Level02", false, false, false, true},
        {"HomeLocation", true, false, false, true},
        {"HomeLocation", false, true, true, false},
    };
    for (const auto& c : cases) {
        // Announces the scene first, so that the manager started below works under this case's
        // location name and looks at the same key as SaveKey(c.location).
        Bus().Publish(game::SceneLoadStartedEvent(c.location));
        auto& section = Manager().Map();
        if (c.newVisit) section.SetIsNewSave(*c.newVisit);
        game::PrefsStore::SetString(LocationSaveManager::SaveKey(c.location), c.stored ? R"({"Records":[]})" : "");
        // Both keys are filled again for each case, because an earlier fresh visit may have
        // cleared them and a kept value could then not be told from a lost one.
        game::PrefsStore::SetString(LocationSaveManager::kDynLocationNameKey, "Level02Hard");
        game::PrefsStore::SetString(LocationSaveManager::kDynLocationDataKey, "data");
        // Must be set before StartSaves(): the manager's quest callback reads this member when it
        // is called, not when the callback is made.
        questOneDone = c.questOneDone;
        LocationSaveManager& saves = StartSaves();
        EXPECT_EQ(saves.IsLocationSavable(), c.restored) << c.location;
        // A fresh visit wipes both keys except at HomeLocation. Level02 on a new visit ends with
        // "" in each, while HomeLocation with the quest done is just as fresh and keeps "data" and
        // "Level02Hard". Building a std::string makes this a comparison of text, not of pointers.
        const bool cleared = !c.restored && c.location != std::string("HomeLocation");
        EXPECT_EQ(game::PrefsStore::GetString(LocationSaveManager::kDynLocationDataKey), cleared ? "" : "data")
            << c.location;
        EXPECT_EQ(game::PrefsStore::GetString(LocationSaveManager::kDynLocationNameKey), cleared ? "" : "Level02Hard");
        // Removes the manager and lets a frame pass, so the next case begins without one.
        platform::Destroy(saves.GetGameObject());
        Step();
    }
}

TEST_F(LocationSaveTest, ANewVisitKeepsTheOldRecordUntilTheNextSave) {
    Manager().Map().SetIsNewSave(true);
    game::PrefsStore::SetString(Key(), R"({"Records":[]})");
    FakeBox& box = Box("Box_1", {{21, 1, 0, 0, 0}});
    LocationSaveManager& saves = StartSaves();
    // The stored record is readable but empty. Had it been applied, the box would be empty too, as
    // AStoredEmptyRecordStillClearsTheScene shows.
    EXPECT_EQ(box.held.size(), 1u);
    // Starting fresh leaves the old text in place, so a player who quits before the first save
    // still has the previous record.
    EXPECT_EQ(Stored(), R"({"Records":[]})");
    saves.SaveLocation();
    EXPECT_NE(Stored().find("Box_1"), std::string::npos);
}

TEST_F(LocationSaveTest, AStoredEmptyRecordStillClearsTheScene) {
    // The test itself puts nothing under Key(). The map's answer alone makes this a restore, and
    // with no records to match, what the scene holds is cleared.
    Manager().Map().SetIsNewSave(false);
    FakeBox& box = Box("Box_1", {{21, 1, 0, 0, 0}});
    Object("Zombie", "Enemy").AddComponent<FakeSaver>();
    Object("Tree", "Resource");
    StartSaves();
    // Containers and other objects are cleared differently: the chest stays and loses its
    // contents, while the enemy and the tree are removed altogether.
    EXPECT_TRUE(box.held.empty());
    // Emptying leaves the box at its four default cells instead of shrinking it to zero.
    EXPECT_EQ(box.cells, 4);
    Step();
    EXPECT_TRUE(platform::GameObject::FindGameObjectsWithTag("Enemy").empty());
    EXPECT_EQ(platform::GameObject::Find("Tree"), nullptr);
    // Box() names its object "Chest", so this finds Box_1.
    EXPECT_NE(platform::GameObject::Find("Chest"), nullptr);
}

TEST_F(LocationSaveTest, SceneBoxesAndLootPilesAreMatchedByNameAndRuntimeBoxesRecreated) {
    Manager().Map().SetIsNewSave(false);
    // Both scene chests share the object name "Chest". Only the unique id "Box_2" says which of
    // them gets the item.
    const SaveObject scene = Record("Chest", "Resource", SaveObjectType::Chest, "Box_2", {{21, 4, 0, 0, 1}});
    SaveObject spawned = Record("BoxDyn", "Resource", SaveObjectType::Chest, "BoxDyn7", {{22, 2, 0, 0, 0}});
    spawned.Position = {3, 0, 1};
    // Marks a box made at run time. The restore builds it from a template instead of searching the
    // scene for it.
    spawned.IsDynamic = true;
    const SaveObject unmatched = Record("Chest", "Resource", SaveObjectType::Chest, "Box_9");
    const SaveObject unnamed = Record("Chest", "Resource", SaveObjectType::Chest);
    // A loot pile placed in the scene: refilled, not made again beside itself.
    const SaveObject remains =
        Record("EnemyLoot\\Chest", "Resource", SaveObjectType::Loot, "Remains_1", {{23, 2, 0, 0, 0}});
    game::PrefsStore::SetString(Key(), game::WriteLocationRecord({scene, spawned, unmatched, unnamed, remains}));
    // Has an item but no record, so it must end up empty: a chest the record doesn't mention keeps
    // none of its initial loot.
    FakeBox& first = Box("Box_1", {{60, 1, 0, 0, 0}});
    FakeBox& second = Box("Box_2", {});
    FakeBox& pile = Box("Remains_1", {});
    pile.corpse = true;
    platform::GameObject& dynTemplate = Template("BoxDyn", "Resource");
    dynTemplate.AddComponent<FakeBox>();
    ExpectError("Cant Load Static Chest");
    // The template has to be added from inside this callback. StartSaves() creates the access
    // object just before calling it, and the restore that needs the template follows in the
    // manager's first frame.
    StartSaves([&](LocationSaveManager&) { access->chests.emplace_back(&dynTemplate); });

    EXPECT_TRUE(first.held.empty());
    EXPECT_EQ(second.held, (std::vector<SaveItem>{{21, 4, 0, 0, 1}}));
    FakeBox* recreated = nullptr;
    for (FakeBox* box : All<FakeBox>())
        if (box->uniqueName == "BoxDyn7") recreated = box;
    ASSERT_NE(recreated, nullptr);
    // The template's flag is false, so the restore must set it. Otherwise the next save would
    // record the box as part of the scene and the visit after that would not recreate it.
    EXPECT_TRUE(recreated->dynamic);
    EXPECT_EQ(recreated->held, (std::vector<SaveItem>{{22, 2, 0, 0, 0}}));
    EXPECT_EQ(recreated->GetTransform().Position(), (platform::Vector3{3, 0, 1}));
    EXPECT_EQ(pile.held, (std::vector<SaveItem>{{23, 2, 0, 0, 0}}));
    const std::vector<FakeBox*> boxes = All<FakeBox>();
    // A pile made again beside the one in the scene would carry the same unique name and raise the
    // count to 2.
    EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(), [](FakeBox* box) { return box->uniqueName == "Remains_1"; }), 1);
    // Five records give one error in all: the matched ones and the recreated one stay silent.
    EXPECT_EQ(Logged().Errors().size(), 1u);
}

TEST_F(LocationSaveTest, EmptyLootIsLeftOutAndSoIsAnObjectMarkedDontSave) {
    platform::GameObject& dead = Object("Zombie", "Resource");
    dead.AddComponent<FakeCreature>();
    // A corpse with an empty box is left out even though dropWhenEmpty is false; for the chest
    // Box_3 it is that flag which leaves it out. Box_4 is just as empty but has neither reason, so
    // of the four objects it alone is recorded.
    dead.AddComponent<FakeBox>().uniqueName = "Corpse_1";
    FakeBox& empty = Box("Box_3", {});
    empty.dropWhenEmpty = true;
    Box("Box_4", {});
    Object("Summoned", "Enemy").AddComponent<FakeSaver>().DontSave = true;
    StartSaves().SaveLocation();
    const std::vector<SaveObject> records = game::ReadLocationRecord(Stored());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].UniqueId, "Box_4");
    EXPECT_EQ(records[0].Items, "");
}

TEST_F(LocationSaveTest, ASaveBeforeTheRestoreIsRefusedAndTheRecordStays) {
    game::PrefsStore::SetString(Key(), "previous");
    platform::GameObject& go = platform::GameObject::Create("Saves");
    // Inactive while the component is added, so that it wakes at the SetActive(true) below. No
    // Step() follows, which holds the manager between waking and its first frame, where the
    // restore would run.
    go.SetActive(false);
    LocationSaveManager& saves = go.AddComponent<LocationSaveManager>();
    go.SetActive(true);  // woken, its first frame still to come
    ExpectError(LocationSaveManager::kNotLoadedError);
    // A save at this point would describe the untouched scene and overwrite the player's real
    // record with it.
    saves.SaveLocation();
    EXPECT_EQ(Stored(), "previous");
    // Fatal on purpose: the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(Logged().Errors().size(), 1u);
    EXPECT_EQ(Logged().Errors()[0].message, LocationSaveManager::kNotLoadedError);
    EXPECT_FALSE(saves.IsLoaded());
}

TEST_F(LocationSaveTest, AMissingTemplateLosesOnlyThatObject) {
    Manager().Map().SetIsNewSave(false);
    const SaveObject rock = Record("Rock", "Resource", SaveObjectType::Resource);
    const SaveObject escape = Record("..\\..\\Rock", "Resource", SaveObjectType::Resource);
    // Last in the record, so finding this enemy afterwards proves that the restore went on past
    // both failures.
    const SaveObject zombie = Record("Shambler", "Enemy", SaveObjectType::Enemy);
    game::PrefsStore::SetString(Key(), game::WriteLocationRecord({rock, escape, zombie}));
    platform::GameObject& zombieTemplate = Template("Shambler", "Enemy");
    AddEnemyTemplate(zombieTemplate);
    // One missing rock gives two messages: its path is looked up as a resource, and then its name
    // among the enemy templates.
    ExpectError("Resource Resource\\Rock not exitst");
    ExpectError("No enemy template for \"Resource\\Rock\"");
    // A name that climbs out of its folder with ".." is turned away as a path, with an error of
    // its own.
    ExpectError("Refused the template path");
    StartSaves();
    EXPECT_EQ(platform::GameObject::FindGameObjectsWithTag("Enemy").size(), 1u);
    EXPECT_EQ(platform::GameObject::FindGameObjectsWithTag("Resource").size(), 0u);
}

// Valid cells run from 0 to 1023. The accepted index also sets the size of the container, so
// letting 2'000'000'000 through would ask for about two billion cells.
TEST_F(LocationSaveTest, CellsOutsideTheContainerRangeAreSkippedAndLogged) {
    Manager().Map().SetIsNewSave(false);
    const struct {
        std::int32_t index;
        bool kept;
    } cases[] = {{0, true}, {1023, true}, {-1, false}, {1024, false}, {2'000'000'000, false}};
    std::vector<SaveObject> records;
    // Each record also has an item in cell 2, which shows that a bad cell costs only its own item
    // and not the rest of the box.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        records.push_back(Record("Chest", "Resource", SaveObjectType::Chest, "Box_" + std::to_string(i),
                                 {{21, 1, 0, 0, cases[i].index}, {22, 1, 0, 0, 2}}));
    game::PrefsStore::SetString(Key(), game::WriteLocationRecord(records));
    std::vector<FakeBox*> boxes;
    for (std::size_t i = 0; i < std::size(cases); ++i) boxes.push_back(&Box("Box_" + std::to_string(i), {}));
    ExpectError("is outside [0, 1024)");
    StartSaves();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const bool kept = cases[i].kept;
        EXPECT_EQ(boxes[i]->held.size(), kept ? 2u : 1u) << cases[i].index;
        // The container grows to the highest accepted cell plus one and has at least four. Index
        // 1023 gives 1024 cells. Index 0 leaves cell 2 as the highest, which needs three, so the
        // count stays 4, as it does when the first item is skipped.
        EXPECT_EQ(boxes[i]->cells, kept ? std::max(4, cases[i].index + 1) : 4) << cases[i].index;
    }
}

// A type or a tier that no object has once dropped the record without a word
// and the location rolled afresh.
class UnreadableLocationRecord : public LocationSaveTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableLocationRecord, IsKeptAsideAndTheSceneStays) {
    // The visit counts as a return, so the record really is read. On a new visit it would be left
    // alone and the failure would not occur.
    Manager().Map().SetIsNewSave(false);
    const std::string broken = GetParam();
    game::PrefsStore::SetString(Key(), broken);
    FakeBox& box = Box("Box_1", {{21, 1, 0, 0, 0}});
    Object("Zombie", "Enemy");
    ExpectError("does not read");
    LocationSaveManager& saves = StartSaves();
    // The broken text is copied to a second key before anything can overwrite it.
    EXPECT_EQ(game::PrefsStore::GetString(Key() + "_Unreadable"), broken);
    // Unlike an empty record, an unreadable one clears nothing: the box keeps its item, and the
    // enemy is still there a frame later.
    EXPECT_EQ(box.held.size(), 1u);
    Step();
    EXPECT_EQ(platform::GameObject::FindGameObjectsWithTag("Enemy").size(), 1u);
    // The manager counts as loaded in spite of the failure. Otherwise the save below would be
    // refused, as it is before a restore.
    EXPECT_TRUE(saves.IsLoaded());

    saves.SaveLocation();
    EXPECT_NE(Stored(), broken);
    // The save replaces the main record but must leave the copy untouched.
    EXPECT_EQ(game::PrefsStore::GetString(Key() + "_Unreadable"), broken);
}

// Each text is well-formed JSON with a value that no object can have. In the second, a good record
// comes before a bad one: a single bad record rejects the whole text, and the good one is not
// restored on its own.
INSTANTIATE_TEST_SUITE_P(Forms, UnreadableLocationRecord,
                         ::testing::Values(R"({"Records":[{"Name":"Chest","Type":"two"}]})",
                                           R"({"Records":[{"Name":"Chest","Type":2},{"Name":"Chest","Type":9}]})",
                                           R"({"Records":[{"Name":"Chest","Type":-1}]})",
                                           R"({"Records":[{"Name":"Zombie","Type":1,"Tier":0}]})",
                                           R"({"Records":[{"Name":"Zombie","Type":1,"Tier":-7}]})"));

TEST_F(LocationSaveTest, CorpsesLastThirtyMinutesAndSettlingAlwaysRestartsTime) {
    Manager().Map().SetIsNewSave(false);
    platform::GameObject& corpseTemplate = Template("Creeper", "Resource");
    corpseTemplate.AddComponent<FakeCreature>();
    corpseTemplate.AddComponent<FakeBox>().corpse = true;
    AddEnemyTemplate(corpseTemplate);
    auto corpse = [](const char* id, std::int64_t expiry) {
        SaveObject dead = Record("EnemyLoot\\Creeper", "Resource", SaveObjectType::Loot, id, {{21, 1, 0, 0, 0}});
        dead.ExpiryTime = expiry;
        return dead;
    };
    // An expiry of -1 counts as past and 60'000 as still ahead, so only Corpse_2 comes back.
    game::PrefsStore::SetString(Key(), game::WriteLocationRecord({corpse("Corpse_1", -1), corpse("Corpse_2", 60'000)}));
    ExpectError("Settling the restored corpses failed");
    int steps = 0;
    StartSaves([&](LocationSaveManager& saves) {
        // Takes the place of the physics step and fails on its third call, in the middle of
        // settling.
        saves.SettleStep = [&](float) {
            if (++steps == 3) throw std::runtime_error("the world is gone");
        };
    });
    // The exception ends the settling: there is no fourth step, and the error is logged without
    // reaching the test.
    EXPECT_EQ(steps, 3);
    // The clock and automatic physics must come back on the failing path too, or one bad step
    // would leave the game paused.
    EXPECT_EQ(platform::Time::timeScale(), game::TimeScaleConfig().NormalTimeScale);
    EXPECT_TRUE(platform::Physics::autoSimulation());
    Step();
    const auto creatures = All<FakeCreature>();
    ASSERT_EQ(creatures.size(), 1u);
    EXPECT_EQ(creatures[0]->GetComponent<FakeBox>()->uniqueName, "Corpse_2");
    // The corpse is frozen even though settling broke off, so it doesn't start to move once
    // physics runs again.
    EXPECT_TRUE(creatures[0]->frozen);

    LocationSaveManager::Instance()->SaveLocation();
    const std::vector<SaveObject> saved = game::ReadLocationRecord(Stored());
    ASSERT_EQ(saved.size(), 1u);
    // Saving starts a new half hour from the moment of the save. The 60'000 the corpse was loaded
    // with is not carried over.
    EXPECT_EQ(saved[0].ExpiryTime, game::GameClock::NowStatic() + 30 * LocationSaveManager::kMillisecondsPerMinute);
}

} // namespace
} // namespace savetest
