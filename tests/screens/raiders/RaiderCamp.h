/*
 * Boots the shipped home through the base fixture, then records the bus events the raiders' camp
 * sends while a test plays the contact. The raider state decides what a talk does, so tests set it
 * first, call Talk, and read the dialog or share window it opened. Lay moves stacks from the bag
 * into that window, and the buttons or a bus event end the visit. The helpers that change the game
 * run a frame before returning, so their results can be read at once. Events gather in one list
 * until a test clears it.
 */
#pragma once
// The shipped home with the raiders' camp as it ships: the raiders' contact,
// their dialog, the loot share window and the attack dialog, driven the way
// the player drives them, with the bus records the camp publishes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerRaiderController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/locations/objects/ContactObjects.h"
#include "game/progression/raiders/RaiderEvents.h"
#include "game/progression/raiders/RaiderShareController.h"
#include "game/progression/raiders/RaiderShareModel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/raiders/RaiderAttackDialog.h"
#include "screens/inventory/raiders/RaiderDialogWindow.h"
#include "screens/inventory/raiders/RaiderTraderWindow.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "tests/game/ShippedHome.h"

namespace raidertest {

constexpr std::uint32_t kKnife = 1;  // worth 10
constexpr std::uint32_t kPistol = 4;  // worth 40
constexpr std::uint32_t kWood = 21;  // no price

// Different kinds of event go into one list as plain strings, so a single comparison checks their
// content and their order, and also that nothing else listened for came in between.
class CampHeard : public platform::Object {
    HF_TYPE_BODY(CampHeard)
public:
    std::vector<std::string> events;
    void Listen(framework::EventManager& bus) {
        bus.Subscribe<game::MessageEvent>(this, &CampHeard::OnMessage);
        bus.Subscribe<game::ReputationShopState>(this, &CampHeard::OnShop);
        bus.Subscribe<game::NeedGenerateReputationShopEvent>(this, &CampHeard::OnGenerate);
        bus.Subscribe<game::ShareWithRaidersEvent>(this, &CampHeard::OnShare);
    }

private:
    void OnMessage(const game::MessageEvent& e) { events.push_back("message " + e.Message); }
    // A flag that is off adds no word: an active sale reads "shop active sale", a state with
    // neither flag just "shop".
    void OnShop(const game::ReputationShopState& e) {
        events.push_back(std::string("shop") + (e.IsActive ? " active" : "") + (e.IsSale ? " sale" : ""));
    }
    void OnGenerate(const game::NeedGenerateReputationShopEvent&) { events.push_back("generate shop"); }
    void OnShare(const game::ShareWithRaidersEvent&) { events.push_back("shared"); }
};
HF_TYPE(CampHeard, "Tests.Screens.Raiders.CampHeard", HF_BASES(platform::Object))

class RaiderCamp : public gametest::ShippedHome {
protected:
    // The base has to run first, because the game manager and its bus come from the booted game.
    // Events sent during that boot are therefore not in the list.
    void SetUp() override {
        gametest::ShippedHome::SetUp();
        heard.Listen(*game::GameManager::Instance()->Bus());
    }
    void Step(int frames = 1) { game_->Engine().StepFrames(frames); }

    static game::GameManagerRaiderController& Raiders() { return game::GameManager::Instance()->Raiders(); }
    static std::int32_t Status() { return Raiders().RaiderStatus(); }
    static std::int32_t Reputation() { return game::GameManager::Instance()->Currency().Reputation(); }
    static game::InventoryManager& Bag() { return *game::InventoryManager::Current(); }

    // The object is looked up again on each call, so the accessors built on this also find the new
    // windows after a test restarts the game.
    template <class T>
    static T& Find(const char* path) {
        platform::GameObject* object = platform::GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<T>();
    }
    static game::inventory::RaiderDialogWindow& Dialog() {
        return Find<game::inventory::RaiderDialogWindow>("RaiderCanvas/RaiderDialogWindow");
    }
    static game::inventory::RaiderTraderWindow& Share() {
        return Find<game::inventory::RaiderTraderWindow>("RaiderCanvas/RaiderTraderWindow");
    }
    static game::inventory::RaiderAttackDialog& Attack() {
        return Find<game::inventory::RaiderAttackDialog>("RaiderCanvas/RaiderAttackDialog");
    }
    static game::ItemCollectionBase& ShareItems() { return *Share().HeldCollection(); }
    static game::RaiderShareModel& Model() { return Find<game::RaiderShareModel>("RaiderTrade"); }

    // The player talks to the raiders at the camp, at the level they ask for.
    void Talk() {
        game::GameManager::Instance()->Experience().SetLevel(5, false);
        platform::GameObject::Find("Raiders")->GetComponent<game::RaiderObject>()->Interact();
        Step();
    }
    // Puts a stack of the bag into the share window, as a drop does.
    game::InventoryItemBase* Lay(std::uint32_t id, std::uint32_t count, std::int32_t wear = 0) {
        EXPECT_TRUE(Bag().AddItem(id, "Test", count));
        game::ItemCollectionBase* bag = game::ItemCollectionBase::FindByName("Inventory");
        // The first stack with this id goes over whole. If the bag already held some of the id,
        // that stack may differ from the count just added, so keep counts within one stack when
        // the exact amount matters.
        for (std::uint32_t i = 0; i < bag->CollectionSize(); ++i)
            if (game::InventoryItemBase* item = bag->Item(i).item(); item && item->ID() == id) {
                // Set before the stack enters the window, so its worth is worked out with the
                // wear. 0 leaves the full worth, 50 takes half of it.
                item->CurrentDurability = wear;
                EXPECT_TRUE(ShareItems().AddItem(item));
                Step();
                return item;
            }
        ADD_FAILURE() << "no stack of " << id << " in the bag";
        return nullptr;
    }
    // Counts units rather than stacks, over the whole collection, including the slots the window
    // does not show.
    static std::uint32_t HeldInShare() {
        std::uint32_t units = 0;
        for (std::uint32_t i = 0; i < ShareItems().CollectionSize(); ++i)
            if (const auto* item = ShareItems().Item(i).item()) units += item->CurrentStackSize();
        return units;
    }
    static bool Active(const platform::WeakRef<platform::Button>& button) {
        return button.Get()->GetGameObject().ActiveSelf();
    }
    // Opens the share window the way the camp does at state 30.
    void OpenShare() {
        Raiders().SetRaiderStatus(30);
        Talk();
        // A failed ASSERT here leaves only this helper, not the calling test. The talk also
        // records "shop active sale", so tests clear the list before checking later events.
        ASSERT_TRUE(Share().IsVisible());
    }

    CampHeard heard;
};

}  // namespace raidertest
