// The items lying in the shipped forest and the ones the player drops there:
// a use with room takes the item and leaves no object, a use with a full bag
// shows one notice and publishes one InventoryFullSignal and keeps the item
// lying, and through drops and pick-ups every unit is in the bag or in one
// lying trigger, never both or neither.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemEvents.h"
#include "game/items/ItemTrigger.h"
#include "game/items/ItemTriggerInputHandler.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventData.h"
#include "ui/general/TriggerUtility.h"
#include "tests/game/player/ForestRun.h"

namespace itemworldtest {
namespace {

// Boots the game into the forest and drives the lying items through uses, drops and pointer
// events, checking that trigger, item and bag agree afterwards. The fixture looks up the current
// item world and inventory manager once the forest is entered and wraps the notice callback so
// that notices can be counted. Tests find a trigger by its object's name, change the bag through
// the manager, and step a frame before looking at what is left. Teardown demands a log without
// errors, so a test that provokes one has to clear the log itself.
constexpr std::uint32_t kKnife = 1;
constexpr std::uint32_t kBeans = 5;
constexpr std::uint32_t kBandage = 16;

// Turns each signal into one "item:source" string, so that a single vector comparison checks
// number, item and source together. The tests create it as a local, so it is destroyed before the
// fixture's game.
class FullSignals final : public platform::Object {
public:
    explicit FullSignals(framework::EventManager& bus) { bus.Subscribe<game::InventoryFullSignal>(this, &FullSignals::On); }
    std::vector<std::string> seen;

private:
    void On(const game::InventoryFullSignal& e) { seen.push_back(e.ItemName + ":" + e.Source); }
};

class ForestPickupsTest : public ::testing::Test {
protected:
    // A failed assertion here makes the test framework skip the test body, so the tests use world
    // and manager without checking them again.
    void SetUp() override {
        ASSERT_TRUE(playertest::EnterForest(game));
        game.Engine().StepFrames(2);
        world = game::ItemWorld::Current();
        manager = game::InventoryManager::Current();
        ASSERT_TRUE(world && manager);
        // Counts the notices and still shows them.
        std::function<void(const game::InventoryNotice&)> shown = world->showNotice;
        // The earlier callback is captured by value because this assignment replaces it. It is
        // tested before the call, since calling an empty std::function throws.
        world->showNotice = [this, shown](const game::InventoryNotice& notice) {
            notices.push_back(notice);
            if (shown) shown(notice);
        };
    }
    void TearDown() override { gametest::ExpectNoErrors(game.log); }

    // The name compared is the object's, such as "CannedBeans", not the item's, which the signals
    // give as "canned_beans". The first match wins, and null means that no trigger of that name
    // was found.
    static game::ItemTrigger* Lying(const std::string& name) {
        for (game::ItemTrigger* trigger : platform::FindObjectsOfType<game::ItemTrigger>(true))
            if (trigger->GetGameObject().Name() == name) return trigger;
        return nullptr;
    }
    static std::vector<game::ItemTrigger*> AllLying() { return platform::FindObjectsOfType<game::ItemTrigger>(false); }
    // Finds the bag by its collection name among the loot collections. The result is null when
    // none carries that name, so callers assert it before use.
    game::ItemCollectionBase* Bag() const {
        for (const auto& pair : manager->LootCollections())
            if (pair.collection->collectionName == "Inventory") return pair.collection;
        return nullptr;
    }
    // Fills the bag with knives (one a slot) until it cannot take the item.
    void FillFor(const game::InventoryItemBase& item) {
        // Once a knife no longer goes in, the item may still fit, for example on a started stack
        // of its own kind, so single units of the item follow. The limit of 300 rounds ends the
        // loop if neither can be added, and the assertion below then reports it. That assertion
        // leaves only this helper, not the calling test.
        for (int i = 0; i < 300 && manager->CanAddItem(item); ++i)
            if (!manager->AddItem(kKnife, "", 1)) manager->AddItem(item.ID(), "", 1);
        ASSERT_FALSE(manager->CanAddItem(item));
    }
    void Step(int frames = 1) { game.Engine().StepFrames(frames); }

    // The folder is declared before the game because members are initialised in this order and the
    // game needs the path. Destruction runs in reverse, so the folder outlasts the game.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame game{data.Path()};
    game::ItemWorld* world = nullptr;
    game::InventoryManager* manager = nullptr;
    std::vector<game::InventoryNotice> notices;
};

TEST_F(ForestPickupsTest, TheShippedPickupsAreMadeFromTheirTemplatesAndLeaveNothingWhenTaken) {
    struct Case {
        const char* object;
        std::uint32_t id;
        std::uint32_t stack;
    };
    const Case cases[] = {{"Bandages", kBandage, 2}, {"CannedBeans", kBeans, 1}, {"Knife", kKnife, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        game::ItemTrigger* trigger = Lying(c.object);
        ASSERT_TRUE(trigger);
        EXPECT_TRUE(trigger->CanUse(nullptr));
        ASSERT_TRUE(trigger->item) << "made from its template";
        EXPECT_EQ(trigger->item->ID(), c.id);
        EXPECT_EQ(trigger->item->CurrentStackSize(), c.stack);
        EXPECT_TRUE(trigger->GetGameObject().GetComponent<game::ItemTriggerInputHandler>());
        const std::uint32_t before = manager->GetItemCount(c.id, true);
        // Both weak references are taken before the use, since the raw trigger pointer must not be
        // read once its object is gone. Afterwards the first has to be empty and the second still
        // set, which shows that the very same item moved rather than a copy.
        platform::WeakRef<platform::GameObject> lying(&trigger->GetGameObject());
        const platform::WeakRef<game::InventoryItemBase> item = trigger->item;
        ASSERT_TRUE(trigger->Use());
        Step();
        EXPECT_FALSE(lying) << "no object stays behind";
        // Taking the bandages has to raise the count by their stack of 2, the beans and the knife
        // by 1 each.
        EXPECT_EQ(manager->GetItemCount(c.id, true), before + c.stack);
        EXPECT_TRUE(item && item->ItemCollection) << "the same item went into the bag";
    }
    // Notices gather over the three cases, so a notice in one of them fails here.
    EXPECT_TRUE(notices.empty());
}

TEST_F(ForestPickupsTest, AFullBagRefusesEachUseWithOneNoticeAndOneSignal) {
    FullSignals signals(*world->EventBus());
    game::ItemTrigger* trigger = Lying("CannedBeans");
    ASSERT_TRUE(trigger && trigger->CanUse(nullptr) && trigger->item);
    FillFor(*trigger->item);
    const std::uint32_t beans = manager->GetItemCount(kBeans, true);
    const platform::WeakRef<game::InventoryItemBase> item = trigger->item;
    // Notices from filling the bag do not count. The recorded signals are not reset, so the
    // comparison below also fails if the filling published one.
    notices.clear();
    // The second round shows that a refusal changes nothing for the next try: the expected number
    // of notices and signals is 1 after the first use and 2 after the second.
    for (int use = 1; use <= 2; ++use) {
        SCOPED_TRACE(use);
        // Asked before the use within the same round, so the count of one notice per round also
        // proves that asking alone shows none.
        EXPECT_FALSE(trigger->CanUse(nullptr));
        EXPECT_FALSE(trigger->Use());
        Step();
        ASSERT_TRUE(Lying("CannedBeans")) << "the trigger is kept";
        EXPECT_EQ(trigger->item.Get(), item.Get()) << "with the same item";
        EXPECT_EQ(notices.size(), static_cast<std::size_t>(use));
        EXPECT_EQ(signals.seen, std::vector<std::string>(static_cast<std::size_t>(use), "canned_beans:Use"));
    }
    EXPECT_EQ(notices.back().parameters.size(), 3u);
    EXPECT_EQ(manager->GetItemCount(kBeans, true), beans);
}

TEST_F(ForestPickupsTest, DropsAndPickUpsKeepEveryUnitInTheBagOrOneLyingTrigger) {
    game::ItemCollectionBase* bag = Bag();
    ASSERT_TRUE(bag);
    // The bag window's slot view allows drops from the bag once it binds it.
    bag->canDropItems = true;
    // Beans in the bag to drop, and no shipped beans lying about.
    if (game::ItemTrigger* shipped = Lying("CannedBeans")) platform::DestroyImmediate(shipped->GetGameObject());
    ASSERT_TRUE(manager->AddItem(kBeans, "", 6));
    // Adds up the beans held by lying triggers and skips triggers without an item. The check for a
    // null collection catches a unit that would be counted both here and in the bag.
    const auto lyingUnits = [] {
        std::uint32_t units = 0;
        for (game::ItemTrigger* trigger : AllLying())
            if (game::InventoryItemBase* item = trigger->item.Get(); item && item->ID() == kBeans) {
                EXPECT_EQ(item->ItemCollection, nullptr) << "a lying item is in no collection";
                units += item->CurrentStackSize();
            }
        return units;
    };
    // Read after the shipped beans are destroyed and the six are added, so at this point the whole
    // amount is in the bag and nothing lies about.
    const std::uint32_t total = manager->GetItemCount(kBeans, true);
    // The standard fixes the numbers this generator gives for a seed, and they are used through
    // plain remainders, so the sequence of choices does not depend on the library.
    std::mt19937 random(111);
    int drops = 0, pickups = 0, refused = 0;
    for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE(step);
        // Cases 0 and 1 share the drop, so about half of the steps try to drop, a quarter pick up
        // and a quarter change the room in the bag.
        switch (random() % 4) {
            case 0:
            case 1: {  // drop a stack of beans from the bag
                for (std::uint32_t slot = 0; slot < bag->CollectionSize(); ++slot)
                    if (game::InventoryItemBase* item = bag->Item(slot).item(); item && item->ID() == kBeans) {
                        EXPECT_TRUE(item->Drop()) << "the bag allows drops";
                        ++drops;
                        // Leaves only the slot loop, so one step drops at most one stack. With no
                        // beans in the bag nothing is dropped and the counter stays as it is.
                        break;
                    }
                break;
            }
            case 2: {  // pick one up
                // Collected anew in each step, because an earlier pick-up may have destroyed a
                // trigger.
                std::vector<game::ItemTrigger*> lying;
                for (game::ItemTrigger* trigger : AllLying())
                    if (trigger->item && trigger->item->ID() == kBeans) lying.push_back(trigger);
                // Without this exit the remainder below would divide by zero.
                if (lying.empty()) break;
                // A refusal is a valid outcome when the bag has no room; the sum after the step
                // has to hold either way.
                if (lying[random() % lying.size()]->Use()) ++pickups;
                else ++refused;
                break;
            }
            default: {  // the bag fills or empties
                // The results are ignored on purpose: a full bag may refuse the knives and an
                // empty one has none to give, and neither touches the beans.
                if (random() % 2) manager->AddItem(kKnife, "", 3);
                else manager->RemoveItem(kKnife, 3, false);
            }
        }
        Step();
        EXPECT_EQ(manager->GetItemCount(kBeans, true) + lyingUnits(), total);
    }
    // The sum would also hold if nothing had ever moved, so the run must contain at least one drop
    // and one pick-up.
    EXPECT_GT(drops, 0);
    EXPECT_GT(pickups, 0);
}

TEST_F(ForestPickupsTest, TheLyingItemIsHoveredAndPickedUpByAClickAsTheSettingsSay) {
    struct Case {
        const char* object;
        bool useOnClick;
        bool taken;
    };
    // The order matters: without clicks the beans stay lying, so the second case can take the same
    // object. The third needs another object because the beans are gone by then.
    const Case cases[] = {{"CannedBeans", false, false}, {"CannedBeans", true, true}, {"Bandages", true, true}};
    // This is a reference to the settings the handlers share, so a change reaches the handler
    // under test. The copy below serves to put them back at the end.
    game::ItemTriggerInput& settings = game::ItemTriggerInputHandler::Settings();
    const game::ItemTriggerInput shipped = settings;
    EXPECT_TRUE(shipped.useOnClick) << "the shipped settings pick up on a click";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.object) + (c.useOnClick ? " with clicks" : " without clicks"));
        settings.useOnClick = c.useOnClick;
        game::ItemTrigger* trigger = Lying(c.object);
        ASSERT_TRUE(trigger && trigger->CanUse(nullptr));
        auto* input = trigger->GetGameObject().GetComponent<game::ItemTriggerInputHandler>();
        ASSERT_TRUE(input);
        EXPECT_EQ(input->itemTrigger(), trigger);
        EXPECT_FALSE(input->AreKeysDown()) << "no pick-up key in the shipped settings";
        // Count and id are read before the click, because the trigger may no longer exist after
        // it.
        const std::uint32_t before = manager->GetItemCount(trigger->item->ID(), true);
        const std::uint32_t id = trigger->item->ID();
        platform::WeakRef<platform::GameObject> lying(&trigger->GetGameObject());
        platform::PointerEventData pointer;
        input->OnPointerEnter(pointer);
        EXPECT_EQ(game::general::TriggerUtility::hoveredTrigger(), trigger);
        input->OnPointerClick(pointer);
        Step();
        EXPECT_EQ(!lying, c.taken);
        EXPECT_EQ(manager->GetItemCount(id, true) > before, c.taken);
        EXPECT_EQ(game::general::TriggerUtility::HasHoveredTrigger(), !c.taken) << "a pick-up ends the hover";
        // A taken object has its handler destroyed with it, so only the one still lying may be
        // sent the exit.
        if (!c.taken) input->OnPointerExit(pointer);
    }
    settings = shipped;
}

TEST_F(ForestPickupsTest, ATriggerWhoseItemIsGoneAnswersNotUsableAndSaysSo) {
    ASSERT_TRUE(manager->AddItem(kBeans, "", 1));
    game::ItemCollectionBase* bag = Bag();
    ASSERT_TRUE(bag);
    bag->canDropItems = true;
    game::InventoryItemBase* beans = nullptr;
    for (std::uint32_t slot = 0; slot < bag->CollectionSize() && !beans; ++slot)
        if (game::InventoryItemBase* item = bag->Item(slot).item(); item && item->ID() == kBeans) beans = item;
    ASSERT_TRUE(beans);
    auto* lying = dynamic_cast<platform::GameObject*>(beans->Drop());
    ASSERT_TRUE(lying);
    game::ItemTrigger* trigger = lying->GetComponent<game::ItemTrigger>();
    ASSERT_TRUE(trigger && trigger->item.Get() == beans);
    // The item is destroyed while its trigger stays in the world, which is the state under test.
    // From here on the raw beans pointer dangles and must not be used.
    world->Destroy(beans);
    FullSignals signals(*world->EventBus());
    EXPECT_FALSE(trigger->CanUse(nullptr));
    EXPECT_FALSE(trigger->Use());
    EXPECT_TRUE(signals.seen.empty()) << "not a full bag";
    // The message has to be in the log but not as an error, since teardown would fail on one.
    EXPECT_TRUE(game.log.Contains("holds no item: nothing to pick up"));
}

TEST_F(ForestPickupsTest, ATemplateNamingNoItemIsLoggedAndDoesNothing) {
    platform::GameObject& go = platform::GameObject::Create("BrokenPickup");
    // The object is inactive while the trigger is added, so the template is already set when the
    // object is activated.
    go.SetActive(false);
    go.AddComponent<game::ItemTrigger>().itemPrefab = {99999, 1};
    go.SetActive(true);
    Step();
    game::ItemTrigger* trigger = go.GetComponent<game::ItemTrigger>();
    FullSignals signals(*world->EventBus());
    EXPECT_FALSE(trigger->CanUse(nullptr));
    EXPECT_FALSE(trigger->Use());
    EXPECT_TRUE(signals.seen.empty());
    EXPECT_TRUE(notices.empty());
    // Read after activation, the question and the use, so these together may log the error only
    // once.
    const auto errors = game.log.Errors();
    ASSERT_EQ(errors.size(), 1u) << "logged once";
    EXPECT_NE(errors.front().message.find("BrokenPickup: the template names no item (id 99999)"), std::string::npos);
    // Without this, teardown would fail on the error the test has just expected.
    game.log.Clear();
}

}  // namespace
}  // namespace itemworldtest
