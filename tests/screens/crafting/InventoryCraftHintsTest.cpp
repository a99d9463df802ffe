// The crafting action service on the shipped home: the stone axe crafted from
// the blueprints window takes its planks from the bag, then a box, and shows
// its hint once across runs; a job's rounds against one round's taking; a full
// bag with an empty weapon slot; results that fit nowhere going to the mail.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/GameBootstrap.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftInfo.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "game/loot/mail/MailController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/widgets/Button.h"
#include "screens/crafting/InventoryCraftHints.h"
#include "screens/crafting/blueprints/BlueprintsWindow.h"
#include "screens/crafting/standard/InventoryCraftingBlueprintUI.h"
#include "tests/game/ShippedHome.h"
#include "tests/screens/crafting/CraftFromWindow.h"
#include "tests/screens/crafting/HomeBox.h"
#include "ui/windows/UIWindow.h"

namespace crafthintstest {
namespace {

enum : std::uint32_t { kWood = 21, kStone = 22, kStoneAxe = 60, kStonePickaxe = 61, kPlanks = 136 };
enum : std::int32_t { kAxeBlueprint = 3, kPickaxeBlueprint = 20 };

// Turns the bus events into strings, so a test compares a whole list at once and an extra, missing
// or reordered event fails as clearly as a wrong value.
class Heard : public platform::Object {
    HF_TYPE_BODY(Heard)
public:
    std::vector<std::string> messages;
    std::vector<std::string> grants;
    std::vector<std::string> crafted;
    void OnMessage(const game::MessageEvent& e) { messages.push_back(e.Message); }
    void OnGrant(const game::RewardGrantEvent& e) {
        // A grant of one item 61 from the source Craft is kept as "61 x1 Craft".
        grants.push_back(std::to_string(e.ItemName) + " x" + std::to_string(e.Amount) + " " + e.Source);
    }
    void OnCrafted(const game::ItemCraftedEvent& e) { crafted.push_back(std::to_string(e.ItemId) + " " + e.BenchId); }
};
HF_TYPE(Heard, "Tests.Crafting.CraftHintsHeard", HF_BASES(platform::Object))

class InventoryCraftHintsTest : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        Listen();
    }
    // The listener comes off the bus and the boxes are destroyed while the home is still there;
    // the base class takes the home down last.
    void TearDown() override {
        Unlisten();
        for (auto& box : boxes_)
            if (platform::GameObject* go = box.Get()) platform::Destroy(*go);
        ShippedHome::TearDown();
    }
    void Listen() {
        Bus()->Subscribe<game::MessageEvent>(&heard, &Heard::OnMessage);
        Bus()->Subscribe<game::RewardGrantEvent>(&heard, &Heard::OnGrant);
        Bus()->Subscribe<game::ItemCraftedEvent>(&heard, &Heard::OnCrafted);
    }
    void Unlisten() {
        // With no world there is no bus to leave, so this returns before the calls below would use
        // one.
        if (!game::ItemWorld::Current() || !Bus()) return;
        Bus()->Unsubscribe<game::MessageEvent>(&heard, &Heard::OnMessage);
        Bus()->Unsubscribe<game::RewardGrantEvent>(&heard, &Heard::OnGrant);
        Bus()->Unsubscribe<game::ItemCraftedEvent>(&heard, &Heard::OnCrafted);
    }

    static framework::EventManager* Bus() { return game::ItemWorld::Current()->EventBus(); }
    static game::InventoryManager& Bag() { return *game::InventoryManager::Current(); }
    static game::InventoryCraftHints& Hints() { return *game::InventoryCraftHints::Instance(); }
    static std::uint32_t InBag(std::uint32_t id) { return Bag().GetItemCount(id, false); }
    // Exactly `count` in the bag and none in the home's own storage boxes.
    static void SetInBag(std::uint32_t id, std::uint32_t count) {
        // Clears the storage, then the bag, and only then adds the wanted count, so the result
        // does not depend on what the shipped home starts with or what an earlier case left
        // behind.
        game::inventory::HomeStorageInventory* storage = game::inventory::HomeStorageInventory::Existing();
        if (storage) storage->RemoveFromStorage(id, storage->GetStorageCount(id));
        Bag().RemoveItem(id, InBag(id), false);
        if (count) {
            ASSERT_TRUE(Bag().AddItem(id, "Test", count));
        }
    }
    static const game::BlueprintEntity* Blueprint(std::int32_t id) {
        return game::BlueprintCatalog::Instance()->GetBlueprint(id);
    }
    static std::unique_ptr<game::CraftInfo> Job(std::int32_t blueprint, std::int32_t amount) {
        // Builds the job directly, with an empty routine handle and null pointers, so the service
        // can be tested without opening a window. Only the blueprint and the amount matter to
        // these tests.
        auto job = std::make_unique<game::CraftInfo>(platform::RoutineHandle{}, nullptr, nullptr, nullptr,
                                                     Blueprint(blueprint));
        job->Amount = amount;
        return job;
    }
    // Makes a storage box with one stack in slot 0. A stack of 0 leaves the box empty but still
    // present, which lets a test case say "nothing in the box" without a separate path.
    craftingtest::HomeBox& Box(std::uint32_t id, std::uint32_t stack) {
        auto& box = platform::GameObject::Create("Box").AddComponent<craftingtest::HomeBox>();
        boxes_.emplace_back(&box.GetGameObject());
        if (stack) {
            game::InventoryItemBase& item = game::ItemController::Controller()->InstantiateItemView(id);
            item.CurrentStackSize(stack);
            EXPECT_TRUE(box.slots->SetItem(0, &item));
        }
        // The slot was filled past the box's own TakeItem and RemoveItem, so the storage has to be
        // told that the contents changed.
        game::inventory::HomeStorageInventory::Existing()->RefreshBox(&box);
        return box;
    }
    // The player crafts one round of a recipe from the blueprints window.
    void CraftFromWindow(std::int32_t blueprint) { craftingtest::CraftFromWindow(*game_, blueprint); }
    // The stone axe, in the bag or on the character.
    static std::uint32_t Axes() {
        // A crafted axe may go straight into an empty weapon slot, so counting the bag alone could
        // miss it.
        const game::EquippableInventoryItem* worn = Bag().GetEquippedItemByName("Weapon");
        return InBag(kStoneAxe) + (worn && worn->ID() == kStoneAxe ? 1u : 0u);
    }
    static std::string Text(const char* key) { return platform::LocalizationManager::GetTranslation(key); }

    // Handed to the bus by address, and it outlives a game restarted inside a test, so its lists
    // keep their old entries until they are cleared.
    Heard heard;
    // Weak references, because a box can be destroyed before TearDown reaches it.
    std::vector<platform::WeakRef<platform::GameObject>> boxes_;
};

// A round costs 2 planks and 1 stone. With 1 plank in the bag and 3 in the box, the first axe
// takes 1 from each and leaves 2 in the box; the second takes both of those.
TEST_F(InventoryCraftHintsTest, TheFirstStoneAxeTakesBagThenBoxAndShowsItsHintOnceAcrossRuns) {
    ASSERT_FALSE(Text(game::InventoryCraftHints::kHintTextAxe).empty());
    SetInBag(kPlanks, 1);
    SetInBag(kStone, 2);
    craftingtest::HomeBox& box = Box(kPlanks, 3);
    // The shipped home may already hold an axe, so later checks compare with this starting count.
    const std::uint32_t axes = Axes();

    CraftFromWindow(kAxeBlueprint);
    EXPECT_EQ(InBag(kPlanks), 0u) << "the bag is drawn from first";
    EXPECT_EQ(box.slots->GetItemCount(kPlanks), 2u);
    EXPECT_EQ(InBag(kStone), 1u);
    EXPECT_EQ(Axes(), axes + 1);
    EXPECT_EQ(heard.messages, std::vector<std::string>{Text(game::InventoryCraftHints::kHintTextAxe)});
    // The entry is the item id and the bench id, here "60 Hero".
    EXPECT_EQ(heard.crafted, std::vector<std::string>{std::to_string(kStoneAxe) + " Hero"});
    EXPECT_EQ(game::PrefsStore::GetInt(game::InventoryCraftHints::kHintFlagAxe), 1);

    // The bag has no planks left, so this round is paid from the box alone, and the last stone
    // goes with it.
    CraftFromWindow(kAxeBlueprint);
    EXPECT_EQ(box.slots->GetItemCount(kPlanks), 0u);
    EXPECT_EQ(Axes(), axes + 2);
    EXPECT_EQ(heard.messages.size(), 1u) << "the hint shows for the first axe only";

    // The next run remembers it.
    Unlisten();
    // The first game is quit and destroyed before the next one boots on the same data folder, so
    // the second run starts from the kept data and not from objects still in memory.
    game_->Engine().Quit();
    game_.reset();
    game_ = std::make_unique<gametest::BootedGame>(data_.Path());
    ASSERT_TRUE(gametest::ReachHome(*game_));
    // The new world has to be subscribed to afresh. The list is then cleared, because it still
    // holds the first run's hint and would fail the empty check below.
    Listen();
    heard.messages.clear();
    // Exactly one round's cost, so an empty bag afterwards shows that the craft took place and
    // that the silence is not due to a failed craft.
    SetInBag(kPlanks, 2);
    SetInBag(kStone, 1);
    CraftFromWindow(kAxeBlueprint);
    EXPECT_EQ(InBag(kPlanks), 0u);
    EXPECT_TRUE(heard.messages.empty());
}

// HasIngredients multiplies the cost by the job's amount, while ConsumeIngredients takes a single
// round, so a job can fail the first and still pass the second.
TEST_F(InventoryCraftHintsTest, AJobNeedsAllItsRoundsButARoundTakesOne) {
    // The stone axe: 2 planks and 1 stone a round.
    struct Case {
        const char* name;
        std::uint32_t bagPlanks, boxPlanks;
        std::int32_t amount;
        bool has;
        std::uint32_t bagAfter, boxAfter;  // after one round is taken, when it can be
    };
    // In "5 of 6", three rounds want 3 x 2 = 6 planks, so 5 fail the check, yet one round can be
    // taken and leaves 3. In "bag and box together", two rounds want 4 and 1 + 3 is enough; the
    // round takes 1 from the bag and 1 from the box, leaving 0 and 2.
    const std::vector<Case> cases = {
        {"amount 3 of a row of 2 needs 6", 6, 0, 3, true, 4, 0},
        {"5 of 6", 5, 0, 3, false, 3, 0},
        {"amount 0 still needs one round", 0, 0, 0, false, 0, 0},
        {"amount 0 with one round present", 2, 0, 0, true, 0, 0},
        {"bag and box together, bag first", 1, 3, 2, true, 0, 2},
        {"bag and box short of two rounds", 1, 2, 2, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetInBag(kPlanks, c.bagPlanks);
        // Five stones cover even the three-round cases, so planks alone decide each outcome.
        SetInBag(kStone, 5);
        craftingtest::HomeBox& box = Box(kPlanks, c.boxPlanks);
        std::unique_ptr<game::CraftInfo> job = Job(kAxeBlueprint, c.amount);
        EXPECT_EQ(Hints().HasIngredients(*job), c.has);
        EXPECT_EQ(Hints().GetCraftState(*job),
                  c.has ? game::CraftCheckResult::Success : game::CraftCheckResult::NotEnoughResources);
        // Looks at one round's 2 planks and ignores the amount, since that is what a single taking
        // needs.
        const bool oneRound = c.bagPlanks + c.boxPlanks >= 2;
        EXPECT_EQ(Hints().ConsumeIngredients(*job), oneRound);
        // The flag follows the result of the taking: a refused round leaves it false, and the
        // counts below stay as they were.
        EXPECT_EQ(job->RemovedItems, oneRound);
        EXPECT_EQ(InBag(kPlanks), c.bagAfter);
        EXPECT_EQ(box.slots->GetItemCount(kPlanks), c.boxAfter);
        EXPECT_EQ(InBag(kStone), oneRound ? 4u : 5u);
        // Once taken, the job is not asked for its ingredients again.
        if (oneRound) {
            // In "5 of 6" this state was NotEnoughResources before the taking, and only 3 planks
            // remain now, so the success comes from the round having been taken and not from a new
            // count.
            EXPECT_EQ(Hints().GetCraftState(*job), game::CraftCheckResult::Success);
        }
        // Removes this case's box and runs a frame, so the next case meets only its own box.
        platform::Destroy(box.GetGameObject());
        game_->Engine().Step();
    }
    EXPECT_EQ(Hints().GetCraftTarget(*Job(kAxeBlueprint, 1)), nullptr) << "nothing blocks a craft";
}

// Two results in turn meet the same full bag: the axe finds the weapon slot empty, and the pickaxe
// finds it filled by that axe.
TEST_F(InventoryCraftHintsTest, AFullBagTakesEquipmentForAnEmptySlotAndMailsWhatFitsNowhere) {
    // No weapon worn, and a bag with no room left.
    if (game::EquippableInventoryItem* worn = Bag().GetEquippedItemByName("Weapon")) {
        // Using the worn weapon takes it off; the assertion after this block confirms that the
        // slot is empty.
        ASSERT_GT(worn->Use(), 0);
        game_->Engine().Step();
    }
    ASSERT_EQ(Bag().GetEquippedItemByName("Weapon"), nullptr);
    // Adds wood in lots of 50 until not even one more fits. The limit of 400 tries keeps the loop
    // from running forever if the bag never fills.
    for (int i = 0; i < 400 && Bag().CanAddItem(game::ItemAmount(kWood, 1)); ++i) Bag().AddItem(kWood, "Test", 50);
    // A bag closed to wood could still take an axe, so the axe is checked on its own.
    ASSERT_FALSE(Bag().CanAddItem(game::ItemAmount(kStoneAxe, 1)));
    game::MailController* mail =
        game::GameBootstrap::Instance()->GetControllersManager()->Get<game::MailController>();
    ASSERT_NE(mail, nullptr);
    // The home may already have letters, so the mail is checked as this number plus one.
    const std::int32_t letters = mail->LiveCount();

    std::unique_ptr<game::CraftInfo> axe = Job(kAxeBlueprint, 1);
    EXPECT_TRUE(Hints().HasSpaceForResults(*axe)) << "the axe can go onto the character";
    // True means the result was placed with the player; the empty grant list below shows that
    // nothing was sent by mail as well.
    EXPECT_TRUE(Hints().GiveResults(*axe, false));
    const game::EquippableInventoryItem* worn = Bag().GetEquippedItemByName("Weapon");
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->ID(), kStoneAxe);
    EXPECT_TRUE(heard.grants.empty());

    // The weapon slot is taken now: a pickaxe fits nowhere and goes to the mail.
    std::unique_ptr<game::CraftInfo> pickaxe = Job(kPickaxeBlueprint, 1);
    EXPECT_FALSE(Hints().HasSpaceForResults(*pickaxe));
    EXPECT_EQ(Hints().GetCraftState(*pickaxe), game::CraftCheckResult::NotEnoughFreeSpace);
    // False means the pickaxe was not placed, not that it was lost: the grant event on the next
    // line carries it to the mail.
    EXPECT_FALSE(Hints().GiveResults(*pickaxe, false));
    EXPECT_EQ(heard.grants, std::vector<std::string>{std::to_string(kStonePickaxe) + " x1 Craft"});
    // The letter is counted after a frame has run, while the grant event is already there when
    // GiveResults returns.
    game_->Engine().Step();
    EXPECT_EQ(mail->LiveCount(), letters + 1);
    EXPECT_TRUE(heard.crafted.size() == 1) << "only the placed axe counts as crafted";
}

// The plank row is valid and well stocked, so an untouched count of 3 shows that a later bad row
// stops the taking before the first row is paid.
TEST_F(InventoryCraftHintsTest, ARowNamingNoItemIsLoggedAndNothingIsTakenOrGiven) {
    game::CraftingBlueprintConfig config;
    config.BlueprintId = 7777;
    // Declared before the job that points to it, so it is destroyed after that job.
    game::BlueprintEntity broken(config);
    broken.RequiredItems.Items = {game::ItemAmount(kPlanks, 1), game::ItemAmount(99001, 1)};
    broken.ResultItems.Items = {game::ItemAmount(99002, 1)};
    SetInBag(kPlanks, 3);
    game::CraftInfo job(platform::RoutineHandle{}, nullptr, nullptr, nullptr, &broken);

    EXPECT_FALSE(Hints().HasIngredients(job));
    EXPECT_FALSE(Hints().ConsumeIngredients(job));
    EXPECT_EQ(InBag(kPlanks), 3u) << "nothing is taken";
    EXPECT_FALSE(Hints().HasSpaceForResults(job));
    EXPECT_FALSE(Hints().GiveResults(job, false));
    EXPECT_TRUE(heard.crafted.empty());
    EXPECT_TRUE(heard.grants.empty()) << "an unknown item is not mailed either";
    // Two separate entries are expected: 99001 comes from the ingredient row and 99002 from the
    // result row, so both sides of a blueprint have to report their unknown ids.
    EXPECT_TRUE(game_->log.Contains("Blueprint 7777 names unknown item 99001"));
    EXPECT_TRUE(game_->log.Contains("Blueprint 7777 names unknown item 99002"));
}

}  // namespace
}  // namespace crafthintstest
