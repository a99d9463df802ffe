// The worn items shown on the shipped player's body: the helmet under the
// head point, the boots in the feet's place (the feet hidden meanwhile), the
// skinned jacket bound to the body's skeleton, and the copies rebuilt when
// items change or swap slots, or come back with a saved game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/InventoryPlayer.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/equipment/CharacterEquipmentHandler.h"
#include "game/items/equipment/CharacterEquipmentVisuals.h"
#include "game/items/equipment/CharacterUI.h"
#include "game/items/equipment/SkinnedMeshBinding.h"
#include "game/items/kinds/EquippableInventoryItem.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "tests/game/BootedGame.h"
#include "tests/game/ShippedHome.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace itemstest {
namespace {

constexpr std::uint32_t kHelmet = 41, kGasMask = 173, kBoots = 43, kJacket = 420;

// What the handler tells: "on <slot> <copy>" and "off <slot> <item>".
struct VisualsRecorder : platform::Object {
    // Kept in the order of the calls, so comparing the whole vector checks sequence and number as
    // well as content.
    std::vector<std::string> events;
    // Records the copy's object name, such as "Helmet(Clone)", while UnEquipped records the item's
    // own name, such as "helmet". The expected lists therefore spell the same item in two ways.
    void Equipped(game::CharacterEquipmentTypeBinder& binder, platform::GameObject& copy) {
        events.push_back("on " + binder.equippableSlot + " " + copy.Name());
    }
    void UnEquipped(game::CharacterEquipmentTypeBinder& binder, game::EquippableInventoryItem& item) {
        events.push_back("off " + binder.equippableSlot + " " + item.ItemName());
    }
};

// Runs each test against the booted home scene. Wear puts an item on through the equipment
// collection, the handler answers by building or removing a copy, and the tests read the outcome
// from the binder's current item and the recorded events.
class EquipmentVisualsTest : public gametest::ShippedHome {
protected:
    void SetUp() override {
        gametest::ShippedHome::SetUp();
        auto* controller = game::PlayerMainCharacterController::Instance();
        ASSERT_NE(controller, nullptr);
        player = controller->GetComponent<game::InventoryPlayer>();
        ASSERT_NE(player, nullptr);
        auto* visuals = controller->GetComponent<game::CharacterEquipmentVisuals>();
        ASSERT_NE(visuals, nullptr);
        handler = &visuals->Handler();
        equipment = player->characterUI();
        ASSERT_NE(equipment, nullptr);
        // The collection's player and the visuals component must share one handler; otherwise the
        // recorder would listen to a handler that equipping never reaches.
        ASSERT_EQ(player->equipmentHandler(), handler);
        handler->OnEquippedVisually.Add({&recorder, &VisualsRecorder::Equipped});
        handler->OnUnEquippedVisually.Add({&recorder, &VisualsRecorder::UnEquipped});
    }

    void TearDown() override {
        // Removal passes the same object and method pair that was added. It comes before the base
        // teardown, while the handler is still there to be called.
        handler->OnEquippedVisually.Remove({&recorder, &VisualsRecorder::Equipped});
        handler->OnUnEquippedVisually.Remove({&recorder, &VisualsRecorder::UnEquipped});
        gametest::ShippedHome::TearDown();
    }
    game::EquippableInventoryItem& Made(std::uint32_t id) {
        // A cast to a reference throws when the item is not equippable, so a wrong id stops the
        // test here instead of handing on a null.
        return dynamic_cast<game::EquippableInventoryItem&>(
            game::ItemController::Controller()->InstantiateItemView(id));
    }
    bool Wear(game::EquippableInventoryItem& item) {
        const game::EquippableSlot* slot = item.GetBestEquipSlot(*equipment);
        // When no slot fits, the result is false and the equip is not attempted.
        return slot && equipment->EquipItem(*slot, item);
    }
    // Tests compare the address of the returned binder, so it is a reference into the handler's
    // own list. An unknown slot name records a failure and falls back to the first binder, because
    // a reference has to be returned.
    game::CharacterEquipmentTypeBinder& Binder(const std::string& slot) {
        for (game::CharacterEquipmentTypeBinder& binder : handler->binders)
            if (binder.equippableSlot == slot) return binder;
        ADD_FAILURE() << "no binder for " << slot;
        return handler->binders.front();
    }
    // The names of the shown copies under a node.
    static std::vector<std::string> ChildNames(platform::Transform& node) {
        std::vector<std::string> names;
        for (int i = 0; i < node.ChildCount(); ++i)
            if (platform::Transform* child = node.GetChild(i); child && !child->GetGameObject().IsDestroyFlagged())
                names.push_back(child->GetGameObject().Name());
        return names;
    }
    // A copy already flagged for destruction counts as not shown, so a bare slot and one whose
    // copy is on its way out both give an empty string.
    std::string Shown(const std::string& slot) {
        platform::GameObject* copy = Binder(slot).currentItem.Get();
        return copy && !copy->IsDestroyFlagged() ? copy->Name() : "";
    }

    game::InventoryPlayer* player = nullptr;
    game::CharacterEquipmentHandler* handler = nullptr;
    game::CharacterUI* equipment = nullptr;
    VisualsRecorder recorder;
    // A shorthand for the recorder's list. It must stay declared after the recorder, since members
    // are initialised in declaration order.
    std::vector<std::string>& events = recorder.events;
};

// Both ways of replacing a head item must end alike: one "off" for the helmet, then one "on" for
// the mask. Comparing the exact list makes a second "off" fail.
TEST_F(EquipmentVisualsTest, AHelmetOverAHelmetTakesTheFirstOffOnce) {
    struct Case {
        const char* name;
        // When false, the mask goes to the handler alone and the helmet stays in the equipment
        // collection, which is why the cleanup at the end of the case differs.
        bool throughTheCollection;
    };
    const Case cases[] = {{"worn through the equipment collection", true},
                          {"shown straight by the handler", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::EquippableInventoryItem& helmet = Made(kHelmet);
        game::EquippableInventoryItem& mask = Made(kGasMask);
        ASSERT_TRUE(Wear(helmet));
        ASSERT_EQ(Shown("Head"), "Helmet(Clone)");
        // The old copy is held by pointer so that its destroy flag can be read after the
        // replacement. The pointer is not used again once the engine has stepped.
        platform::GameObject* first = Binder("Head").currentItem.Get();
        // Drops the helmet's own "on Head" event, leaving only what the replacement causes.
        events.clear();
        if (c.throughTheCollection)
            ASSERT_TRUE(Wear(mask));
        else
            handler->EquipVisually(mask);
        EXPECT_EQ(events, (std::vector<std::string>{"off Head helmet", "on Head GasMask(Clone)"}));
        EXPECT_TRUE(first->IsDestroyFlagged());
        EXPECT_EQ(Shown("Head"), "GasMask(Clone)");
        EXPECT_EQ(helmet.visuallyEquippedToBinder, nullptr);
        // The link between item and binder must move with the visual: cleared on the helmet, set
        // on the mask.
        EXPECT_EQ(mask.visuallyEquippedToBinder, &Binder("Head"));
        game_->Engine().Step();
        platform::Transform& head = *Binder("Head").equipTransform.Get();
        EXPECT_EQ(ChildNames(head), (std::vector<std::string>{"GasMask(Clone)"}));
        // The copy is only a visual: on the equipment layer, its colliders triggers.
        platform::GameObject& copy = *Binder("Head").currentItem.Get();
        EXPECT_EQ(copy.Layer(), game::ItemWorld::Current()->settings.equipmentLayer);
        for (auto* collider : copy.GetComponentsInChildren<platform::Collider>(true)) EXPECT_TRUE(collider->IsTrigger());
        // Leave the head bare for the next case.
        if (c.throughTheCollection) {
            ASSERT_TRUE(equipment->UnEquipItem(mask, true));
        } else {
            // The mask was never in the collection here, so the handler takes it off, and the
            // helmet that is still worn there is removed through the collection.
            handler->UnEquipVisually(mask);
            ASSERT_TRUE(equipment->UnEquipItem(helmet, true));
        }
        EXPECT_EQ(Shown("Head"), "");
        game_->Engine().Step();
    }
}

TEST_F(EquipmentVisualsTest, TheBootsHideTheFeetWhileTheyAreOn) {
    // For this slot the equip transform is the feet node itself, the thing to be replaced, whereas
    // the head's is a parent that the copy hangs under.
    platform::GameObject& feet = Binder("Boots").equipTransform.Get()->GetGameObject();
    ASSERT_EQ(feet.Name(), "Feet");
    ASSERT_TRUE(feet.ActiveSelf());
    game::EquippableInventoryItem& boots = Made(kBoots);
    ASSERT_TRUE(Wear(boots));
    EXPECT_FALSE(feet.ActiveSelf());
    platform::GameObject& copy = *Binder("Boots").currentItem.Get();
    // In the feet's place: the feet's parent, just before them.
    EXPECT_EQ(copy.GetTransform().Parent(), feet.GetTransform().Parent());
    // If the copy sits at index 2, the feet must be at 3.
    EXPECT_EQ(copy.GetTransform().GetSiblingIndex() + 1, feet.GetTransform().GetSiblingIndex());
    ASSERT_TRUE(equipment->UnEquipItem(boots, true));
    EXPECT_TRUE(feet.ActiveSelf());
    // No engine step has run since the unequip, so the copy can still be read and is only flagged.
    EXPECT_TRUE(copy.IsDestroyFlagged());
}

TEST_F(EquipmentVisualsTest, TheJacketBindsAllItsFortyBonesToTheBodysSkeleton) {
    // Starts from an empty log, so the merge line and the absence of a warning below concern this
    // jacket alone.
    game_->log.Clear();
    game::EquippableInventoryItem& jacket = Made(kJacket);
    ASSERT_TRUE(Wear(jacket));
    platform::GameObject* copy = Binder("Body").currentItem.Get();
    ASSERT_NE(copy, nullptr);
    auto* mesh = copy->GetComponent<platform::SkinnedMeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    // The mesh that lends its skeleton sits on the Body slot's equip node, and its bone list is
    // the 38 entries the merge line counts as the source.
    auto* body = Binder("Body").equipTransform.Get()->GetGameObject().GetComponent<platform::SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    // 40 bones are found although the source mesh lists 38: the remaining two are nodes of the
    // skeleton that the body's own skin does not use, so a search limited to the body's bone list
    // would give 38/40.
    EXPECT_TRUE(game_->log.Contains("Merged 40/40 bones from LeatherJacket(Clone) to Body (source has 38 bones)"));
    ASSERT_EQ(mesh->bones.size(), 40u);
    platform::Transform* root = Binder("Body").rootBone.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(mesh->rootBone.Get(), root);
    // Every bone sits on the body's own skeleton: the 38 the body is skinned to,
    // and the hood and collar, which the skeleton carries for the jacket.
    for (std::size_t i = 0; i < 38; ++i) EXPECT_EQ(mesh->bones[i].Get(), body->bones[i].Get()) << i;
    EXPECT_EQ(mesh->bones[38].Get(), game::FindBoneByName(*root, "JacketHood"));
    EXPECT_EQ(mesh->bones[39].Get(), game::FindBoneByName(*root, "JacketCollar"));
    // Needed beside the two comparisons above, which would also hold if the bone and the search
    // result were both null.
    EXPECT_NE(mesh->bones[38].Get(), nullptr);
    EXPECT_NE(mesh->bones[39].Get(), nullptr);
    // A bone the skeleton lacks would be bound to the root with a warning, which keeps the list at
    // 40 entries, so the size check alone would not reveal it.
    EXPECT_FALSE(game_->log.Contains("is missing from", platform::LogLevel::Warning));
}

TEST_F(EquipmentVisualsTest, ASwapRebuildsTheCopiesOfTheSlotsItMoves) {
    // Two Head slots do not exist on the player, so the swaps run the handler
    // on the head and boots slots with items laid in by hand.
    const game::EquippableSlot* head = nullptr;
    const game::EquippableSlot* boots = nullptr;
    for (const game::EquippableSlot& slot : equipment->equippableSlots()) {
        if (slot.SlotName == "Head") head = &slot;
        if (slot.SlotName == "Boots") boots = &slot;
    }
    // Either pointer stays null when the player has no slot of that name, and both are
    // dereferenced for their index below.
    ASSERT_TRUE(head && boots);
    struct Case {
        const char* name;
        bool bootsOn;
        // All the "off" events come before the first "on", so both old copies are gone before
        // either new one is built. An empty slot adds no event of its own.
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"two occupied slots: both rebuilt",
         true,
         {"off Head helmet", "off Boots army_boots", "on Head Helmet(Clone)", "on Boots ArmyBoots(Clone)"}},
        {"an occupied and an empty slot: one rebuilt", false, {"off Head helmet", "on Head Helmet(Clone)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::EquippableInventoryItem& helmet = Made(kHelmet);
        ASSERT_TRUE(Wear(helmet));
        game::EquippableInventoryItem* bootsItem = c.bootsOn ? &Made(kBoots) : nullptr;
        if (bootsItem) {
            ASSERT_TRUE(Wear(*bootsItem));
        }
        events.clear();
        // Only the handler is told of a swap; the collection's items stay where they are. Each
        // slot is therefore rebuilt from the item it already holds, and the helmet is on the head
        // again afterwards. Head comes first in the expected events although the boots' index is
        // passed first.
        handler->SwapItems(*equipment, boots->index, head->index);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(Shown("Head"), "Helmet(Clone)");
        EXPECT_EQ(Shown("Boots"), c.bootsOn ? "ArmyBoots(Clone)" : "");
        ASSERT_TRUE(equipment->UnEquipItem(helmet, true));
        if (bootsItem) {
            ASSERT_TRUE(equipment->UnEquipItem(*bootsItem, true));
        }
        // Lets the engine deal with the flagged copies before the next case puts the same kinds of
        // item on again.
        game_->Engine().Step();
    }
}

// The saved equipment is restored before the body's visuals start: what it
// holds must show on the body all the same.
TEST(EquipmentVisualsRestart, ASavedHelmetShowsOnTheHeadAfterARestart) {
    // Declared outside the inner block so that the folder outlives the first game and the second
    // one boots from the same data.
    platform::testing::TemporaryFolder data;
    {
        // The inner block ends this game before the second starts. The test makes no save call of
        // its own, so the helmet must reach the folder through what the game does while it runs or
        // shuts down.
        gametest::BootedGame run(data.Path());
        ASSERT_TRUE(gametest::ReachHome(run));
        game::InventoryPlayer* player =
            game::PlayerMainCharacterController::Instance()->GetComponent<game::InventoryPlayer>();
        auto& helmet = dynamic_cast<game::EquippableInventoryItem&>(
            game::ItemController::Controller()->InstantiateItemView(kHelmet));
        const game::EquippableSlot* slot = helmet.GetBestEquipSlot(*player->characterUI());
        ASSERT_TRUE(slot && player->characterUI()->EquipItem(*slot, helmet));
        gametest::ExpectNoErrors(run.log);
    }
    gametest::BootedGame run(data.Path());
    ASSERT_TRUE(gametest::ReachHome(run));
    auto* controller = game::PlayerMainCharacterController::Instance();
    auto* visuals = controller->GetComponent<game::CharacterEquipmentVisuals>();
    ASSERT_NE(visuals, nullptr);
    // Nothing is equipped in this run, so a name can only come from the restored equipment. It
    // stays empty when the Head binder has no copy, and the comparison below then fails.
    std::string shown;
    for (game::CharacterEquipmentTypeBinder& binder : visuals->Handler().binders)
        if (binder.equippableSlot == "Head" && binder.currentItem.Get()) shown = binder.currentItem.Get()->Name();
    EXPECT_EQ(shown, "Helmet(Clone)");
    gametest::ExpectNoErrors(run.log);
}

}  // namespace
}  // namespace itemstest
