// The roulette strip on a 600-wide viewport with 100-wide cells: the copies it
// adds, where a spin ends and which cell it centres, its one notice per spin,
// a second spin during the first, a spin without item views, and the strip
// destroyed mid-spin.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Random.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "ui/roulette/RouletteStrip.h"

namespace roulettetest {
namespace {

using game::roulette::RouletteStrip;
using platform::RectTransform;
using platform::Vector2;

// Raw draws that make Random::Range land in the middle of its range, so the stop's random term is ~0.
class MiddleDraws : public platform::RandomSource {
public:
    std::uint32_t NextUInt32() override { return 1u << 31; }
};

class Roulette : public platform::testing::UiTestWorld {
protected:
    Roulette() {
        RectTransform& viewport = MakeRect("Viewport", {0, 0}, {600, 100}, nullptr, Vector2(0, 0.5f));
        viewport.pivot = Vector2(0, 0.5f);
        RectTransform& row = MakeRect("Content", {0, 0}, {4000, 100}, &viewport.GetTransform(), Vector2(0, 0.5f));
        row.pivot = Vector2(0, 0.5f);
        grid = &row.GetGameObject().AddComponent<platform::GridLayoutGroup>();
        grid->cellSize = Vector2(100, 100);
        grid->spacing = Vector2(0, 0);
        grid->constraint = platform::GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = 1;
        strip = &viewport.GetGameObject().AddComponent<RouletteStrip>();
        strip->content = &row;
        strip->viewport = &viewport;
        strip->grid = grid;
        content = &row;
    }

    void AddItems(int count) {
        for (int i = 0; i < count; ++i) {
            RectTransform& item = MakeRect("Item" + std::to_string(i), {0, 0}, {100, 100});
            strip->AddItemView(item.GetGameObject());
        }
    }

    // Counts the notices and notes the row's x at each.
    void Listen() {
        finished = strip->ConnectScrollFinished([this] { finishedAt.push_back(content->anchoredPosition.x); });
    }

    // Frames from a ScrollTo between frames to the one in which the progress reaches 1.
    static int SpinFrames(float duration) {
        float progress = 0;
        int frames = 0;
        while (progress < 1) {
            progress += platform::Engine::kDefaultDelta / duration;
            ++frames;
        }
        return frames;
    }

    MiddleDraws draws;
    platform::ScopedRandomSource middle{draws};
    platform::GridLayoutGroup* grid = nullptr;
    RouletteStrip* strip = nullptr;
    RectTransform* content = nullptr;
    platform::Connection finished;
    std::vector<float> finishedAt;
};

TEST_F(Roulette, FillCellsAddsTheNeededCountWhileAFreshSpinAddsTheShortfall) {
    AddItems(4);
    EXPECT_EQ(strip->NeededCount(), 21);
    strip->FillCells();
    EXPECT_EQ(strip->Views().size(), 25u);
    EXPECT_EQ(strip->ItemCount(), 4);
    // Copies repeat the item views in order, laid out from the row's left edge.
    EXPECT_EQ(strip->Views()[4].Get()->Name(), "Item0(Clone)");
    EXPECT_EQ(strip->Views()[7].Get()->Name(), "Item3(Clone)");
    EXPECT_FLOAT_EQ(strip->Views()[7].Get()->GetComponent<RectTransform>()->anchoredPosition.x, 750);

    strip->Clear();
    EXPECT_EQ(strip->ItemCount(), 0);
    EXPECT_TRUE(strip->Views().empty());
    Step();
    EXPECT_EQ(content->GetTransform().ChildCount(), 0) << "the caller's views go too";

    AddItems(4);
    strip->ScrollTo(2);
    EXPECT_EQ(strip->Views().size(), 21u);
}

TEST_F(Roulette, ASpinEndsWithACopyOfTheTargetAtTheCentreAndOneNotice) {
    AddItems(4);
    strip->FillCells();
    Listen();
    strip->ScrollTo(2);
    // 300 - 50 - 200 - 400 x 10.
    EXPECT_NEAR(strip->Target(), -3950, 1e-3f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0) << "nothing moves in the frame that starts the spin";
    const int frames = SpinFrames(strip->duration);
    Step(frames - 1);
    EXPECT_TRUE(finishedAt.empty()) << "not before the progress reaches 1";
    Step();
    ASSERT_EQ(finishedAt.size(), 1u);
    // -3950 wraps by the 400-wide group to -350, one group left of the origin: -750.
    EXPECT_NEAR(finishedAt[0], -750, 1e-2f) << "the final position is applied before the notice";
    Step(30);
    EXPECT_EQ(finishedAt.size(), 1u);
    EXPECT_FALSE(strip->IsSpinning());
    // The cell centred in the viewport is cell 10, a copy of item 2.
    const int centred = static_cast<int>(std::lround((300 - 50 - content->anchoredPosition.x) / 100));
    EXPECT_EQ(centred, 10);
    EXPECT_EQ(strip->Views()[10].Get()->Name(), "Item2(Clone)");
}

TEST_F(Roulette, ASecondSpinDuringTheFirstStopsItSoOnlyOneNoticeComes) {
    AddItems(4);
    strip->FillCells();
    Listen();
    strip->ScrollTo(1);
    Step(20);
    strip->ScrollTo(3);
    Step(SpinFrames(strip->duration) + 10);
    ASSERT_EQ(finishedAt.size(), 1u);
    // Item 3: 300 - 50 - 300 - 4000 = -4050, wrapped to -50 - 400.
    EXPECT_NEAR(finishedAt[0], -450, 1e-2f);
}

TEST_F(Roulette, ASpinWithoutItemViewsLogsAndMovesNothing) {
    ExpectError("[RouletteStrip] 'Viewport' cannot spin to 0: it has no item views or no cell width");
    Listen();
    content->anchoredPosition = Vector2(12, 0);
    strip->ScrollTo(0);
    Step(SpinFrames(strip->duration) + 2);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 12);
    EXPECT_TRUE(finishedAt.empty());
    EXPECT_TRUE(strip->Views().empty());
}

TEST_F(Roulette, AStripDestroyedMidSpinEndsItsSpin) {
    AddItems(4);
    strip->FillCells();
    Listen();
    strip->ScrollTo(2);
    Step(10);
    platform::Destroy(strip->GetGameObject());
    Step(SpinFrames(3) + 5);
    EXPECT_TRUE(finishedAt.empty());
}

}  // namespace
}  // namespace roulettetest
