/*
 * Runs a table of raw paths through NormalizeAssetPath and compares the result with the expected
 * clean form or refusal.
 */
#include "platform/assets/AssetPath.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct NormalizeCase {
    std::string input;
    // nullopt means the path is refused, which differs from an empty result: "." is valid and
    // normalizes to an empty path.
    std::optional<std::string> expected;
};

class AssetPathTest : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(AssetPathTest, Normalizes) {
    EXPECT_EQ(NormalizeAssetPath(GetParam().input), GetParam().expected) << GetParam().input;
}

// "./a//b/./c/" loses its dots and spare slashes to become "a/b/c", while "a/../b" is refused
// although it would stay inside.
INSTANTIATE_TEST_SUITE_P(
    Table, AssetPathTest,
    ::testing::Values(NormalizeCase{"a/b/c", "a/b/c"}, NormalizeCase{"a\\b\\c", "a/b/c"},
                      NormalizeCase{"a\\b/c", "a/b/c"}, NormalizeCase{"./a//b/./c/", "a/b/c"},
                      NormalizeCase{"", ""}, NormalizeCase{".", ""}, NormalizeCase{"..", std::nullopt},
                      NormalizeCase{"a/../b", std::nullopt}, NormalizeCase{"a\\..\\b", std::nullopt},
                      // Only a whole ".." segment climbs; dots inside a name are fine.
                      NormalizeCase{"a/..b/c..", "a/..b/c.."}, NormalizeCase{"/abs", std::nullopt},
                      NormalizeCase{"\\abs", std::nullopt}, NormalizeCase{"C:/x", std::nullopt},
                      NormalizeCase{"c:x", std::nullopt}, NormalizeCase{std::string("a\0b", 3), std::nullopt}));

} // namespace
} // namespace platform
