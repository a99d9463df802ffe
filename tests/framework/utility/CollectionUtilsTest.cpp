// Clamped look-ups, index searches, smallest and largest by value, and the 2-D
// and 3-D grids with their bound checks and searches.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/utility/CollectionUtils.h"
#include "framework/utility/JaggedArrayUtils.h"
#include "framework/utility/LazySequence.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/WeakRef.h"

namespace frameworktest {
namespace {

namespace CU = framework::CollectionUtils;
namespace JA = framework::JaggedArrayUtils;
using framework::Grid2D;
using framework::Grid3D;
using platform::Vector2Int;
using platform::Vector3;
using platform::Vector3Int;

// IsNullOrEmpty is expected to take a lazy sequence, a container or a pointer to a container under
// the same name, and a null pointer counts as empty.
TEST(CollectionUtilsTest, EmptyTests) {
    const std::vector<int> one{1};
    const std::vector<int> none;
    const std::vector<int>* missing = nullptr;
    // The outer lambda makes a step function and the inner one answers a request for the next
    // element. An empty optional ends the sequence, so this one ends at its first request.
    framework::LazySequence<int> nothing([] { return [] { return std::optional<int>(); }; });
    EXPECT_TRUE(CU::IsNullOrEmpty(nothing));
    EXPECT_TRUE(CU::IsNullOrEmpty(missing));
    EXPECT_TRUE(CU::IsNullOrEmpty(none));
    EXPECT_FALSE(CU::IsNullOrEmpty(one));
    // A pointer that is not null must still be followed to the list behind it.
    EXPECT_FALSE(CU::IsNullOrEmpty(&one));
}

TEST(CollectionUtilsTest, GetClampedKeepsTheIndexInTheList) {
    const std::vector<std::string> list{"a", "b", "c", "d"};
    struct Case {
        int index;
        std::string expected;
    };
    // -3 is pulled up to index 0 and 99 down to index 3, the last one. 0 and 3 are the edges and
    // must stay as they are.
    for (const Case& c : {Case{-3, "a"}, Case{0, "a"}, Case{2, "c"}, Case{3, "d"}, Case{99, "d"}})
        EXPECT_EQ(CU::GetClamped(list, c.index), c.expected) << c.index;
    // An empty list has no index to clamp to, so the answer is a default string and not an error.
    EXPECT_EQ(CU::GetClamped(std::vector<std::string>{}, 1), "");
}

TEST(CollectionUtilsTest, IndexOfByComparerPredicateAndIdentity) {
    const std::vector<std::string> names{"Axe", "bow", "AXE"};
    auto ignoreCase = [](const std::string& a, const std::string& b) {
        // The sizes are compared first because std::equal walks b for as long as a lasts, and
        // would run past the end of a shorter b.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // std::tolower is undefined for negative values other than EOF, which a plain
                   // char may hold, hence the cast to unsigned char.
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    // "Axe" at 0 and "AXE" at 2 both match without regard to case, so 0 shows that the first match
    // wins.
    EXPECT_EQ(CU::IndexOf(names, std::string("axe"), ignoreCase), 0);
    EXPECT_EQ(CU::IndexOf(names, std::string("sword"), ignoreCase), -1);
    // The predicate compares exactly, so it passes over "Axe" and stops at 2.
    EXPECT_EQ(CU::IndexOf(names, [](const std::string& s) { return s == "AXE"; }), 2);

    // a and b hold the same value, so a search by value would answer 0 for the address of b.
    int a = 1, b = 1;
    const std::vector<int*> objects{&a, &b};
    EXPECT_EQ(CU::IndexOf(objects, static_cast<const int*>(&b)), 1) << "equal values are not the same object";
    int c = 1;
    // c also equals the listed values, but its address is not in the list.
    EXPECT_EQ(CU::IndexOf(objects, static_cast<const int*>(&c)), -1);
}

TEST(CollectionUtilsTest, MinByAndMaxByKeepTheFirstBest) {
    struct Item {
        std::string name;
        float value;
    };
    auto value = [](const Item& i) { return i.value; };
    // "second" and "third" tie for the smallest value. MinBy must give "second", so a later equal
    // value does not replace the one already found.
    const std::vector<Item> items{{"first", 2}, {"second", 1}, {"third", 1}};
    EXPECT_EQ(CU::MinBy(items, value).name, "second");
    EXPECT_EQ(CU::MaxBy(items, value).name, "first");
    // With no elements the result is a default Item, whose name is empty.
    EXPECT_EQ(CU::MaxBy(std::vector<Item>{}, value).name, "");
    const float huge = std::numeric_limits<float>::max();
    // No value here is less than the largest float: a comparison with NaN is false, the maximum is
    // not below itself and infinity is above it. MinBy then has no winner and gives a default
    // Item.
    const std::vector<Item> noWinner{{"nan", std::nanf("")}, {"max", huge}, {"inf", INFINITY}};
    EXPECT_EQ(CU::MinBy(noWinner, value).name, "");
}

TEST(CollectionUtilsTest, ClampColorClampsEveryChannel) {
    // 1.5 and the alpha of 2.0 come down to 1, -0.2 goes up to 0, and 0.5 is already in range.
    EXPECT_EQ(CU::ClampColor({1.5f, -0.2f, 0.5f, 2.0f}), platform::Color(1, 0, 0.5f, 1));
}

// A grid of x 4, z 3, y 2 whose cells name their place: 100 x + 10 z + y.
Grid3D<int> NamedGrid() {
    // The nesting runs x, then z, then y, so a cell is reached as grid[x][z][y] and not in the
    // usual x, y, z order.
    Grid3D<int> grid(4, std::vector<std::vector<int>>(3, std::vector<int>(2)));
    for (int x = 0; x < 4; ++x)
        for (int z = 0; z < 3; ++z)
            for (int y = 0; y < 2; ++y) grid[x][z][y] = 100 * x + 10 * z + y;
    return grid;
}

TEST(JaggedArrayUtilsTest, BoundsAndCellsOfAThreeDimensionalGrid) {
    const Grid3D<int> grid = NamedGrid();
    struct Case {
        // The bound check takes x, y, z, while the cells are stored x, z, y.
        int x, y, z;
        bool out;
    };
    // (3, 1, 2) is the last cell. (3, 2, 2) differs from it only in y, where 2 is too far although
    // it is valid for z, so mixing up the two axes would show here.
    for (const Case& c : {Case{3, 1, 2, false}, Case{3, 2, 2, true}, Case{0, 0, 0, false}, Case{4, 0, 0, true},
                          Case{0, 0, 3, true}, Case{-1, 0, 0, true}, Case{0, -1, 0, true}, Case{0, 0, -1, true}})
        EXPECT_EQ(JA::IsOutOfBounds(grid, c.x, c.y, c.z), c.out) << c.x << ", " << c.y << ", " << c.z;
    // The integer look-up takes its indices in storage order: x 3, z 2, y 1 gives 300 + 20 + 1.
    EXPECT_EQ(JA::Get(grid, 3, 2, 1), 321) << "x, z, y";
    EXPECT_EQ(JA::Get(grid, 3, 3, 1), 0) << "out of bounds gives the default";
    // The vector is read as x, y, z, so it truncates to x 3, y 1, z 2 and reaches the same cell,
    // 321.
    EXPECT_EQ(JA::Get(grid, Vector3(3.9f, 1.2f, 2.5f)), 321) << "coordinates truncated";

    struct FloatCase {
        Vector3 position;
        bool out;
    };
    // The float check does not truncate. It compares with the last index, so x 3.5 is outside a
    // grid whose last x is 3, and -0.5 is outside although truncating would make it 0. Exactly 1.0
    // in y and 2.0 in z are still inside.
    for (const FloatCase& c : {FloatCase{{2.5f, 0, 0}, false}, FloatCase{{3.5f, 0, 0}, true},
                               FloatCase{{-0.5f, 0, 0}, true}, FloatCase{{0, 1.0f, 2.0f}, false},
                               FloatCase{{0, 1.5f, 0}, true}})
        EXPECT_EQ(JA::IsOutOfBounds(grid, c.position), c.out) << c.position;
}

TEST(JaggedArrayUtilsTest, TrySetStoresOnlyInside) {
    Grid3D<int> grid = NamedGrid();
    // The copy lets the test compare the whole grid after the refused calls, not just one cell.
    const Grid3D<int> before = grid;
    EXPECT_FALSE(JA::TrySet(grid, 7, -1, 0, 0));
    EXPECT_FALSE(JA::TrySet(grid, 7, Vector3(0, 2, 0)));
    EXPECT_EQ(grid, before);
    // The value comes first, then x, z, y. The 2 is valid here because it is the z index.
    EXPECT_TRUE(JA::TrySet(grid, 7, 1, 2, 0));
    EXPECT_EQ(grid[1][2][0], 7);
    // The position truncates to x 2, y 1, z 0, which is grid[2][0][1]. The y of 1.9 is accepted,
    // unlike in the float bound check above.
    EXPECT_TRUE(JA::TrySet(grid, 8, Vector3(2.7f, 1.9f, 0.2f)));
    EXPECT_EQ(grid[2][0][1], 8);
}

struct Cell : platform::Object {
    explicit Cell(int i) : id(i) {}
    int id;
};

TEST(JaggedArrayUtilsTest, GetInBoxWalksTheTruncatedBoxAndSkipsMissingCells) {
    // Cells (x, z, y) of a 3 x 3 x 3 grid; each holds an object named 100 x + 10 z + y.
    std::vector<std::unique_ptr<Cell>> owned;
    Grid3D<platform::WeakRef<Cell>> grid(3, std::vector<std::vector<platform::WeakRef<Cell>>>(3, std::vector<platform::WeakRef<Cell>>(3)));
    for (int x = 0; x < 3; ++x)
        for (int z = 0; z < 3; ++z)
            for (int y = 0; y < 3; ++y) {
                // Filling in the order x, z, y puts the object of a cell at index 9 x + 3 z + y of
                // this list.
                owned.push_back(std::make_unique<Cell>(100 * x + 10 * z + y));
                // The grid refers to the objects only weakly. The list owns them, so resetting an
                // entry destroys the object while its cell still refers to it.
                grid[x][z][y] = *owned.back();
            }
    auto ids = [](const std::vector<platform::WeakRef<Cell>>& cells) {
        std::vector<int> out;
        // The reference is followed without a check, so this relies on GetInBox leaving out the
        // missing cells.
        for (const auto& c : cells) out.push_back(c->id);
        return out;
    };
    struct Case {
        Vector3 position, size;
        std::vector<int> expected;
    };
    // The size reaches out to both sides of the position. Around x 1 a size of 1 covers 0 to 2,
    // giving 11, 111 and 211. Around x 0 it would cover -1 to 1, but the part below the grid is
    // cut off, giving 0 and 100. The position -0.5 truncates to 0.
    for (const Case& c : {Case{{1, 1, 1}, {1, 0, 0}, {11, 111, 211}}, Case{{-0.5f, 0, 0}, {0, 0, 0}, {0}},
                          Case{{0, 0, 0}, {1, 0, 0}, {0, 100}}, Case{{2, 0, 2}, {0, 1, 0}, {220, 221}}})
        EXPECT_EQ(ids(JA::GetInBox(grid, c.position, c.size)), c.expected) << c.position << " " << c.size;

    // An empty cell and a destroyed object are left out.
    grid[0][1][1] = nullptr;
    // 18 + 3 + 1 = 22 is the list index of the object named 211.
    owned[9 * 2 + 3 * 1 + 1].reset();  // x 2, z 1, y 1
    // The same box gave 11, 111 and 211 above. The first cell is now empty and the object of the
    // last one is gone.
    EXPECT_EQ(ids(JA::GetInBox(grid, {1, 1, 1}, {1, 0, 0})), std::vector<int>{111});
    EXPECT_EQ(JA::FindPosition(grid, platform::WeakRef<Cell>()), Vector3Int(0, 1, 1)) << "none finds the first empty cell";
}

TEST(JaggedArrayUtilsTest, SearchesWalkXThenZThenY) {
    Cell a(1), b(2);
    // Slice 0 has the rows {none, a} and {b}, and slice 1 has the single row {a, b, a}.
    Grid3D<const Cell*> grid{{{nullptr, &a}, {&b}}, {{&a, &b, &a}}};  // ragged rows are walked as they are
    // The predicate has to test for null itself, since the very first cell is empty.
    EXPECT_EQ(JA::FindFirst(grid, [](const Cell* c) { return c && c->id == 2; }), &b);
    EXPECT_EQ(JA::FindFirst(grid, [](const Cell* c) { return c && c->id == 3; }), nullptr);
    // Results are given as x, y, z although the walk goes x, z, y. The a at grid[0][0][1]
    // therefore comes back as (0, 1, 0).
    EXPECT_EQ(JA::FindPositions(grid, static_cast<const Cell*>(&a)),
              (std::vector<Vector3Int>{{0, 1, 0}, {1, 0, 0}, {1, 2, 0}}));
    // b at grid[0][1][0] has z 1, hence (0, 0, 1). The second b, in slice 1, comes later in the
    // walk.
    EXPECT_EQ(JA::FindPosition(grid, static_cast<const Cell*>(&b)), Vector3Int(0, 0, 1));
    Cell missing(9);
    // A search without a match gives (0, 0, 0), which is also the position of the first cell, so
    // the result alone does not tell a miss from a hit there.
    EXPECT_EQ(JA::FindPosition(grid, static_cast<const Cell*>(&missing)), Vector3Int(0, 0, 0));
}

TEST(JaggedArrayUtilsTest, SizeTextShowsXThenZThenY) {
    // The sizes come from the grid. The three nines do not appear in the text.
    EXPECT_EQ(JA::SizeText(NamedGrid(), 9, 9, 9), "(4, 3, 2)");
}

TEST(JaggedArrayUtilsTest, TwoDimensionalGrids) {
    const Grid2D<int> grid{{1, 2, 3}, {4, 5, 6}};  // x 2, y 3
    EXPECT_EQ(JA::Get(grid, Vector2Int(1, 2)), 6);
    struct Case {
        Vector2Int position, clamped;
        bool out;
    };
    // The axes are clamped separately: (-1, 5) has x raised to 0 and y lowered to 2. A position
    // inside comes back unchanged.
    for (const Case& c : {Case{{0, 0}, {0, 0}, false}, Case{{1, 2}, {1, 2}, false}, Case{{2, 0}, {1, 0}, true},
                          Case{{-1, 5}, {0, 2}, true}, Case{{0, 3}, {0, 2}, true}}) {
        EXPECT_EQ(JA::IsOutOfBounds(grid, c.position), c.out) << c.position;
        EXPECT_EQ(JA::ClampPosition(grid, c.position), c.clamped) << c.position;
    }
}

TEST(JaggedArrayUtilsTest, IndexErrorsThrowWithAClearText) {
    auto message = [](auto call) -> std::string {
        try {
            // Only ArgumentError is caught, so an exception of another type leaves the helper and
            // fails the test.
            call();
        } catch (const platform::ArgumentError& error) {
            return error.what();
        }
        // This text contains none of the expected ones, so a call that does not throw fails its
        // case.
        return "no error";
    };
    // Column 1 is shorter than column 0, so (1, 1) is outside although column 0 has a cell at y 1.
    const Grid2D<int> flat{{1, 2}, {3}};
    const Grid2D<int> noColumns;
    const Grid3D<int> noSlices;
    const Grid3D<const Cell*> noCells;
    const Grid3D<int> noRows(1);  // one slice without rows
    // Slice 1 is shorter than slice 0, and row [0][1] than row [0][0].
    Grid3D<int> ragged{{{1, 2}, {3}}, {{4, 5}}};
    struct Case {
        std::string name;
        std::function<void()> call;
        std::string text;
    };
    // A 3-D look-up past the edge of a full grid gave the default earlier. Here a grid without
    // slices or rows throws, and so does a ragged one when the index fits the first slice or row
    // but not the one asked for: z 1 exists in slice 0 but not in slice 1.
    const std::vector<Case> cases{
        {"2-D get past x", [&] { JA::Get(flat, Vector2Int(2, 0)); }, "position (2, 0) is outside the grid"},
        {"2-D get past a short column", [&] { JA::Get(flat, Vector2Int(1, 1)); }, "position (1, 1) is outside the grid"},
        {"2-D get below zero", [&] { JA::Get(flat, Vector2Int(0, -1)); }, "outside the grid"},
        {"2-D bounds of no column", [&] { JA::IsOutOfBounds(noColumns, Vector2Int(0, 0)); }, "no column"},
        {"2-D clamp of no column", [&] { JA::ClampPosition(noColumns, Vector2Int(0, 0)); }, "no column"},
        {"3-D bounds of no slice", [&] { JA::IsOutOfBounds(noSlices, 0, 0, 0); }, "no x slice"},
        {"3-D get of no row", [&] { JA::Get(noRows, 0, 0, 0); }, "no z row"},
        {"3-D box of no slice", [&] { JA::GetInBox(noCells, Vector3(), Vector3()); }, "no x slice"},
        {"ragged slice", [&] { JA::Get(ragged, 1, 1, 0); }, "slice 1 has 1 z rows"},
        {"ragged row", [&] { JA::TrySet(ragged, 9, 0, 1, 1); }, "row [0][1] has 1 cells"},
    };
    // The expected text only has to occur in the message, so cases can name just the part that
    // matters.
    for (const Case& c : cases) EXPECT_NE(message(c.call).find(c.text), std::string::npos) << c.name << ": " << message(c.call);
}

}  // namespace
}  // namespace frameworktest
