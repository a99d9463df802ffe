// What the player sees of a placement at the shipped home: a puff of dust a
// unit above the new piece that goes after three seconds, and a hint panel
// with the blueprint's hint and the refusal icon when the place is refused.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/building/BuildingCell.h"
#include "game/building/CellEdge.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/camera/SelectionFrame.h"
#include "game/building/objects/BuildingHintController.h"
#include "game/building/objects/BuildingItemObject.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/InventoryManager.h"
#include "platform/audio/AudioLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/ShippedHome.h"
#include "ui/audio/VolumeController.h"

namespace buildingtest {
namespace {

// Identifiers that Blueprint looks up among the building blueprints. The tests assert that the
// floor and the wall were found before they rely on them.
constexpr std::int32_t kFloorBlueprint = 501, kWallBlueprint = 511;

// Adds to the shipped home the lookups a placement needs. The tests enter building mode with a
// blueprint, look for a cell that suits it, select that cell and confirm, in that order, because
// the search depends on the chosen blueprint.
class BuildingFeedback : public gametest::ShippedHome {
protected:
    void Frames(int count) { game_->Engine().StepFrames(count); }

    static const game::BlueprintEntity* Blueprint(std::int32_t id) {
        for (const game::BlueprintEntity* blueprint : game::InventoryManager::Current()->GetBuildingBlueprints())
            if (blueprint->BlueprintId == id) return blueprint;
        // Null when no building blueprint has the number, so callers assert on the result.
        return nullptr;
    }
    static const game::BlueprintEntity* Floor() { return Blueprint(kFloorBlueprint); }
    // The first free ground cell for the chosen blueprint.
    static std::optional<game::BuildingCell> FreeCell(game::BuildingAssistant& assistant) {
        // The trial runs on a clone, and that same clone is returned. Whatever the check writes
        // into the cell goes along with the result, and the assistant's own grid stays as it was.
        for (const game::BuildingCell& each : assistant.Cells()) {
            game::BuildingCell cell = each.Clone();
            if (assistant.CanPlaceAt(nullptr, cell, true)) return cell;
        }
        return std::nullopt;
    }
    static std::vector<platform::Transform*> DustClouds() {
        std::vector<platform::Transform*> clouds;
        // Instances carry the template's name with "(Clone)" appended, so the template itself is
        // not counted.
        for (platform::Transform* object : platform::FindObjectsOfType<platform::Transform>())
            if (object->GetGameObject().Name() == "BuildDust(Clone)") clouds.push_back(object);
        return clouds;
    }
};

TEST_F(BuildingFeedback, APlacementPuffsDustAboveThePieceForThreeSeconds) {
    game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    ASSERT_NE(assistant, nullptr);
    ASSERT_NE(Floor(), nullptr);
    assistant->EnterBuildingMode(Floor(), false, game::BuildingMode::Create);
    const std::optional<game::BuildingCell> cell = FreeCell(*assistant);
    ASSERT_TRUE(cell.has_value());
    assistant->SelectCell(&*cell);
    // No cloud may exist beforehand, otherwise the one counted after the placement could be an
    // older one.
    ASSERT_TRUE(DustClouds().empty());
    ASSERT_NE(assistant->Preview(), nullptr);
    assistant->ConfirmPlacement();
    ASSERT_EQ(DustClouds().size(), 1u);
    // Relies on a new piece being added at the end of the drawn items.
    const platform::GameObject* piece = assistant->DrawnItems().back()->buildingItemGO.Get();
    ASSERT_NE(piece, nullptr);
    // The expected place is taken from the piece and not from the cell, so it also holds where a
    // piece is drawn away from its cell's middle.
    const platform::Vector3 above = piece->GetTransform().Position() + platform::Vector3{0, 1, 0};
    const platform::Vector3 at = DustClouds().front()->Position();
    EXPECT_NEAR(at.x, above.x, 1e-4);
    EXPECT_NEAR(at.y, above.y, 1e-4);
    EXPECT_NEAR(at.z, above.z, 1e-4);
    // Sixty frames make two seconds, so the game steps 30 frames a second. The 40 frames further
    // down bring the total to 100, about 3.3 seconds, which leaves ten frames of margin past the
    // third second.
    Frames(60);  // two seconds
    EXPECT_EQ(DustClouds().size(), 1u);
    Frames(40);
    EXPECT_TRUE(DustClouds().empty()) << "gone after three seconds";
    assistant->CancelPlacement();
}

// A placement knocks twice at the sound volume the player set, and a placed
// piece chosen in building mode is framed at its own size.
TEST_F(BuildingFeedback, APlacementSoundsAtTheSoundVolumeAndASelectedPieceIsFramedToItsSize) {
    game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    ASSERT_NE(assistant, nullptr);
    ASSERT_NE(assistant->BuildSound, nullptr) << "the home sets the build sound";
    auto* volume = platform::FindObjectOfType<game::audio::VolumeController>();
    ASSERT_NE(volume, nullptr);
    // Set before the placement, so the volume of the knock can be traced to it. The log is cleared
    // afterwards, and only what sounds from then on is looked at.
    volume->SetSoundVolume(0.4f);
    platform::AudioLog::Clear();
    assistant->EnterBuildingMode(Floor(), false, game::BuildingMode::Create);
    const std::optional<game::BuildingCell> cell = FreeCell(*assistant);
    ASSERT_TRUE(cell.has_value());
    assistant->SelectCell(&*cell);
    assistant->ConfirmPlacement();
    const platform::AudioEvent* knock = nullptr;
    // Keeps the last matching event. Stop events are left out because they do not tell of a sound
    // being played.
    for (const auto& event : platform::AudioLog::Events())
        if (event.clip == "Build" && event.kind != platform::AudioEventKind::Stop) knock = &event;
    ASSERT_NE(knock, nullptr);
    EXPECT_FLOAT_EQ(knock->volume, 0.4f);
    // Ends the placement first, so the selection below starts without a piece still being placed.
    assistant->CancelPlacement();

    game::BuildingItemObject* placed = assistant->DrawnItems().back().get();
    // Set by hand, as the test opens no inventory screen before it selects the piece.
    assistant->currentInventoryType = game::BuildingInventoryType::Building;
    // The width and depth differ, so a frame that mixed up x and z would fail the checks below.
    assistant->SelectPlacedItem(*placed->buildingItem, {}, {2.0f, 1.0f, 3.0f});
    platform::GameObject* cursor = assistant->CellCursor.Get();
    ASSERT_NE(cursor, nullptr);
    auto* frame = cursor->GetComponent<game::SelectionFrame>();
    ASSERT_TRUE(frame && frame->body.Get());
    EXPECT_FLOAT_EQ(frame->body->GetTransform().LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(frame->body->GetTransform().LocalScale().z, 3.0f);
    assistant->CancelPlacement();
}

// A wall needs a floor's edge: on bare ground the placement is refused.
TEST_F(BuildingFeedback, ARefusedPlacementShowsTheBlueprintsHintWithTheRefusalIcon) {
    game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    ASSERT_NE(assistant, nullptr);
    game::BuildingHintController* hint = assistant->BuildingHint.Get();
    ASSERT_NE(hint, nullptr) << "the home's building screen has its hint panel";
    // The panel must be hidden at first, otherwise seeing it at the end would prove nothing about
    // the refusal.
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
    const game::BlueprintEntity* wall = Blueprint(kWallBlueprint);
    ASSERT_NE(wall, nullptr);
    assistant->EnterBuildingMode(wall, false, game::BuildingMode::Create);
    // The opposite of FreeCell: looks for the first cell where no variant of the wall can be
    // placed, so the test does not depend on a fixed cell being bare.
    std::optional<game::BuildingCell> bare;
    for (const game::BuildingCell& each : assistant->Cells()) {
        game::BuildingCell cell = each.Clone();
        if (!assistant->FindPlaceableVariant(cell)) {
            bare = cell;
            break;
        }
    }
    ASSERT_TRUE(bare.has_value()) << "some cell takes no wall";
    // Taken before the attempt, since the home already has drawn pieces and only a change in their
    // number would mean that something was placed.
    const std::size_t drawn = assistant->DrawnItems().size();
    assistant->SelectCell(&*bare);
    assistant->ConfirmPlacement();
    Frames(2);
    EXPECT_EQ(assistant->DrawnItems().size(), drawn) << "nothing placed";
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    ASSERT_NE(hint->Label.Get(), nullptr);
    // Compared with the translation looked up at run time, so the test does not depend on the
    // language in use.
    EXPECT_EQ(hint->Label->GetText(), platform::LocalizationManager::GetTranslation("Building_Popup/WallHint"));
    ASSERT_NE(hint->IconImage.Get(), nullptr);
    // Without this, the comparison below would also hold if both the icon and the shown sprite
    // were null.
    EXPECT_NE(hint->BadIcon, nullptr);
    EXPECT_EQ(hint->IconImage->sprite, hint->BadIcon);
    assistant->CancelPlacement();
}

}  // namespace
}  // namespace buildingtest
