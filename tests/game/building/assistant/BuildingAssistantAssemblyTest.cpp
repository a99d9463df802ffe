// A finished mechanism's part becomes its completed form: furniture in place,
// at its cell and turn; a vehicle in its slot, with the camera on it. An item
// the base does not hold is logged and changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "game/building/camera/CameraController.h"
#include "platform/runtime/Log.h"
#include "tests/game/building/assistant/AssistantFixture.h"

namespace assistanttest {
namespace {

class BuildingAssistantAssemblyTest : public AssistantFixture {};

// The two assemblies and the stray item run in sequence against one base, so each row starts from
// what the row before it left behind.
TEST_F(BuildingAssistantAssemblyTest, APartBecomesItsCompletedForm) {
    ExpectError("Building item not found: ");
    platform::GameObject& vehicles = platform::GameObject::Create("Vehicles");
    platform::GameObject& slot = platform::GameObject::Create("Bike");
    slot.GetTransform().SetParent(&vehicles.GetTransform());
    slot.GetTransform().SetPosition({20, 0, 20});
    assistant->VehiclesRoot = &vehicles;
    Saved(kFloor, 4, 4);
    game::BuildingItem& cart = Saved(kCart, 4, 4);
    cart.RotateAngle = 90.0f;
    Saved(kBikeFrame, 6, 6);
    StartAssistant();

    // The cart keeps its cell 4,4 and its turn of 90 degrees. The bike frame is saved at 6,6, but
    // the finished bike reports cell 0,0 and angle 0, and its object hangs under the slot object
    // named "Bike" instead of "Items".
    const struct {
        const char* name;
        std::int32_t part;
        std::int32_t completed;
        std::int32_t i, j;
        float angle;
        const char* hint;
        const char* parent;
    } cases[] = {
        {"furniture, in place", kCart, kCartDone, 4, 4, 90.0f, "Item assembled", "Items"},
        {"a vehicle, in its slot", kBikeFrame, kBike, 0, 0, 0.0f, "Item assembled, look at the map", "Bike"},
    };
    for (const auto& c : cases) {
        game::BuildingItem* part = nullptr;
        for (const auto& item : base->Items())
            if (item->GetBlueprint() == &Of(c.part)) part = item.get();
        ASSERT_NE(part, nullptr) << c.name;
        // The count must stay the same while the part disappears: one item is swapped for one
        // other, and the new one is read from the back of the list.
        const std::size_t items = base->Items().size();
        assistant->AssembleItem(*part);
        ASSERT_EQ(base->Items().size(), items) << c.name;
        const game::BuildingItem& whole = *base->Items().back();
        EXPECT_EQ(whole.GetBlueprint(), &Of(c.completed)) << c.name;
        EXPECT_EQ(whole.MapI, c.i) << c.name;
        EXPECT_EQ(whole.MapJ, c.j) << c.name;
        EXPECT_FLOAT_EQ(whole.RotateAngle, c.angle) << c.name;
        for (const auto& item : base->Items()) EXPECT_NE(item->GetBlueprint(), &Of(c.part)) << c.name;
        const game::BuildingItemObject& drawn = *assistant->DrawnItems().back();
        EXPECT_EQ(drawn.buildingItem, &whole);
        platform::GameObject* object = drawn.buildingItemGO.Get();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetTransform().Parent()->GetGameObject().Name(), c.parent) << c.name;
        EXPECT_EQ(hint->Text, c.hint) << c.name;
    }
    // The slot was created above as a bare object with only a transform. The missing trigger is
    // logged, yet the vehicle row still passed in full.
    EXPECT_TRUE(log.Contains("has no transport trigger"));

    // This item lives on the stack and was never added to the base, so the lookup has to fail even
    // though its blueprint name is set.
    game::BuildingItem stray;
    stray.BlueprintName = "Cart";
    const std::size_t records = assistant->DrawnItems().size();
    assistant->AssembleItem(stray);
    EXPECT_TRUE(log.Contains("Building item not found: " + stray.Key(), platform::LogLevel::Error));
    EXPECT_EQ(assistant->DrawnItems().size(), records);
}

} // namespace
} // namespace assistanttest
