// The companion's quest chain: the stored progress read over the designer's
// list, the counting rules by kind, status and place, the key actions' flags,
// the ambush's cell, and streams of events that never undo progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/core/manager/GameManagerMapController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/locations/quests/TutorialFlagHolder.h"
#include "game/locations/quests/MiaQuests.h"
#include "game/player/BaseCharacterController.h"
#include "game/player/CharacterMovementController.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/runtime/Log.h"
#include "tests/game/locations/LocationWorld.h"

namespace locationstest {

// Opens StoreState to the tests, so that Foe can put a character straight into Idle or Dead.
class FoeMovement : public game::CharacterMovementController {
    HF_TYPE_BODY(FoeMovement)
public:
    void Set(game::CharacterState state) { StoreState(state); }
};
HF_TYPE(FoeMovement, "Tests.Locations.FoeMovement", HF_BASES(game::CharacterMovementController))

// A registered character: a creature or not (a turret), alive or dead.
class QuestFoe : public game::BaseCharacterController {
    HF_TYPE_BODY(QuestFoe)
public:
    bool creature = true;
    // Answers from the field, so one class stands in for both a creature and a turret. The
    // kill-all cases depend on this difference.
    bool IsEnemyCreature() const override { return creature; }
    // Looks the movement up on each call by its base type. A FoeMovement added after this
    // component was made, as Foe does, is therefore still found.
    game::CharacterMovementController* MovementController() const override {
        return GetGameObject().GetComponent<game::CharacterMovementController>();
    }
};
HF_TYPE(QuestFoe, "Tests.Locations.QuestFoe", HF_BASES(game::BaseCharacterController))

namespace {

using game::MiaQuest;
using game::MiaQuestStatus;
using game::MiaQuestType;
using Status = game::MiaQuestStatus;
using Type = game::MiaQuestType;

// Builds a quest with the fields the rules look at. The difficulty is fixed at Easy, the one the
// fixture sets, so between cases only the scene tells one place from another.
MiaQuest Quest(std::int32_t index, Type type, Status status, std::int32_t count = 1,
               std::optional<std::vector<game::ItemMiaQuest>> items = std::nullopt, std::string scene = "") {
    MiaQuest quest;
    quest.index = index;
    quest.type = type;
    quest.status = status;
    quest.count = count;
    // nullopt and an empty list are not the same here: nullopt means that the quest has no targets
    // at all, which the stored progress test checks through HasItems.
    quest.items = std::move(items);
    quest.location.scene = std::move(scene);
    quest.location.difficulty = game::Difficulty::Easy;
    return quest;
}

// The third argument is what has been counted so far, not what is wanted. Most cases leave it at
// 0, so that any other value afterwards comes from the event or the stored text.
game::ItemMiaQuest Target(std::int32_t itemId, std::int32_t count, std::int32_t fact = 0) {
    game::ItemMiaQuest target;
    target.itemId = itemId;
    target.count = count;
    target.countFact = fact;
    return target;
}

class MiaQuestsTest : public LocationWorld {
protected:
    // Puts the world in Level02 on Easy before any chain wakes. Quests with the scene Level02 are
    // then quests of this place, and those with Level03 belong elsewhere.
    MiaQuestsTest() {
        Bus().Publish(game::SceneLoadStartedEvent("Level02"));
        Manager().Map().SetLocationDifficulty(game::Difficulty::Easy);
    }

    // A chain woken with the designer's quests and, when given, a stored progress text.
    game::MiaQuests& Chain(std::vector<MiaQuest> quests, const std::string& stored = "") {
        // Written before the spawn, because the chain reads its progress as it wakes. The write
        // also happens for empty text, so a text stored by an earlier case of the same loop does
        // not carry over.
        game::PrefsStore::SetString(game::MiaQuests::kProgressKey, stored);
        // The list is filled in the setup callback, which runs before the wake, so the stored
        // progress finds the quests it has to be laid over.
        return Spawn<game::MiaQuests>("Mia", {}, [&](game::MiaQuests& chain) { chain.quests = std::move(quests); });
    }

    // Makes a character and enters it among the registered enemies. A caller that makes several in
    // one test has to unregister each one itself, or it would still count in the next case.
    QuestFoe& Foe(const std::string& name, bool creature, bool alive) {
        QuestFoe& made = Spawn<QuestFoe>(name, {}, [&](QuestFoe& foe) {
            foe.creature = creature;
            foe.GetGameObject().AddComponent<FoeMovement>();
            Root().RegisterEnemy(foe);
        });
        // After its wake, which starts every character idle.
        made.GetGameObject().GetComponent<FoeMovement>()->Set(alive ? game::CharacterState::Idle : game::CharacterState::Dead);
        return made;
    }
};

// Gives an empty list both for a quest without targets and for one whose target list is empty, so
// a caller that needs to tell them apart must ask HasItems as well.
std::vector<std::int32_t> ItemFacts(const MiaQuest& quest) {
    std::vector<std::int32_t> facts;
    if (quest.items)
        for (const auto& target : *quest.items) facts.push_back(target.countFact);
    return facts;
}

// Each case wakes a new chain over the same two quests, one with two targets and one with none.
// Everything in them starts at None and 0, so any other value must have come from the stored text.
TEST_F(MiaQuestsTest, StoredProgressIsAppliedOverTheDesignersList) {
    struct Expect {
        std::int32_t index;
        std::int32_t countFact;
        Status status;
        std::optional<std::vector<std::int32_t>> items;  // nullopt: the quest has no targets
    };
    struct Case {
        const char* name;
        std::string stored;
        std::vector<Expect> quests;
        // Whether waking over this text has to log an error. Skipped item values, an unknown index
        // and a second group are all accepted quietly; a text or value that cannot be read is not.
        bool logsError;
    };
    // The item values are matched to the targets by position. With two targets, "2;0" gives 2 and
    // 0, while "3;5;7;9" gives 3 and 5 and drops the rest. The text {} takes the whole target list
    // away, and an index not in the designer's list adds a quest at the end.
    const std::vector<Case> cases = {
        {"empty text", "", {{1, 0, Status::None, std::vector<std::int32_t>{0, 0}}, {2, 0, Status::None, std::nullopt}}, false},
        {"known index",
         R"(<Root><Quests><Q index="1"><countFact>1</countFact><status>Agree</status><items>2;0</items></Q></Quests></Root>)",
         {{1, 1, Status::Agree, std::vector<std::int32_t>{2, 0}}, {2, 0, Status::None, std::nullopt}}, false},
        {"unknown index appended",
         R"(<Root><Quests><Q index="9"><countFact>4</countFact><status>Success</status></Q></Quests></Root>)",
         {{1, 0, Status::None, std::vector<std::int32_t>{0, 0}}, {2, 0, Status::None, std::nullopt},
          {9, 4, Status::Success, std::nullopt}}, false},
        {"extra item values skipped", R"(<Root><Quests><Q index="1"><items>3;5;7;9</items></Q></Quests></Root>)",
         {{1, 0, Status::None, std::vector<std::int32_t>{3, 5}}, {2, 0, Status::None, std::nullopt}}, false},
        {"{} removes the targets", R"(<Root><Quests><Q index="1"><items>{}</items></Q></Quests></Root>)",
         {{1, 0, Status::None, std::nullopt}, {2, 0, Status::None, std::nullopt}}, false},
        {"two groups", R"(<Root><Quests><Q index="1"><status>Agree</status></Q></Quests><Quests><Q index="2"><status>Briefing</status></Q></Quests></Root>)",
         {{1, 0, Status::Agree, std::vector<std::int32_t>{0, 0}}, {2, 0, Status::Briefing, std::nullopt}}, false},
        {"text that does not parse", "<Root><Quests><Q index=\"1\">",
         {{1, 0, Status::None, std::vector<std::int32_t>{0, 0}}, {2, 0, Status::None, std::nullopt}}, true},
        {"unknown status keeps what came before",
         R"(<Root><Quests><Q index="1"><status>Agree</status></Q><Q index="2"><countFact>3</countFact><status>Agreed</status></Q></Quests></Root>)",
         {{1, 0, Status::Agree, std::vector<std::int32_t>{0, 0}}, {2, 0, Status::None, std::nullopt}}, true},
        {"count that is not a number", R"(<Root><Quests><Q index="1"><countFact>two</countFact></Q></Quests></Root>)",
         {{1, 0, Status::None, std::vector<std::int32_t>{0, 0}}, {2, 0, Status::None, std::nullopt}}, true},
        {"item value that is not a number", R"(<Root><Quests><Q index="1"><items>1;x</items></Q></Quests></Root>)",
         {{1, 0, Status::None, std::vector<std::int32_t>{0, 0}}, {2, 0, Status::None, std::nullopt}}, true},
        {"index that is not a number", R"(<Root><Quests><Q index="one"><countFact>1</countFact></Q></Quests></Root>)",
         {{1, 0, Status::None, std::vector<std::int32_t>{0, 0}}, {2, 0, Status::None, std::nullopt}}, true},
    };
    // Declares the errors of the bad texts as expected for the whole test. Which cases may log
    // them is checked for each case below.
    ExpectError("MiaQuests: ");
    for (const Case& c : cases) {
        // A new sink for each case, so that an error logged by an earlier text is not counted
        // against this one.
        platform::MemoryLogSink sink;
        platform::ScopedLogSink capture(sink, true);
        auto& chain = Chain({Quest(1, Type::Pickup, Status::None, 1, std::vector{Target(21, 2), Target(22, 1)}),
                             Quest(2, Type::CutDownTrees, Status::None, 3)},
                            c.stored);
        // An assert rather than an expect, since the loop below indexes the chain's list by the
        // expected size.
        ASSERT_EQ(chain.quests.size(), c.quests.size()) << c.name;
        for (std::size_t i = 0; i < c.quests.size(); ++i) {
            const MiaQuest& quest = chain.quests[i];
            EXPECT_EQ(quest.index, c.quests[i].index) << c.name;
            // In the unknown status case quest 2 has a readable countFact of 3 ahead of its bad
            // status, yet 0 is expected. A quest's values take effect together or not at all,
            // while quest 1, read before it, keeps its Agree.
            EXPECT_EQ(quest.countFact, c.quests[i].countFact) << c.name << " quest " << quest.index;
            EXPECT_EQ(quest.status, c.quests[i].status) << c.name << " quest " << quest.index;
            EXPECT_EQ(quest.HasItems(), c.quests[i].items.has_value()) << c.name << " quest " << quest.index;
            if (c.quests[i].items) {
                // The same rule holds inside the item list: "1;x" leaves both counts at 0,
                // although its first value is a number.
                EXPECT_EQ(ItemFacts(quest), *c.quests[i].items) << c.name;
            }
        }
        const auto errors = sink.Errors();
        EXPECT_EQ(!errors.empty(), c.logsError) << c.name;
        // Every error must also hold the word MiaQuests in double quotes, which the prefix
        // declared above does not have.
        for (const auto& error : errors) EXPECT_NE(error.message.find("\"MiaQuests\""), std::string::npos) << c.name;
        EXPECT_EQ(game::MiaQuests::Instance(), &chain) << c.name << ": the game goes on with the chain";
        // The step lets the destroy take effect before the next case wakes its own chain, as
        // Instance gives out one chain only.
        platform::Destroy(chain.GetGameObject());
        Step();
    }
}

TEST_F(MiaQuestsTest, ASwitchedOffChainLeavesTheStoredProgressUnread) {
    // Must be set before the chain is made, because the switch is read on waking.
    game::PrefsX::SetBool(game::MiaQuests::kOnKey, false);
    auto& chain = Chain({Quest(1, Type::CutDownTrees, Status::None)},
                        R"(<Root><Quests><Q index="1"><status>Agree</status></Q></Quests></Root>)");
    EXPECT_FALSE(chain.questsOn);
    // The stored text is well formed and names an existing quest, so None here means that it was
    // left unread, not that reading it failed.
    EXPECT_EQ(chain.quests[0].status, Status::None);
}

// A copy keeps the finish texts as finish texts and the list texts as list texts.
TEST_F(MiaQuestsTest, ACopyHasEveryFieldOfItsSource) {
    // The fields are given values of their own on purpose: a field left at its default would
    // compare equal even if the copy forgot it. A field added to MiaQuest needs a value here too.
    MiaQuest source = Quest(4, Type::Craft, Status::Agree, 2, std::vector{Target(60, 1, 1)}, "Level02");
    source.messageInList = {"Find an axe"};
    source.messageFinishList = {"Well done"};
    source.goal = "goal";
    source.description = "description";
    source.shortMessage = "short";
    source.reward = 5;
    source.addParam = "param";
    source.keyAction = game::MiaQuestKeyAction::CraftAxe;
    source.checkItems = game::MiaQuestCheckItems::Axe;
    source.location.text = "the forest";
    const MiaQuest copy(source);
    // The two message lists hold different texts and are compared by value, so a copy that swapped
    // them fails here with a clear message.
    EXPECT_EQ(copy.messageInList, std::vector<std::string>{"Find an axe"});
    EXPECT_EQ(copy.messageFinishList, std::vector<std::string>{"Well done"});
    // Covers the remaining fields, as far as the equality of MiaQuest compares them.
    EXPECT_EQ(copy, source);
}

// Each case wakes a chain with a single quest, sends it one event and compares the count and the
// status. Both are checked because some kinds finish by counting and others by a plain check.
TEST_F(MiaQuestsTest, EventsCountOnlyTheQuestsOfTheirKindStatusAndPlace) {
    struct Case {
        const char* name;
        MiaQuest quest;
        std::function<void(game::MiaQuests&)> event;
        // Stays 0 even on success for the kinds that do not count: visits, mail, buildings,
        // kill-all, and item quests, whose counts are kept in their targets.
        std::int32_t countFact;
        Status status;
    };
    // One call counts one tree. With a count of 2 the quest goes to 1 and stays Agree; with a
    // count of 1 the same call reaches the goal and turns it to Success.
    const auto tree = [](game::MiaQuests& c) { c.AddProgress(Type::CutDownTrees); };
    const auto killBloodless = [](game::MiaQuests& c) { c.OnEnemyKilled("Bloodless"); };
    // Makes an event out of plain numbers. The radio flag decides what the chain hears when it
    // asks whether some item has been built.
    const auto built = [](int floors, int constructions, bool radio) {
        // Captures by value, since the returned function is called long after the arguments of
        // this call are gone.
        return [=](game::MiaQuests& c) {
            game::BuiltFacts facts;
            facts.floors = floors;
            facts.constructions = constructions;
            facts.hasBuiltAny = [radio](const std::vector<std::uint32_t>& ids) {
                // Says yes only when 218 is among the ids asked for. The craft quest with target
                // 218 therefore succeeds on building, while the one with target 60 stays Agree
                // although the radio flag is on.
                return radio && std::find(ids.begin(), ids.end(), 218u) != ids.end();
            };
            c.CheckBuildQuests(facts);
        };
    };
    // The building cases change one number at a time: 3 floors with 7 constructions and 4 with 7
    // stay Agree, and 4 with 8 succeeds. A named kill with no scene counts wherever it happens,
    // but kill-all with no scene is not finished. An item gained at None turns a craft quest to
    // CompletedBefore and leaves a pickup at None. Targets that want 0 are met from the start, so
    // any item added completes them.
    const std::vector<Case> cases = {
        {"tree on an agreed quest", Quest(1, Type::CutDownTrees, Status::Agree, 2), tree, 1, Status::Agree},
        {"last tree", Quest(1, Type::CutDownTrees, Status::Agree, 1), tree, 1, Status::Success},
        {"tree before agreeing", Quest(1, Type::CutDownTrees, Status::Briefing, 1), tree, 0, Status::Briefing},
        {"stone on a tree quest", Quest(1, Type::CutDownTrees, Status::Agree, 1),
         [](game::MiaQuests& c) { c.AddProgress(Type::HarvestStoneNodes); }, 0, Status::Agree},
        {"trade", Quest(1, Type::ExchangeWithTrader, Status::Agree, 1),
         [](game::MiaQuests& c) { c.AddProgressOnly(Type::ExchangeWithTrader); }, 1, Status::Success},
        {"kill with no place", Quest(1, Type::Kill_Bloodless, Status::Agree, 1), killBloodless, 1, Status::Success},
        {"kill here", Quest(1, Type::Kill_Bloodless, Status::Agree, 2, std::nullopt, "Level02"), killBloodless, 1, Status::Agree},
        {"kill elsewhere", Quest(1, Type::Kill_Bloodless, Status::Agree, 1, std::nullopt, "Level03"), killBloodless, 0, Status::Agree},
        {"kill of another name", Quest(1, Type::Kill_Zikhtel, Status::Agree, 1), killBloodless, 0, Status::Agree},
        {"turret", Quest(1, Type::Kill_turrel, Status::Agree, 1), [](game::MiaQuests& c) { c.OnEnemyKilled("Turret"); }, 1, Status::Success},
        {"kill all on an empty location", Quest(1, Type::Kill_All, Status::Agree, 1, std::nullopt, "Level02"), killBloodless, 0, Status::Success},
        {"kill all needs the place named", Quest(1, Type::Kill_All, Status::Agree, 1), killBloodless, 0, Status::Agree},
        {"visit here", Quest(1, Type::VisitArea, Status::Agree, 1, std::nullopt, "Level02"),
         [](game::MiaQuests& c) { c.OnLocationVisited(); }, 0, Status::Success},
        {"visit elsewhere", Quest(1, Type::VisitArea, Status::Agree, 1, std::nullopt, "Level03"),
         [](game::MiaQuests& c) { c.OnLocationVisited(); }, 0, Status::Agree},
        {"loot", Quest(1, Type::LootContainers, Status::Agree, 1), [](game::MiaQuests& c) { c.CountLootedContainer(); }, 1, Status::Success},
        {"mail", Quest(1, Type::CheckMail, Status::Agree, 1), [](game::MiaQuests& c) { c.CheckMail(); }, 0, Status::Success},
        {"building at 3 floors and 7", Quest(1, Type::Building, Status::Agree), built(3, 7, false), 0, Status::Agree},
        {"building at 4 floors and 7", Quest(1, Type::Building, Status::Agree), built(4, 7, false), 0, Status::Agree},
        {"building at 4 floors and 8", Quest(1, Type::Building, Status::Agree), built(4, 8, false), 0, Status::Success},
        {"radio built", Quest(1, Type::BuildingRadio, Status::Agree), built(0, 0, true), 0, Status::Success},
        {"radio not built", Quest(1, Type::BuildingRadio, Status::Agree), built(9, 9, false), 0, Status::Agree},
        {"radio craft quest on building", Quest(1, Type::Craft, Status::Agree, 1, std::vector{Target(218, 1)}), built(0, 0, true), 0, Status::Success},
        {"other craft quest on building", Quest(1, Type::Craft, Status::Agree, 1, std::vector{Target(60, 1)}), built(0, 0, true), 0, Status::Agree},
        {"craft agreed", Quest(1, Type::Craft, Status::Agree, 1, std::vector{Target(60, 1)}),
         [](game::MiaQuests& c) { c.OnItemAdded(60, 1); }, 0, Status::Success},
        {"craft from None", Quest(1, Type::Craft, Status::None, 1, std::vector{Target(60, 1)}),
         [](game::MiaQuests& c) { c.OnItemAdded(60, 1); }, 0, Status::CompletedBefore},
        {"pickup before agreeing", Quest(1, Type::Pickup, Status::None, 1, std::vector{Target(60, 1)}),
         [](game::MiaQuests& c) { c.OnItemAdded(60, 1); }, 0, Status::None},
        {"pickup of another item", Quest(1, Type::Pickup, Status::Agree, 1, std::vector{Target(60, 1)}),
         [](game::MiaQuests& c) { c.OnItemAdded(21, 1); }, 0, Status::Agree},
        {"targets of count 0", Quest(1, Type::Pickup, Status::Agree, 1, std::vector{Target(60, 0), Target(61, 0)}),
         [](game::MiaQuests& c) { c.OnItemAdded(21, 1); }, 0, Status::Success},
        {"item quest without targets", Quest(1, Type::Pickup, Status::Agree, 1),
         [](game::MiaQuests& c) { c.OnItemAdded(60, 1); }, 0, Status::Agree},
        {"current quest completed", Quest(1, Type::FindPlace, Status::Agree),
         [](game::MiaQuests& c) { c.currentQuestIndex = 0; c.CompleteCurrent(); }, 0, Status::Success},
    };
    for (const Case& c : cases) {
        // A chain of its own for each case, so the quest under test is always at position 0 and
        // carries nothing over from the last event.
        auto& chain = Chain({c.quest});
        c.event(chain);
        EXPECT_EQ(chain.quests[0].countFact, c.countFact) << c.name;
        EXPECT_EQ(chain.quests[0].status, c.status) << c.name;
        platform::Destroy(chain.GetGameObject());
        Step();
    }
}

// One character is registered in each case. The kill reported is of some other enemy, so the event
// only makes the chain look again at who is left, and the registered character decides the result.
TEST_F(MiaQuestsTest, KillAllWaitsForTheLastLiveCreatureOnly) {
    struct Case {
        const char* name;
        bool creature;
        bool alive;
        Status status;
    };
    // A turret does not hold the quest up even while alive, nor does a creature that is dead but
    // still registered. Only the third case, both creature and alive, keeps it at Agree.
    for (const Case& c : {Case{"a live turret", false, true, Status::Success}, Case{"a dead creature", true, false, Status::Success},
                          Case{"a live creature", true, true, Status::Agree}}) {
        QuestFoe& foe = Foe("Foe", c.creature, c.alive);
        auto& chain = Chain({Quest(1, Type::Kill_All, Status::Agree, 1, std::nullopt, "Level02")});
        chain.OnEnemyKilled("Zombie");
        EXPECT_EQ(chain.quests[0].status, c.status) << c.name;
        // Taken out of the registry before it is destroyed, so that the next case is decided by
        // its own character alone.
        Root().UnregisterEnemy(foe);
        platform::Destroy(foe.GetGameObject());
        platform::Destroy(chain.GetGameObject());
        Step();
    }
}

TEST_F(MiaQuestsTest, CollectQuestsCountWhatTheBagHoldsAfterAGrant) {
    // Both quests want the same item and differ in status, so one grant shows the counting and the
    // refusal together.
    auto& chain = Chain({Quest(1, Type::ItemsInInventory, Status::Agree, 1, std::vector{Target(kLog, 3)}),
                         Quest(2, Type::ItemsInInventory, Status::None, 1, std::vector{Target(kLog, 1)})});
    // Goes through the grant service instead of calling the chain, which also checks that the
    // chain hears of grants. Two logs bring the count to 2 of 3, and one more completes it.
    grants.AddItems(kLog, 2, game::ItemGrantRewardType::NoMultiplierWithPremium, "Chop");
    EXPECT_EQ(ItemFacts(chain.quests[0]), std::vector<std::int32_t>{2});
    EXPECT_EQ(chain.quests[0].status, Status::Agree);
    grants.AddItems(kLog, 1, game::ItemGrantRewardType::NoMultiplierWithPremium, "Chop");
    EXPECT_EQ(chain.quests[0].status, Status::Success);
    EXPECT_EQ(ItemFacts(chain.quests[1]), std::vector<std::int32_t>{0}) << "a quest not agreed is not counted";
}

TEST_F(MiaQuestsTest, KeyActionsSetTheirFlags) {
    struct Case {
        game::MiaQuestKeyAction action;
        // Flags that are true before the action and have to be false after it.
        std::vector<std::string> clearedFlags;
        // Area whose stored timer and position the action must delete. Empty for the actions that
        // have no area.
        std::string timeLockArea;
        // The time lock the map must report afterwards. The -1 is a filler, not compared when the
        // area is empty.
        std::int32_t timeLock;
    };
    const std::vector<Case> cases = {
        {game::MiaQuestKeyAction::HintWoodStone, {"HintTwo", "Hint_Auto"}, "", -1},
        {game::MiaQuestKeyAction::LookMail, {"Hint_Mail"}, "", -1},
        {game::MiaQuestKeyAction::HintYucca, {"HintYucca"}, "", -1},
        {game::MiaQuestKeyAction::CraftAxe, {"Hint_FirstCraft_AxePickaxe"}, "", -1},
        {game::MiaQuestKeyAction::HintBuilding, {"Tutorial", "Hint_Building"}, "", -1},
        {game::MiaQuestKeyAction::SpawnHumanitarianAid, {}, "Humanitarian aid", 0},
        {game::MiaQuestKeyAction::SpawnPlaneCrash, {}, "Plane crash", 1},
        {game::MiaQuestKeyAction::SpawnCarAccident, {}, "Car accident", 2},
        {game::MiaQuestKeyAction::SpawnVendor, {}, "VENDOR", 3},
    };
    auto& tutorial = Spawn<game::TutorialFlagHolder>("HomeScreen");
    for (const Case& c : cases) {
        // Switched on first, so that a false afterwards is the work of the action and not a value
        // that was there already.
        for (const std::string& flag : c.clearedFlags) game::PrefsX::SetBool(flag, true);
        if (!c.timeLockArea.empty()) {
            // The 5 only makes the keys exist. What is checked later is that they are gone, not
            // what they held.
            game::PrefsStore::SetInt("SecondsTimer" + c.timeLockArea, 5);
            game::PrefsStore::SetInt("Position" + c.timeLockArea, 5);
        }
        // The holder is shared by all cases, and the building hint turns it off, so it is turned
        // on again each time.
        tutorial.tutorialOn = true;
        // A quest still at Briefing stands first, so the chain has to search for the agreed one
        // and cannot simply take the head of the list.
        MiaQuest first = Quest(1, Type::None, Status::Briefing);
        MiaQuest agreed = Quest(2, Type::None, Status::Agree);
        agreed.keyAction = c.action;
        auto& chain = Chain({first, agreed});
        chain.ApplyKeyAction();
        const std::string name(platform::EnumNames<game::MiaQuestKeyAction>::Name(c.action).value_or("?"));
        // The fallback is true, so a flag that was merely deleted would fail here. It has to be
        // stored as false.
        for (const std::string& flag : c.clearedFlags) EXPECT_FALSE(game::PrefsX::GetBool(flag, true)) << name << " " << flag;
        // Only the building hint may end the tutorial; every other action has to leave it on.
        EXPECT_EQ(tutorial.tutorialOn, c.action != game::MiaQuestKeyAction::HintBuilding) << name;
        if (!c.timeLockArea.empty()) {
            EXPECT_FALSE(game::PrefsStore::HasKey("SecondsTimer" + c.timeLockArea)) << name;
            EXPECT_FALSE(game::PrefsStore::HasKey("Position" + c.timeLockArea)) << name;
            EXPECT_EQ(Manager().Map().RandomTimeLock(), c.timeLock) << name;
        }
        platform::Destroy(chain.GetGameObject());
        Step();
    }
    // Counted over all the cases together, so a message from any other action would fail here as
    // well.
    EXPECT_EQ(log.messages.size(), 1u) << "the wood-and-stone hint shows one message";
}

TEST_F(MiaQuestsTest, TheWoodAndStoneHintClearsThePlayersOwnFlagWhenThereIsOne) {
    // Runs the hint on a chain of its own and removes it again, so the test can do the same thing
    // first without a player and then with one.
    const auto hint = [this] {
        MiaQuest agreed = Quest(1, Type::None, Status::Agree);
        agreed.keyAction = game::MiaQuestKeyAction::HintWoodStone;
        auto& chain = Chain({agreed});
        chain.ApplyKeyAction();
        platform::Destroy(chain.GetGameObject());
        Step();
    };
    {
        platform::MemoryLogSink sink;
        platform::ScopedLogSink capture(sink, true);
        hint();
        // A missing player is a warning and not an error, since the hint can still do the rest of
        // its work.
        EXPECT_TRUE(sink.Contains("MiaQuests: no player", platform::LogLevel::Warning));
        EXPECT_FALSE(game::PrefsX::GetBool("Hint_Auto", true)) << "the stored flag is cleared all the same";
    }
    auto& player = platform::GameObject::Create("Player").AddComponent<game::PlayerMainCharacterController>();
    // Without this precondition the last check would prove nothing, as the flag might have been
    // false from the start.
    ASSERT_TRUE(player.autoHintGiven);
    hint();
    EXPECT_FALSE(player.autoHintGiven);
}

TEST_F(MiaQuestsTest, MissingScenePartsAreNamedAndTheAmbushSkipped) {
    ExpectError("MiaQuests: no LocationController");
    platform::MemoryLogSink sink;
    platform::ScopedLogSink capture(sink, true);
    MiaQuest walkers = Quest(1, Type::None, Status::Agree);
    // This action needs a LocationController, and the test world has none.
    walkers.keyAction = game::MiaQuestKeyAction::SpawnWalker;
    auto& chain = Chain({walkers});
    chain.ApplyKeyAction();
    const auto errors = sink.Errors();
    // Exactly one error is wanted, and the assert also keeps the index on the next line valid.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("LocationController"), std::string::npos) << errors[0].message;
}

// Uses no fixture, because the choice is a static function of the marker, the player and the free
// test.
TEST(MiaQuestsAmbush, TheFarthestFreeCellFromThePlayer) {
    using platform::Vector3;
    struct Case {
        const char* name;
        Vector3 player;
        std::function<bool(const Vector3&)> isFree;
        Vector3 expected;
    };
    // Every expected cell has the marker's height of 1, although the players stand at 0.
    const Vector3 marker(10, 1, 10);
    // Seen from x 0, z 10, the cells at x 12 with z 8 and z 12 are equally far: 12 and 2 along the
    // axes. The first one visited, z 8, is kept. In the tie case x 8 and x 12 are both 2 and 2
    // away, and x 8 wins. With no free cell the result is 0, 1, 0.
    const std::vector<Case> cases = {
        {"every cell free, player west", {0, 0, 10}, [](const Vector3&) { return true; }, {12, 1, 8}},
        {"only the near row free", {0, 0, 10}, [](const Vector3& p) { return p.x < 9; }, {8, 1, 8}},
        {"a tie keeps the first", {10, 0, 10}, [](const Vector3& p) { return p.z == 12 && (p.x == 8 || p.x == 12); }, {8, 1, 12}},
        {"no cell free", {0, 0, 0}, [](const Vector3&) { return false; }, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 at = game::MiaQuests::FarthestFreeCell(marker, c.player, c.isFree);
        // Exact comparison is fine here, as small whole numbers are held exactly in a float.
        EXPECT_EQ(at.x, c.expected.x) << c.name;
        EXPECT_EQ(at.y, c.expected.y) << c.name;
        EXPECT_EQ(at.z, c.expected.z) << c.name;
    }
}

// Whatever the player does in whatever order, no status moves back and no count goes down.
TEST_F(MiaQuestsTest, SeededEventStreamsNeverUndoProgress) {
    const std::vector<Type> kinds = {Type::CutDownTrees, Type::HarvestStoneNodes, Type::Kill_Bloodless, Type::Kill_All,
                                     Type::LootContainers, Type::ItemsInInventory, Type::Pickup, Type::Craft,
                                     Type::ExchangeWithTrader, Type::VisitArea, Type::Building, Type::CheckMail};
    // The seed is part of each failure message, so a failing stream can be run again in the same
    // build.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        std::vector<MiaQuest> quests;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            // About a third of the quests start unagreed, so the streams also reach the rules for
            // quests at None.
            const Status status = random() % 3 == 0 ? Status::None : Status::Agree;
            // Counts from 1 to 4 and targets from 1 to 3 are small enough for quests to finish
            // within the sixty steps, after which further events hit finished quests.
            quests.push_back(Quest(static_cast<std::int32_t>(i), kinds[i], status, 1 + static_cast<std::int32_t>(random() % 4),
                                   std::vector{Target(random() % 2 ? kLog : kStone, 1 + static_cast<std::int32_t>(random() % 3))},
                                   random() % 2 ? "" : "Level02"));
        }
        auto& chain = Chain(quests);
        for (int step = 0; step < 60; ++step) {
            // Has to be a copy. The events change the chain's list in place, so a reference would
            // compare each quest with itself.
            const std::vector<MiaQuest> before = chain.quests;
            switch (random() % 8) {
            case 0: chain.AddProgress(kinds[random() % kinds.size()]); break;
            case 1: chain.OnEnemyKilled(random() % 2 ? "Bloodless" : "Zombie"); break;
            case 2: chain.OnItemAdded(random() % 2 ? kLog : kStone, 1); break;
            case 3: chain.CountLootedContainer(); break;
            case 4: chain.OnLocationVisited(); break;
            case 5: chain.CheckMail(); break;
            // Unlike case 2, which tells the chain directly, this goes through the grant, the way
            // on which collect quests are counted.
            case 6: grants.AddItems(random() % 2 ? kLog : kStone, 1, game::ItemGrantRewardType::NoMultiplierWithPremium, "Pickup"); break;
            default: {
                game::BuiltFacts facts;
                facts.floors = static_cast<int>(random() % 6);
                // Floors run from 0 to 5 and constructions from 0 to 9, so the facts can fall on
                // either side of the 4 and 8 that finish a building quest. They may also shrink
                // from one step to the next, which must not undo a success.
                facts.constructions = static_cast<int>(random() % 10);
                chain.CheckBuildQuests(facts);
            }
            }
            for (std::size_t i = 0; i < before.size(); ++i) {
                const MiaQuest& now = chain.quests[i];
                // Compares the statuses by their numeric order, so the enum has to list them in
                // the order a quest passes through them.
                EXPECT_GE(static_cast<int>(now.status), static_cast<int>(before[i].status)) << "seed " << seed << " quest " << i;
                EXPECT_GE(now.countFact, before[i].countFact) << "seed " << seed << " quest " << i;
                // Collect quests follow the bag, which may shrink; every other target only grows.
                if (now.type == Type::ItemsInInventory) continue;
                const auto facts = ItemFacts(now);
                const auto factsBefore = ItemFacts(before[i]);
                for (std::size_t t = 0; t < facts.size(); ++t) {
                    EXPECT_GE(facts[t], factsBefore[t]) << "seed " << seed << " quest " << i;
                }
            }
        }
        platform::Destroy(chain.GetGameObject());
        // The bag outlives the chain. Without clearing it, the collect quests of the next seed
        // would start with the items of this one.
        bag->Clear(false);
        Step();
    }
}

// Each quest in the given finished state moves on 0.5 s later, once, unless
// something moved it meanwhile; a state that is not finished is refused.
TEST_F(MiaQuestsTest, FinishedQuestsMoveOnHalfASecondLater) {
    struct Case {
        const char* name;
        Status given;
        std::vector<Status> after;  // quests 1..4 at None, Success, CompletedBefore, Success
        bool logsError;
    };
    // Only quests in the given state move: Success goes to NextQuest and CompletedBefore to
    // Completed. Agree is no finished state, so that call logs an error and changes nothing.
    const std::vector<Case> cases = {
        {"done quests", Status::Success, {Status::None, Status::NextQuest, Status::CompletedBefore, Status::NextQuest}, false},
        {"crafted before agreed", Status::CompletedBefore,
         {Status::None, Status::Success, Status::Completed, Status::Success}, false},
        {"not a finished state", Status::Agree, {Status::None, Status::Success, Status::CompletedBefore, Status::Success}, true},
    };
    ExpectError("MiaQuests: ScheduleNextIfDone was given Agree");
    for (const Case& c : cases) {
        platform::MemoryLogSink sink;
        platform::ScopedLogSink capture(sink, true);
        game::MiaQuests& chain = Chain({Quest(1, Type::Pickup, Status::None), Quest(2, Type::Pickup, Status::Success),
                                        Quest(3, Type::Craft, Status::CompletedBefore), Quest(4, Type::CheckMail, Status::Success)});
        chain.ScheduleNextIfDone(c.given);
        chain.ScheduleNextIfDone(c.given);  // a second close before the first step: still one step
        // Checks at 0.4 s and again at 0.6 s, on both sides of the half second, with room for the
        // length of a frame.
        StepSeconds(0.4f);
        EXPECT_EQ(chain.quests[1].status, Status::Success) << c.name << ": not yet";
        EXPECT_EQ(chain.quests[2].status, Status::CompletedBefore) << c.name << ": not yet";
        StepSeconds(0.2f);
        for (std::size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(chain.quests[i].status, c.after[i]) << c.name << " quest " << i + 1;
        // The refusal must be logged in its own case, and the two accepted states must stay quiet.
        EXPECT_EQ(!sink.Errors().empty(), c.logsError) << c.name;
        platform::Destroy(chain.GetGameObject());
        Step();
    }
}

TEST_F(MiaQuestsTest, AChainGoneBeforeItsStepIsNotReached) {
    game::MiaQuests& chain = Chain({Quest(1, Type::Pickup, Status::Success)});
    chain.ScheduleNextIfDone(Status::Success);
    // Destroyed while its step is still waiting. The full second that follows runs past the moment
    // when the step was due, so a call into the destroyed chain would happen within it.
    platform::Destroy(chain.GetGameObject());
    StepSeconds(1.0f);
    EXPECT_EQ(game::MiaQuests::Instance(), nullptr);
}

} // namespace
} // namespace locationstest
