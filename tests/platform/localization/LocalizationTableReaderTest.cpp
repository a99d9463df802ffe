#include "platform/localization/LocalizationTableReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/codec/Json.h"
#include "platform/localization/LocalizationDatabase.h"
#include "tests/SourcePaths.h"

namespace platform {
namespace {

// Wraps terms (and what follows them) after a two-language list.
std::string Table(const std::string& terms) {
    return R"({"languages":[{"name":"A","code":"a"},{"name":"B","code":"b","enabled":false}],"terms":{)" + terms + "}}";
}

// The one-pass reader takes the plain table and gives up on everything else, which the
// JSON tree reading then decides: either way FromJson gives the same table.
TEST(LocalizationTableReaderTest, TakesOnlyThePlainShapeAndEveryTextReadsTheSame) {
    struct Case {
        std::string text;
        bool plain;
        const char* term;
        const char* textA;  // its text in language A; nullptr when the term is missing
    } cases[] = {
        {Table(R"("G/K":["x","y"])"), true, "G/K", "x"},
        {Table(R"( "G/K" : [ "x" , "y" ] , "G/L":[] )") + " \n", true, "G/L", nullptr},
        {Table(R"("G/K":["q\"\\\/\b\f\n\r\t", ""])"), true, "G/K", "q\"\\/\b\f\n\r\t"},
        {Table("\"G/K\":[\"Stra\xc3\x9f" "e\"]"), true, "G/K", "Stra\xc3\x9f" "e"},
        {R"({"terms":{"G/K":["x"]},"languages":[{"code":"a","name":"A"}]})", true, "G/K", "x"},
        // Outside the plain shape, read as before.
        {Table(R"("G/K":["\u00e9\ud83d\ude00"])"), false, "G/K", "\xc3\xa9\xf0\x9f\x98\x80"},
        {Table(R"("G/K":["first"],"G/L":["l"],"G/K":["last"])"), false, "G/K", "last"},
        {R"({"languages":[{"name":"A","code":"a","note":1}],"terms":{"G/K":["x"]},"extra":null})", false, "G/K", "x"},
        {R"({"languages":[{"name":"A","code":"a","name":"Z"}],"terms":{"G/K":["x"]}})", false, "G/K", nullptr},
        {"\xef\xbb\xbf" + Table(R"("G/K":["x"])"), false, "G/K", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        detail::LocalizationTableReader reader;
        EXPECT_EQ(reader.Read(c.text), c.plain);
        const LocalizationDatabase db = LocalizationDatabase::FromJson(c.text, "tbl");
        std::string out;
        EXPECT_EQ(db.TryGetTranslation(c.term, out, "A"), c.textA != nullptr);
        if (c.textA) {
            EXPECT_EQ(out, c.textA);
        }
    }
    // The last of duplicate keys stands in the first one's place.
    const LocalizationDatabase duplicates = LocalizationDatabase::FromJson(Table(R"("G/K":["1"],"G/L":["2"],"G/K":["3"])"));
    EXPECT_EQ(duplicates.TermsList(), (std::vector<std::string>{"G/K", "G/L"}));
}

// Texts that are not JSON, or not tables, are never taken (the tree reading explains them).
TEST(LocalizationTableReaderTest, GivesUpOnEveryFault) {
    const std::string cases[] = {
        "",
        "{",
        Table(R"("G/K":["x",])"),
        Table(R"("G/K":["x"])") + "x",
        Table(R"("G/K":["x"] "G/L":["y"])"),
        Table("\"G/K\":[\"tab\there\"]"),
        Table(R"("G/K":["\q"])"),
        Table("\"G/K\":[\"\xc3\"]"),
        Table("\"G/K\":[\"\xed\xa0\x80\"]"),
        Table(R"("G/K":["x")"),
        Table(R"("G/K":[["x"]])"),
        Table(R"("G/K":"x")"),
        Table(R"("G/K":[1])"),
        R"({"languages":[{"name":"A","code":"a","enabled":tru}],"terms":{}})",
        R"({"languages":[{"code":"a"}],"terms":{}})",
        R"({"languages":[],"terms":{},"terms":{}})",
        R"({"languages":[]})",
        "[]",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        detail::LocalizationTableReader reader;
        EXPECT_FALSE(reader.Read(text));
    }
}

// The shipped table takes the one-pass reading, and it gives every language and every
// text the JSON tree holds, in the file's order.
TEST(LocalizationTableReaderTest, TheShippedTableReadsAsItsJsonTree) {
    std::ifstream in(std::string(HF_CONTENT_DIR) + "/localization/table.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    detail::LocalizationTableReader reader;
    ASSERT_TRUE(reader.Read(text.str()));
    const nlohmann::ordered_json tree = Json::Parse(text.str());

    const auto& languages = tree.at("languages");
    ASSERT_EQ(reader.languages.size(), languages.size());
    for (std::size_t i = 0; i < languages.size(); ++i) {
        EXPECT_EQ(reader.languages[i].name, languages[i].at("name").get<std::string>());
        EXPECT_EQ(reader.languages[i].code, languages[i].at("code").get<std::string>());
        EXPECT_EQ(reader.languages[i].enabled, languages[i].value("enabled", true));
    }
    const auto& terms = tree.at("terms");
    ASSERT_EQ(reader.termOrder.size(), terms.size());
    std::size_t i = 0;
    for (auto it = terms.begin(); it != terms.end(); ++it, ++i) {
        SCOPED_TRACE(it.key());
        EXPECT_EQ(reader.termOrder[i], it.key());
        EXPECT_EQ(*reader.termTexts[i], it->get<std::vector<std::string>>());
    }
}

}  // namespace
}  // namespace platform
