/*
 * Tests the pieces that stand in a home base on their own, without the real building mode:
 * selection, the record of a drawn item, door triggers, the hint panel and tab titles. The
 * selection tests work through a fake host registered as the current IPlacedObjectHost. They set
 * its flags, call Select on a controller made by Placed, and read from the host's list what got
 * through. The other tests wire their objects by hand and read the results from the animator, the
 * panel or the record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/building/objects/BuildingCategory.h"
#include "game/building/objects/BuildingController.h"
#include "game/building/objects/BuildingDoorTriggers.h"
#include "game/building/objects/BuildingHintController.h"
#include "game/building/objects/BuildingItemObject.h"
#include "game/building/objects/IPlacedObjectHost.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/building/BuildingFixture.h"

namespace buildingtest {

// The building mode as placed objects see it.
class FakeBuildingMode : public platform::Behaviour, public game::IPlacedObjectHost {
    HF_TYPE_BODY(FakeBuildingMode)
public:
    bool buildingMode = true;
    bool chosen = false;
    std::optional<game::BuildingInventoryType> tab;
    std::vector<const game::BuildingItem*> placed;
    std::vector<std::pair<game::BuildingItem*, platform::Vector3>> selections;  // item, size

    bool IsBuildingMode() const override { return buildingMode; }
    bool HasChosenBlueprint() const override { return chosen; }
    std::optional<game::BuildingInventoryType> CurrentInventoryType() const override { return tab; }
    // Compares addresses and does not read the item, so it can be asked about an item that has
    // already been freed.
    bool IsPlaced(const game::BuildingItem* item) const override {
        return std::find(placed.begin(), placed.end(), item) != placed.end();
    }
    // Only notes the item and the size it was given; the first vector is dropped.
    void SelectPlacedItem(game::BuildingItem& item, platform::Vector3, platform::Vector3 size) override {
        selections.emplace_back(&item, size);
    }
};
HF_TYPE(FakeBuildingMode, "Tests.Building.FakeBuildingMode", HF_BASES(platform::Behaviour))

namespace {

using game::BuildingInventoryType;

class PlacedObjectsTest : public BuildingFixture {
protected:
    // The host is ready here although it is declared further down, because member initialisers run
    // before the constructor's body.
    PlacedObjectsTest() { game::IPlacedObjectHost::Register(host, host); }

    // A placed object of blueprint id with its controller and a 2 x 3 x 1 bounds box.
    game::BuildingController& Placed(std::int32_t id, float durability = 10.0f) {
        items.push_back(Item(id, 1, 1));
        items.back()->Durability = durability;
        // The host has to list the item for its controller to go on using it; a test takes the
        // entry out again to play a removed item.
        host.placed.push_back(items.back().get());
        platform::GameObject& object = platform::GameObject::Create("placed");
        platform::GameObject& bounds = platform::GameObject::Create("bounds");
        bounds.GetTransform().SetParent(&object.GetTransform());
        // This is the size expected to arrive in SelectPlacedItem.
        bounds.AddComponent<platform::BoxCollider>().size = {2, 3, 1};
        auto& placed = object.AddComponent<game::BuildingController>();
        placed.BoundsObject = &bounds;
        placed.SetBuildingItem(items.back().get());
        return placed;
    }

    FakeBuildingMode& host = platform::GameObject::Create("BuildingMode").AddComponent<FakeBuildingMode>();
    // Held by pointer so that the addresses kept by the controllers and the host stay the same
    // while the vector grows.
    std::vector<std::unique_ptr<game::BuildingItem>> items;
};

TEST_F(PlacedObjectsTest, TheOpenTabDecidesWhichKindsCanBeSelected) {
    // A tab of nullopt means that none is open. Floors and walls answer to the Building tab and
    // tables to the Furniture tab, while the bike answers to neither.
    struct Case {
        std::optional<BuildingInventoryType> tab;
        std::int32_t blueprint;
        bool selected;
    } cases[] = {
        {BuildingInventoryType::Building, kFloor1, true},   {BuildingInventoryType::Building, kWall1, true},
        {BuildingInventoryType::Building, kTable, false},   {BuildingInventoryType::Furniture, kTable, true},
        {BuildingInventoryType::Furniture, kWall1, false},  {BuildingInventoryType::Furniture, kFloor1, false},
        {BuildingInventoryType::Building, kBike, false},    {BuildingInventoryType::Furniture, kBike, false},
        {std::nullopt, kWall1, false},                      {std::nullopt, kTable, false},
    };
    for (const Case& c : cases) {
        // The host is shared by all cases, so what an earlier one selected must go before this one
        // is counted.
        host.selections.clear();
        host.tab = c.tab;
        Placed(c.blueprint).Select();
        EXPECT_EQ(host.selections.size(), c.selected ? 1u : 0u)
            << "blueprint " << c.blueprint << " tab " << (c.tab ? static_cast<int>(*c.tab) : -1);
        if (c.selected && !host.selections.empty()) {
            EXPECT_EQ(host.selections.back().second, (platform::Vector3{2, 3, 1}));  // the bounds object's size
        }
    }
}

TEST_F(PlacedObjectsTest, SelectionNeedsBuildingModeALiveItemAndNoChosenBlueprint) {
    host.tab = BuildingInventoryType::Building;
    game::BuildingController& wall = Placed(kWall1);

    // The conditions are broken one at a time: first a chosen blueprint with building mode on,
    // then building mode off with the choice cleared. Each refusal thus has a single cause.
    host.chosen = true;
    wall.Select();
    host.chosen = false;
    host.buildingMode = false;
    wall.Select();
    EXPECT_TRUE(host.selections.empty());

    // A ruined wall that can be ruined is left alone; one that cannot is not.
    host.buildingMode = true;
    // The config belongs to the blueprint and not to one wall, so a change here reaches each
    // kWall1 placed afterwards.
    auto& config = const_cast<game::CraftingBlueprintConfig&>(Of(kWall1).Config());
    config.IsCanBeRuined = true;
    Placed(kWall1, 0.0f).Select();
    EXPECT_TRUE(host.selections.empty());
    config.IsCanBeRuined = false;
    Placed(kWall1, 0.0f).Select();
    EXPECT_EQ(host.selections.size(), 1u);

    // An item no longer placed is never read, nor is anything once the
    // building mode has gone.
    host.selections.clear();
    // The first item is the one behind wall. It leaves the host's list before it is freed, after
    // which wall still holds the old address, and only the host's answer keeps it from being read.
    host.placed.erase(std::find(host.placed.begin(), host.placed.end(), items.front().get()));
    items.front().reset();
    wall.SelectObject();
    EXPECT_EQ(wall.GetBuildingItem(), nullptr);
    game::BuildingController& other = Placed(kWall1);
    // Current() has to be null from this call on, although the host itself lives until the frame
    // ends. That is also why its selections can still be read below.
    platform::Destroy(host.GetGameObject());  // freed at the end of the frame
    other.SelectObject();
    EXPECT_EQ(game::IPlacedObjectHost::Current(), nullptr);
    EXPECT_TRUE(host.selections.empty());
}

TEST_F(PlacedObjectsTest, AControllerMadeOutsideBuildingModeSwitchesItselfOff) {
    EXPECT_TRUE(Placed(kWall1).Enabled());
    // Set before Placed, because the controller looks at the mode while it is being made.
    host.buildingMode = false;
    EXPECT_FALSE(Placed(kWall1).Enabled());
}

TEST_F(PlacedObjectsTest, TheRecordOfADrawnItemKeepsItsModelsMaterialsInOrder) {
    game::BuildingController& table = Placed(kTable);
    platform::GameObject& tableModel = platform::GameObject::Create("model");
    tableModel.GetTransform().SetParent(&table.GetTransform());
    // The model has to be wired before the record is built, since the record takes the model and
    // its materials in its constructor.
    table.ModelObject = &tableModel;
    std::vector<std::shared_ptr<platform::Material>> materials;
    for (const char* name : {"wood", "cloth"}) {
        platform::GameObject& part = platform::GameObject::Create(name);
        part.GetTransform().SetParent(&tableModel.GetTransform());
        materials.push_back(std::make_shared<platform::Material>());
        part.AddComponent<platform::MeshRenderer>().SetSharedMaterial(materials.back());
    }
    game::BuildingItemObject drawn(items.back().get(), table.GetGameObject());
    EXPECT_EQ(drawn.buildingItemModel.Get(), &tableModel);
    // Shared pointers compare by identity, so this checks for the very same materials in child
    // order, wood and then cloth; two default materials could not be told apart by content.
    EXPECT_EQ(drawn.Materials, materials);

    platform::GameObject& bare = platform::GameObject::Create("bare");
    // The bare object has no controller to name a model. The error is announced before the record
    // is built, because the constructor is what logs it.
    ExpectError("Building item model not found on bare");
    game::BuildingItemObject empty(nullptr, bare);
    EXPECT_TRUE(empty.Materials.empty());
}

// The triggers only write the two flags, and the test reads just those, so one state without
// transitions is enough.
constexpr const char* kDoorAnimator = R"({"parameters": [{"name": "IsOpenForward", "type": "Bool"},
                                                         {"name": "IsOpenBackward", "type": "Bool"}],
                                          "states": [{"name": "Shut"}]})";

TEST_F(PlacedObjectsTest, TheDoorOpensAwayFromThePlayerAndShutsBehindHim) {
    auto doorAnimator = platform::AnimatorController::FromJson(kDoorAnimator);
    platform::GameObject& door = platform::GameObject::Create("door");
    auto& animator = door.AddComponent<platform::Animator>();
    animator.SetController(doorAnimator.get());
    platform::GameObject& blocker = platform::GameObject::Create("blocker");

    // All three triggers share one door and one blocker, so each acts on the state the others left
    // behind.
    auto wire = [&](game::BuildingDoorTrigger& trigger) {
        trigger.door = &door;
        trigger.Blocker = &blocker;
    };
    // References are set before the triggers wake, as a template's are.
    platform::GameObject& triggers = platform::GameObject::Create("triggers");
    triggers.SetActive(false);
    auto& front = triggers.AddComponent<game::BuildingDoorForwardWayController>();
    auto& back = triggers.AddComponent<game::BuildingDoorBackwardWayController>();
    auto& doorway = triggers.AddComponent<game::BuildingDoorController>();
    wire(front);
    wire(back);
    wire(doorway);
    triggers.SetActive(true);

    platform::GameObject& player = platform::GameObject::Create("player");
    // The tag is what sets the player apart from the zombie, whose collider is otherwise the same.
    player.SetTag("Player");
    auto& body = player.AddComponent<platform::BoxCollider>();
    platform::GameObject& zombie = platform::GameObject::Create("zombie");
    auto& other = zombie.AddComponent<platform::BoxCollider>();

    back.OnTriggerEnter(other);
    EXPECT_FALSE(animator.GetBool("IsOpenBackward"));

    front.OnTriggerEnter(body);
    // Walking through touches the second trigger while the door is already open; it must not set
    // the other direction as well.
    back.OnTriggerEnter(body);
    EXPECT_TRUE(animator.GetBool("IsOpenForward"));
    EXPECT_FALSE(animator.GetBool("IsOpenBackward"));
    EXPECT_FALSE(blocker.ActiveSelf());

    // The zombie leaving does not shut the door, while the player leaving clears the flag and
    // brings the blocker back.
    doorway.OnTriggerExit(other);
    EXPECT_TRUE(animator.GetBool("IsOpenForward"));
    doorway.OnTriggerExit(body);
    EXPECT_FALSE(animator.GetBool("IsOpenForward"));
    EXPECT_TRUE(blocker.ActiveSelf());

    // With the door shut again, the same back trigger that was ignored above now opens it the
    // other way.
    back.OnTriggerEnter(body);
    EXPECT_TRUE(animator.GetBool("IsOpenBackward"));
}

TEST_F(PlacedObjectsTest, AHintShowsItsIconAtOnceAndItsTextAfterTheDelay) {
    platform::GameObject& panel = platform::GameObject::Create("hint");
    auto& hint = panel.AddComponent<game::BuildingHintController>();
    platform::GameObject& label = platform::GameObject::Create("label");
    label.GetTransform().SetParent(&panel.GetTransform());
    hint.Label = &label.AddComponent<platform::Text>();
    hint.IconImage = &label.AddComponent<platform::Image>();
    platform::Sprite* good = reinterpret_cast<platform::Sprite*>(&hint);  // identities only, never drawn
    platform::Sprite* bad = reinterpret_cast<platform::Sprite*>(&label);
    hint.GoodIcon = good;
    hint.BadIcon = bad;
    // Hidden first, so that the panel can only become active through the delayed hint.
    hint.HideBuildingHint();

    // The last argument, false, picks BadIcon. With a delay of 0.5, the step to 0.4 leaves the
    // panel hidden and the step to 0.6 shows it, so the wait must run on while the panel is
    // inactive.
    hint.ShowHint("Resources isn't enough", 0.5f, false);
    EXPECT_EQ(hint.IconImage->sprite, bad);
    EXPECT_EQ(hint.Label->text, "");
    engine.Step(0.4f);
    EXPECT_FALSE(panel.ActiveSelf());
    engine.Step(0.2f);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(hint.Label->text, "Resources isn't enough");
}

TEST_F(PlacedObjectsTest, ATabWithoutATranslationShowsItsKey) {
    game::BuildingCategory tab{"NoSuchTab", nullptr, BuildingInventoryType::Furniture};
    EXPECT_EQ(tab.title(), "NoSuchTab");
    // Setting the title replaces the key and not a finished text.
    tab.set_title("Walls");
    EXPECT_EQ(tab.TitleKey, "Walls");
}

} // namespace
} // namespace buildingtest
