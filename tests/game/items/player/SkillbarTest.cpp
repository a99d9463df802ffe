// The skill bar: its keys use the items its slots point at, not while a text
// field has the focus; it follows the current player's loot collections and
// empties a used-up slot only when asked to.
#include <gtest/gtest.h>

#include "game/items/collections/PlayerSkillbar.h"
#include "game/items/collections/SkillbarUI.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/input/InputScript.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/InputField.h"
#include "tests/game/items/PlayerItemsFixture.h"
#include "ui/general/Player.h"
#include "ui/general/PlayerManager.h"

namespace playertest {
namespace {

class SkillbarTest : public PlayerItemsFixture {
public:
    SkillbarTest() {
        playerManager = &platform::GameObject::Create("PlayerManager").AddComponent<game::general::PlayerManager>();
        // Two keys give the bar two slots. In these tests Alpha1 works the slot at index 0 and E
        // the slot at index 1.
        skillbar.keys = {{{"Gameplay", "PlayerInput/FastUsage"}}, {{"Gameplay", "PlayerInput/Interaction"}}};
    }
    // Makes a player current; the item world keeps the test wearer as the player's stats.
    game::general::Player& MakeCurrentPlayer(const char* name) {
        auto& player = platform::GameObject::Create(name).AddComponent<game::general::Player>();
        playerManager->SetCurrentPlayer(&player);
        // Assigned after SetCurrentPlayer, so the wearer stands whatever that call leaves here.
        world.currentPlayer = wearer.get();
        return player;
    }
    void Press(platform::KeyCode key) {
        platform::InputScript().Press(key).Release(key).Play();
        Step();
    }
    // Kept out of the constructor so that a test decides whether a player exists before the bar
    // starts.
    void Begin() {
        skillbar.Awake();
        skillbar.Start();
    }

    game::general::PlayerManager* playerManager = nullptr;
    // A plain member and not a component, so the tests must call Awake and Start themselves.
    game::SkillbarUI skillbar;
};

TEST_F(SkillbarTest, HasASlotPerKeyAndPointsAtItemsItDoesNotOwn) {
    Begin();
    EXPECT_EQ(skillbar.CollectionSize(), 2u);
    game::InventoryItemBase& poison = Give(kPoison, 2, 3);
    skillbar.Item(1u).item(&poison);
    EXPECT_EQ(poison.ItemCollection, &inventory) << "a reference leaves the item where it is";
    EXPECT_EQ(poison.ItemIndex, 3u);
    // Both slots point at the same item id, so the refusal to merge cannot come from differing
    // items.
    game::InventoryItemBase& other = Give(kPoison, 1, 4);
    skillbar.Item(0u).item(&other);
    EXPECT_FALSE(skillbar.CanMergeSlots(0, skillbar, 1)) << "references are never merged";
}

TEST_F(SkillbarTest, AKeyUsesTheItemOfItsSlotUnlessATextFieldHasTheFocus) {
    MakeCurrentPlayer("Player");
    Begin();
    game::InventoryItemBase& poison = Give(kPoison, 3, 2);
    skillbar.Item(1u).item(&poison);

    // One press uses one unit: the stack goes from 3 to 2 and one hit is recorded.
    Press(platform::KeyCode::E);  // the second key
    EXPECT_EQ(damage.hits.size(), 1u);
    EXPECT_EQ(poison.CurrentStackSize(), 2u);
    Press(platform::KeyCode::Alpha1);  // the first key's slot is empty
    EXPECT_EQ(damage.hits.size(), 1u);

    auto& system = platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>();
    platform::GameObject& field = platform::GameObject::Create("Field");
    field.AddComponent<platform::RectTransform>();
    field.AddComponent<platform::InputField>();
    // Focus is the event system's selected object. Selecting the field blocks the key, and
    // clearing the selection below lets the same key work again, which brings the hits to 2.
    system.SetSelectedGameObject(&field);
    Press(platform::KeyCode::E);
    EXPECT_EQ(damage.hits.size(), 1u) << "typing into a field uses nothing";
    system.SetSelectedGameObject(nullptr);
    Press(platform::KeyCode::E);
    EXPECT_EQ(damage.hits.size(), 2u);
}

TEST_F(SkillbarTest, AUsedUpStackEmptiesItsSlotOnlyWhenAsked) {
    for (bool clear : {true, false}) {
        SCOPED_TRACE(clear);
        // Each round starts a bar of its own. The fixture's bar lends its keys but is not started
        // here, so a press is not handled by two bars.
        game::SkillbarUI bar;
        bar.keys = skillbar.keys;
        bar.clearWhenEmpty = clear;
        MakeCurrentPlayer("Player");
        bar.Awake();
        bar.Start();
        auto& slot = dynamic_cast<game::CollectionSlot&>(bar.Item(1u));
        // A stack of one, so a single press uses it up.
        game::InventoryItemBase& poison = Give(kPoison, 1, 2);
        slot.item(&poison);
        const int repaints = slot.repaintCount;
        Press(platform::KeyCode::E);
        EXPECT_EQ(inventory.Item(2u).item(), nullptr) << "used up";
        // With clearing on, the slot is empty right after the press. With it off, the slot still
        // points at the used-up item until the flush below destroys the object, after which it
        // reads null in both rounds.
        EXPECT_EQ(slot.item() == nullptr, clear);
        EXPECT_GT(slot.repaintCount, repaints);
        // The used-up object is gone after its frame; a further press reaches nothing.
        world.FlushDestroyed();
        Press(platform::KeyCode::E);
        EXPECT_EQ(slot.item(), nullptr);
        EXPECT_EQ(damage.hits.size(), 1u);
        // The hits are reset so that the second round can expect exactly one again.
        damage.hits.clear();
    }
}

TEST_F(SkillbarTest, APlayerChangeFollowsTheLootCollectionsAfresh) {
    Begin();
    EXPECT_TRUE(skillbar.FollowedCollections().empty()) << "no player yet";
    MakeCurrentPlayer("First");
    // The bar was started without a player, so this list can only have been filled by the player
    // change.
    ASSERT_EQ(skillbar.FollowedCollections(), std::vector<game::ItemCollectionBase*>{&inventory});

    game::InventoryUI stash;
    stash.collectionName = "Stash";
    stash.InitialCollectionSize(4);
    stash.Awake();
    manager.AddLootCollection(stash);
    MakeCurrentPlayer("Second");
    EXPECT_EQ(skillbar.FollowedCollections(), (std::vector<game::ItemCollectionBase*>{&inventory, &stash}));

    // Each change to a followed collection repaints the slots pointing at that id once.
    auto& slot = dynamic_cast<game::CollectionSlot&>(skillbar.Item(0u));
    game::InventoryItemBase& apple = Put(stash, 0, kApple, 4);
    slot.item(&apple);
    // Taken after the slot was filled, as setting the item may itself repaint. The three changes
    // must then add exactly one each. The inventory was followed under both players, so a
    // subscription left over from the first would show up as a double repaint.
    const int repaints = slot.repaintCount;
    ASSERT_TRUE(stash.AddItem(&Make(kApple, 1)));
    EXPECT_EQ(slot.repaintCount, repaints + 1);
    // The slot's apple lies in the stash, yet a change to apples in the inventory repaints it too,
    // because the match is by item id.
    ASSERT_TRUE(inventory.AddItem(&Make(kApple, 2)));
    EXPECT_EQ(slot.repaintCount, repaints + 2);
    EXPECT_EQ(inventory.RemoveItem(kApple, 2), 2u);
    EXPECT_EQ(slot.repaintCount, repaints + 3);
    // The stash is a local variable, so it is taken off the manager's list and, through one more
    // player change, off the bar's list before it is destroyed.
    manager.RemoveLootCollection(stash);
    MakeCurrentPlayer("Third");
    EXPECT_EQ(skillbar.FollowedCollections(), std::vector<game::ItemCollectionBase*>{&inventory});
}

TEST_F(SkillbarTest, TheSceneComponentMakesAndStartsItsBar) {
    MakeCurrentPlayer("Player");
    platform::GameObject& go = platform::GameObject::Create("Skillbar");
    // Inactive until the name and keys are set, so the bar is made with them when the object is
    // activated.
    go.SetActive(false);
    auto& component = go.AddComponent<game::PlayerSkillbar>();
    component.collectionName = "Hotbar";
    component.keys = skillbar.keys;
    go.SetActive(true);
    Step();
    ASSERT_NE(component.Collection(), nullptr);
    EXPECT_EQ(game::ItemCollectionBase::FindByName("Hotbar"), component.Collection());
    EXPECT_EQ(component.Collection()->CollectionSize(), 2u);
    EXPECT_EQ(component.Collection()->FollowedCollections(), std::vector<game::ItemCollectionBase*>{&inventory});
    game::InventoryItemBase& poison = Give(kPoison, 2, 5);
    component.Collection()->Item(0u).item(&poison);
    Press(platform::KeyCode::Alpha1);
    EXPECT_EQ(damage.hits.size(), 1u);
}

}  // namespace
}  // namespace playertest
