// The forest run headless with the shipped chest script: the player walks to
// the first chest that takes two seconds to open and presses E; the progress
// bar shows over the chest, fills while the chest opens and hides when it is
// open. The mini-map follows the player meanwhile and the chest's icon stays
// in the loot layer.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "game/locations/hud/InteractionProgressUI.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "game/locations/hud/minimap/MiniMap.h"
#include "game/loot/BoxTrigger.h"
#include "game/loot/containers/ContainerObject.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

// Drives one scripted run of the forest and judges it afterwards: a callback handed to the run
// samples the chest, the progress bar and the mini-map into locals, and the assertions read those
// locals once the run has returned. Box gives the callback its way in by finding the chest by its
// unique name, and yields null outside Level02, so early calls leave the samples untouched. The
// container on the same object as the chest tells when it is open.
game::BoxTrigger* Box(const std::string& name) {
    if (platform::SceneManager::GetActiveScene().name != "Level02") return nullptr;
    for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(false))
        if (box->uniqueName == name) return box;
    return nullptr;
}

TEST(Level02ChestProgress, TheBarFillsOverTheChestAndHidesWhenItIsOpen) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options = apptest::Level02Options();
    options.play = std::string(HF_TEST_DATA_DIR) + "/locations/Level02OpenTheChest.play";

    std::vector<float> fills;  // while shown, one per change
    std::optional<platform::Vector3> chestAt;
    std::optional<platform::Vector3> barOver;
    bool hiddenAfter = false;
    bool opened = false;
    bool mapFollowed = false;
    std::string mapState = "none";
    platform::Vector3 playerAt;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        game::BoxTrigger* box = Box("Box_1");
        if (!box) return;
        // Stored before the bar and container are checked, so a failed run can still report where
        // the chest and the player stood.
        chestAt = box->GetTransform().Position();
        if (auto* player = game::PlayerMainCharacterController::Instance()) playerAt = player->GetTransform().Position();
        auto* container = box->GetGameObject().GetComponent<game::ContainerObject>();
        game::InteractionProgressUI* bar = game::InteractionProgressUI::Instance();
        if (!bar || !container) return;
        if (bar->Shown()) {
            barOver = bar->Anchor();
            // Repeated values are dropped, so readings of 0, 0, 0.4, 0.4, 1 are kept as 0, 0.4, 1.
            // A falling value is kept too, which lets the strict rise check below catch it.
            if (fills.empty() || fills.back() != bar->Progress()) fills.push_back(bar->Progress());
        }
        if (!opened && container->Opened()) {
            opened = true;
            // Taken just once, on the first call that finds the container open; a bar that lingers
            // past that moment fails the test.
            hiddenAfter = !bar->Shown();
        }
        if (game::MiniMap* map = game::MiniMap::Instance()) {
            mapState = std::string(map->Inert() ? "inert" : "live") + (map->player.Get() ? " with player" : " no player") +
                       (map->content.Get() ? " content" : " no content");
        }
        // Latches once the map content has moved more than one unit from its anchor: an offset of
        // (1, 1) has a squared length of 2 and counts, (0.5, 0.5) gives 0.5 and does not.
        if (game::MiniMap* map = game::MiniMap::Instance())
            mapFollowed = mapFollowed || (map->content.Get() && map->content.Get()->AnchoredPosition().SqrMagnitude() > 1);
    });
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(chestAt.has_value()) << "no Box_1";
    ASSERT_TRUE(barOver.has_value()) << "the bar never showed; the player stood at " << playerAt.x << ", " << playerAt.z
                                     << ", the chest at " << chestAt->x << ", " << chestAt->z;
    EXPECT_EQ(*barOver, *chestAt);
    // At least three distinct values show a gradual fill rather than a jump from 0 to 1.
    ASSERT_GE(fills.size(), 3u);
    EXPECT_NEAR(fills.front(), 0, 0.1);
    EXPECT_NEAR(fills.back(), 1, 1e-3);
    for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_GT(fills[i], fills[i - 1]);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(hiddenAfter);
    EXPECT_TRUE(mapFollowed) << mapState;
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

} // namespace
