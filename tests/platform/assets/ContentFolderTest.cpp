/*
 * Checks how the content folder is located: an explicit choice first, then a folder named content
 * beside the executable or in one of its parents, and last the source tree. Most tests build a
 * small temporary tree, fill in a ContentSearch and compare the path that Find returns or the
 * error it throws. The last test runs the search for the test process itself.
 */
#include "platform/assets/ContentFolder.h"

#include <gtest/gtest.h>

#include <cctype>

#include "tests/platform/assets/AssetFixture.h"
#include "tests/SourcePaths.h"

namespace platform {
namespace {

// A tree with the program at <root>/build/app/hollowfield and content folders
// wherever a case puts them.
struct SearchCase {
    // Doubles as the failure message and, with its spaces replaced, as the name of the generated
    // test.
    const char* name;
    std::vector<std::string> contentFolders;  // relative to the root; each gets a settings/ folder
    std::optional<std::string> explicitFolder;
    bool withSourceTree;
    std::string expected;  // relative to the root
};

class ContentFolderSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(ContentFolderSearchTest, TakesTheFirstInOrder) {
    const SearchCase& c = GetParam();
    testing::TemporaryTree tree;
    tree.Write("build/app/hollowfield", "");
    // Created for every case, so the source tree is a usable fallback and a skipped candidate
    // shows up as a wrong path, not as an exception.
    tree.MakeFolder("source/content/scenes");
    // The settings subfolder is what makes a folder count as content; a bare folder would be
    // passed over.
    for (const auto& folder : c.contentFolders) tree.MakeFolder(folder + "/settings");
    ContentSearch search;
    if (c.explicitFolder) search.explicitFolder = tree.Root() / *c.explicitFolder;
    search.executable = tree.Root() / "build/app/hollowfield";
    if (c.withSourceTree) search.sourceTreeFolder = tree.Root() / "source/content";
    EXPECT_EQ(ContentFolder::Find(search), (tree.Root() / c.expected).lexically_normal()) << c.name;
}

// The executable sits in build/app, so the order is build/app/content, build/content, content.
// Where two of these exist, the nearer one has to win.
INSTANTIATE_TEST_SUITE_P(
    Table, ContentFolderSearchTest,
    ::testing::Values(
        SearchCase{"explicit beats everything", {"elsewhere", "build/app/content"}, "elsewhere", true, "elsewhere"},
        SearchCase{"beside the executable", {"build/app/content", "build/content"}, std::nullopt, true,
                   "build/app/content"},
        SearchCase{"one level up", {"build/content", "content"}, std::nullopt, true, "build/content"},
        SearchCase{"two levels up", {"content"}, std::nullopt, true, "content"},
        SearchCase{"source tree last", {}, std::nullopt, true, "source/content"}),
    [](const ::testing::TestParamInfo<SearchCase>& testInfo) {
        std::string name = testInfo.param.name;
        // GoogleTest accepts only letters, digits and underscores here, so "one level up" becomes
        // "one_level_up". The cast is needed because isalnum is undefined for negative char
        // values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(ContentFolderTest, AnEmptyFolderNamedContentIsNotContent) {
    testing::TemporaryTree tree;
    // Has the right name and is tried first, but holds nothing, so the search has to move on to
    // the source tree.
    tree.MakeFolder("build/app/content");
    tree.MakeFolder("source/content/resources");
    ContentSearch search{std::nullopt, tree.Root() / "build/app/hollowfield", tree.Root() / "source/content"};
    EXPECT_EQ(ContentFolder::Find(search), tree.Root() / "source/content");
}

TEST(ContentFolderTest, MissingExplicitFolderIsAnErrorNotAFallback) {
    testing::TemporaryTree tree;
    // A valid fallback exists, so an exception can only mean that the explicit folder was not
    // silently replaced.
    tree.MakeFolder("source/content/scenes");
    ContentSearch search{tree.Root() / "nowhere", {}, tree.Root() / "source/content"};
    try {
        ContentFolder::Find(search);
        FAIL() << "fell back";
    } catch (const ContentFolderError& error) {
        EXPECT_EQ(std::string(error.what()), "Content folder '" + (tree.Root() / "nowhere").string() + "' does not exist");
    }
}

TEST(ContentFolderTest, NothingFoundNamesWhereItLooked) {
    testing::TemporaryTree tree;
    // The tree stays empty, so the only candidate does not exist, and the message has to name it.
    ContentSearch search{std::nullopt, {}, tree.Root() / "source/content"};
    try {
        ContentFolder::Find(search);
        FAIL() << "found something";
    } catch (const ContentFolderError& error) {
        EXPECT_NE(std::string(error.what()).find((tree.Root() / "source/content").string()), std::string::npos);
    }
}

TEST(ContentFolderTest, CandidatesClimbToTheRootThenTheSourceTree) {
    // One candidate for each folder from the executable's own up to the root. The list is made
    // from the path alone, so none of these folders needs to exist.
    ContentSearch search{std::nullopt, "/opt/game/bin/hollowfield", "/src/content"};
    std::vector<std::filesystem::path> expected{"/opt/game/bin/content", "/opt/game/content", "/opt/content",
                                                "/content", "/src/content"};
    EXPECT_EQ(ContentFolder::Candidates(search), expected);
}

TEST(ContentFolderTest, ThisProcessFindsTheRepositoryContent) {
    auto found = ContentFolder::Find(ContentSearch::ForThisProcess());
    // equivalent compares the folders themselves and not their spelling, so links or relative
    // parts in either path do not matter. Both have to exist, or it throws.
    EXPECT_TRUE(std::filesystem::equivalent(found, HF_CONTENT_DIR)) << found;
    EXPECT_FALSE(ContentFolder::ExecutablePath().empty());
    EXPECT_TRUE(std::filesystem::equivalent(ContentFolder::SourceTreeFolder(), HF_CONTENT_DIR));
}

} // namespace
} // namespace platform
