// The character base's arithmetic: path lengths, the distance routine's waits
// and the nickname table.

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "game/actors/base/NpcNameTable.h"
#include "game/player/BaseCharacterController.h"

namespace {

using game::BaseCharacterController;
using platform::Vector3;

// Static functions of the character base are checked against tables of inputs and expected
// results, with no scene or engine running. The nickname table is read directly in the same way.
TEST(CharacterBase, PathLengthNeedsTwoCorners) {
    struct Case {
        std::vector<Vector3> corners;
        float length;
    };
    const float none = std::numeric_limits<float>::max();
    // The first leg is a 3-4-5 triangle, giving 5, and the second adds 6 for 11. With fewer than
    // two corners the result is the largest float, so a missing path reads as endlessly far and
    // not as zero.
    const Case cases[] = {
        {{}, none},
        {{Vector3(1, 0, 1)}, none},
        {{Vector3(0, 0, 0), Vector3(3, 0, 4)}, 5},
        {{Vector3(0, 0, 0), Vector3(3, 0, 4), Vector3(3, 0, 10)}, 11},
    };
    for (const Case& c : cases) {
        platform::NavMeshPath path;
        path.corners = c.corners;
        path.status = platform::NavMeshPathStatus::PathComplete;
        EXPECT_EQ(BaseCharacterController::PathLength(path), c.length) << c.corners.size() << " corners";
    }
}

TEST(CharacterBase, TheDistanceRoutineWaits) {
    struct Case {
        const char* name;
        bool meleeAI, spotted;
        float distance, wait;
    };
    // Nearness stops shortening the wait at 0.25 s, which 3 m and 0 share; spotting overrides the
    // distance altogether.
    const Case cases[] = {
        {"an unaware melee AI at 100 m", true, false, 100, 4},
        {"at 3 m", true, false, 3, 0.25f},
        {"at 0", true, false, 0, 0.25f},
        {"once spotted: every frame", true, true, 100, 0},
        {"without a melee AI", false, false, 100, 0.25f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(BaseCharacterController::DistanceWait(c.meleeAI, c.spotted, c.distance), c.wait) << c.name;
}

TEST(CharacterBase, NicknamesComeFromTheFullTable) {
    const auto& names = game::NpcNameTable::Names();
    EXPECT_EQ(names.size(), 58u);
    // A set drops repeats, so equal sizes prove the 58 names distinct.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(game::NpcNameTable::GetName().empty());
}

} // namespace
