// The home's two mechanisms worked at random through their window: stacks
// dropped from the bag, fills from the bag and from a storage box, closes,
// reopens and finishes. No unit is made or lost on the way: per item id, the
// bag, the box, both mechanisms and what the finishes used add up to what was
// seeded.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "game/locations/objects/CraftObject.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "screens/inventory/mechanisms/MechanismCollection.h"
#include "screens/inventory/mechanisms/MechanismTrigger.h"
#include "screens/inventory/slots/GameWindows.h"
#include "tests/game/ShippedHome.h"
#include "tests/screens/crafting/HomeBox.h"

namespace {

using game::inventory::MechanismCollection;
using game::inventory::MechanismTrigger;

// Wood and nails (the mast's first stage), scrap (the bike and later stages),
// rope (the bike), stone (wanted by neither).
constexpr std::array<std::uint32_t, 5> kIds{21, 26, 23, 25, 22};
// SetUp looks both objects up by name, and their order here becomes the order of triggers_ and
// users_.
const std::array<const char*, 2> kMechanisms{"RadioMast", "MotorbikeMechanism"};

// Keeps a ledger over the whole run: the seeded amounts on one side, Count() on the other, with
// used_ taking up what the finishes consume. A new operation that makes or destroys units must be
// booked in one of the two, or the sums drift apart.
class MechanismConservation : public gametest::ShippedHome {
protected:
    void SetUp() override {
        gametest::ShippedHome::SetUp();
        for (const char* name : kMechanisms) {
            platform::GameObject* object = platform::GameObject::Find(name);
            ASSERT_TRUE(object) << name;
            // Held weakly, because a repaired motorbike is replaced by its transport object: the
            // reference can go null in mid-run, and its users check for that.
            triggers_.emplace_back(object->GetComponent<MechanismTrigger>());
            users_.emplace_back(object->GetComponent<game::CraftObject>());
            ASSERT_TRUE(triggers_.back().Get() && users_.back().Get()) << name;
        }
        boxObject_ = &platform::GameObject::Create("MechanismTestBox");
        box_ = &boxObject_->AddComponent<craftingtest::HomeBox>();
    }
    void TearDown() override {
        // gtest calls TearDown even after a fatal failure in SetUp, when the box may not have been
        // made yet; hence the null check.
        if (boxObject_) platform::DestroyImmediate(*boxObject_);
        gametest::ShippedHome::TearDown();
    }
    static MechanismCollection& Window() {
        return *platform::GameObject::Find("MechanismWindow")->GetComponent<MechanismCollection>();
    }
    static game::InventoryManager& Bag() { return *game::InventoryManager::Current(); }
    void Step() { game_->Engine().StepFrames(1); }

    std::uint32_t Count(std::uint32_t id) const {
        std::uint32_t count = Bag().GetItemCount(id, false) +
                              game::inventory::HomeStorageInventory::Existing()->GetStorageCount(id);
        for (const auto& trigger : triggers_)
            if (MechanismTrigger* live = trigger.Get()) count += live->Store().GetItemCount(id);
        // An open mechanism's items lie in the window and go back to its store on closing, so both
        // places are summed. Leaving one out would show a loss whenever the window opens or
        // closes.
        count += Window().HeldCollection()->GetItemCount(id);
        // find instead of operator[], which could insert an entry and so does not compile in a
        // const method.
        const auto used = used_.find(id);
        return count + (used == used_.end() ? 0u : used->second);
    }
    static bool Press(const platform::WeakRef<platform::Button>& button) {
        platform::Button* b = button.Get();
        // A hidden or disabled button takes no press. True means that the click was sent, not that
        // it moved anything.
        if (!b || !b->GetGameObject().ActiveInHierarchy() || !b->interactable) return false;
        b->onClick.Invoke();
        return true;
    }
    // Drags the bag's first stack of the id onto the slot, as the bag's slot views do.
    static void Drop(std::uint32_t slot, std::uint32_t id) {
        auto* window = game::inventory::GameWindows::Current().VisibleMechanism();
        game::ItemCollectionBase* bag = game::ItemCollectionBase::FindByName("Inventory");
        if (!window || !bag) return;
        for (std::uint32_t i = 0; i < bag->CollectionSize(); ++i)
            if (game::InventoryItemBase* item = bag->Item(i).item(); item && item->ID() == id) {
                window->HighlightRequiredSlots(*item);
                // The result does not matter here: accepted, refused or taken in part, the drop
                // must leave the total unchanged, which the test checks after the step.
                window->AddItem(slot, *item);
                window->ClearHighlights();
                // Stops at the first stack, since the drop may have shrunk the item or taken it
                // out of the bag.
                return;
            }
    }

    std::vector<platform::WeakRef<MechanismTrigger>> triggers_;
    std::vector<platform::WeakRef<game::CraftObject>> users_;
    platform::GameObject* boxObject_ = nullptr;
    craftingtest::HomeBox* box_ = nullptr;
    std::map<std::uint32_t, std::uint32_t> used_;
};

TEST_F(MechanismConservation, SeededWorkOverBothMechanismsKeepsEveryUnit) {
    // The seeds share one home: the second and third start from the stacks, stages and used_ that
    // the earlier ones left.
    for (const unsigned seed : {1u, 7u, 42u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const auto pick = [&random](std::uint32_t below) {
            // The distribution includes both ends, so pick(7) yields 0 to 6. With below at 0 the
            // subtraction would wrap.
            return std::uniform_int_distribution<std::uint32_t>(0, below - 1)(random);
        };
        std::map<std::uint32_t, std::uint32_t> seeded;
        // The baseline is whatever is there already, including used_ from earlier seeds, so the
        // ledger starts out balanced.
        for (const std::uint32_t id : kIds) seeded[id] = Count(id);
        const auto seedSome = [&] {
            const std::uint32_t id = kIds[pick(kIds.size())];
            const std::uint32_t amount = 1 + pick(12);
            ASSERT_TRUE(Bag().AddItem(id, "Test", amount));
            // Half of the seeds go on into the box.
            if (pick(2) == 0) {
                game::InventoryItemBase* taken = Bag().TakeItem(id, amount, false);
                ASSERT_TRUE(taken);
                if (!box_->slots->AddItem(taken)) {
                    // A stack the box refuses goes back to the bag, so that it still lies
                    // somewhere Count() looks.
                    ASSERT_TRUE(Bag().AddItem(taken));
                }
                game::inventory::HomeStorageInventory::Existing()->RefreshBox(box_);
            }
            // Booked once, wherever the stack ended up: 8 units count as 8 in the bag or in the
            // box.
            seeded[id] += amount;
        };
        for (int i = 0; i < 6; ++i) seedSome();

        for (int step = 0; step < 60; ++step) {
            const std::uint32_t op = pick(7);
            switch (op) {
                case 0: {
                    // Nothing closes the window first, so switching from one mechanism straight to
                    // the other is covered too.
                    game::CraftObject* user = users_[pick(users_.size())].Get();
                    if (user && user->GetGameObject().ActiveInHierarchy()) user->Interact();
                    break;
                }
                case 1: Press(Window().fillFromInventoryButton); break;
                case 2: Press(Window().fillFromStorageButton); break;
                case 3: Drop(pick(3), kIds[pick(kIds.size())]); break;
                case 4: Press(Window().closeButton); break;
                case 5:
                    if (Window().finishButton.Get()->GetGameObject().ActiveInHierarchy()) {
                        // A copy taken before the press: finishing can move the mechanism on to
                        // its next stage, whose requirements are not what was used.
                        const auto requirements = Window().Slots().Requirements();
                        if (Press(Window().finishButton))
                            for (const auto& requirement : requirements)
                                used_[requirement.ID] += static_cast<std::uint32_t>(requirement.amount);
                    }
                    break;
                default: seedSome(); break;
            }
            Step();
            // Checks all five ids and not just the one touched, after each step, so that a failure
            // names the step that broke the sum.
            for (const std::uint32_t id : kIds)
                ASSERT_EQ(Count(id), seeded[id]) << "item " << id << " after step " << step;
        }
        Press(Window().closeButton);
        Step();
        for (const std::uint32_t id : kIds) EXPECT_EQ(Count(id), seeded[id]) << "item " << id << " once closed";
    }
}

}  // namespace
