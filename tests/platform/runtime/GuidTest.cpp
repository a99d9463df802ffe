/*
 * Checks parsing, printing and generation of GUIDs. One sample text is parsed into a value that
 * all accepted spellings must equal and that the output forms must print back, so reading and
 * writing are held to each other. Generated values are tested for their marker digits and for
 * being distinct.
 */
#include "platform/runtime/Guid.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/runtime/Errors.h"

namespace {

using platform::Guid;

constexpr const char* kText = "0f8fad5b-d9cb-469f-a165-70867728950e";

TEST(GuidTest, ParseAcceptsEveryFormTable) {
    const Guid expected = Guid::Parse(kText);
    struct Case {
        const char* text;
        bool ok;
    };
    // The refused texts are one digit short, hold a non-hex letter, have a hyphen one place late,
    // mix two kinds of bracket, or are empty.
    const Case cases[] = {
        {"0f8fad5b-d9cb-469f-a165-70867728950e", true},
        {"0F8FAD5B-D9CB-469F-A165-70867728950E", true},
        {"0f8fad5bd9cb469fa16570867728950e", true},
        {"{0f8fad5b-d9cb-469f-a165-70867728950e}", true},
        {"(0f8fad5b-d9cb-469f-a165-70867728950e)", true},
        {" 0f8fad5b-d9cb-469f-a165-70867728950e ", true},
        {"0f8fad5b-d9cb-469f-a165-70867728950", false},
        {"0f8fad5b-d9cb-469f-a165-70867728950g", false},
        {"0f8fad5bd-9cb-469f-a165-70867728950e", false},
        {"{0f8fad5b-d9cb-469f-a165-70867728950e)", false},
        {"", false},
    };
    for (const auto& c : cases) {
        Guid value;
        // TryParse reports bad text through its result, where Parse throws FormatError.
        EXPECT_EQ(Guid::TryParse(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, expected) << c.text;
        }
    }
    EXPECT_THROW(Guid::Parse("nope"), platform::FormatError);
}

TEST(GuidTest, FormsTable) {
    const Guid g = Guid::Parse(kText);
    EXPECT_EQ(g.ToString(), kText);
    EXPECT_EQ(g.ToString("N"), "0f8fad5bd9cb469fa16570867728950e");
    EXPECT_EQ(g.ToString("B"), "{0f8fad5b-d9cb-469f-a165-70867728950e}");
    EXPECT_EQ(g.ToString("P"), "(0f8fad5b-d9cb-469f-a165-70867728950e)");
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_THROW(g.ToString("Z"), platform::FormatError);
    // Bytes 0 and 15 match the first and last digit pairs of the text, 0f and 0e.
    EXPECT_EQ(g.Bytes()[0], 0x0f);
    EXPECT_EQ(g.Bytes()[15], 0x0e);
}

TEST(GuidTest, NewGuidsAreRandomVersion4) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string text = Guid::NewGuid().ToString();
        // Index 14 opens the third group and holds the version. Index 19 opens the fourth, where
        // the top two bits are fixed at binary 10, which leaves 8, 9, a or b.
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200u);
    EXPECT_TRUE(Guid().IsEmpty());
    EXPECT_FALSE(Guid::NewGuid().IsEmpty());
}

}  // namespace
