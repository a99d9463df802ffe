#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "platform/codec/XmlRecord.h"
#include "tests/SourcePaths.h"

using platform::FormatError;
using platform::XmlElement;
namespace Xml = platform::Xml;

namespace {

struct Milestone {
    int step = 0;
    std::string label;
    bool operator==(const Milestone&) const = default;
};
HF_RECORD(Milestone, step, label)

struct SaveState {
    int level = 3;
    std::string name = "Nora & Co <1> \"quoted\"";
    float ratio = 0.1f;
    float whole = 1.f;
    double precise = 0.1 + 0.2;
    float huge = 1e20f;
    double tiny = 1e-6;
    bool tutorialDone = true;
    std::vector<std::string> unlocked{"axe", "bow"};
    std::vector<int> scores{10, -2};
    std::optional<int> missing;
    std::optional<int> present = 5;
    std::string empty;
    std::vector<int> none;
    Milestone inner{2, "first"};
    std::vector<Milestone> history{{1, "start"}};
    bool operator==(const SaveState&) const = default;
};
HF_RECORD(SaveState, level, name, ratio, whole, precise, huge, tiny, tutorialDone, unlocked, scores, missing, present,
          empty, none, inner, history)

std::string ReadGolden(const std::string& name) {
    std::ifstream file(std::string(HF_TEST_DATA_DIR) + "/codec/" + name, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

TEST(XmlTest, SerializeMatchesTheGoldenFileByteForByte) {
    const std::string golden = ReadGolden("save_state.xml");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(Xml::Serialize(SaveState{}), golden);
}

TEST(XmlTest, DeserializeReadsTheGoldenFileBack) {
    SaveState expected;
    const SaveState read = Xml::Deserialize<SaveState>(ReadGolden("save_state.xml"));
    EXPECT_EQ(read, expected);
}

TEST(XmlTest, EmptyOptionalsAreLeftOut) {
    SaveState state;
    state.present.reset();
    const std::string text = Xml::Serialize(state);
    EXPECT_EQ(text.find("<present"), std::string::npos);
    EXPECT_EQ(text.find("<missing"), std::string::npos);
    // Reading leaves a left-out field at the record's default, as for any missing element.
    EXPECT_EQ(Xml::Deserialize<SaveState>(text).present, 5);
}

TEST(XmlTest, RoundTripKeepsChangedValues) {
    SaveState state;
    state.level = -7;
    state.ratio = 3.4028235e38f;
    state.whole = -0.f;
    state.present = 8;
    state.missing = 0;
    state.unlocked.clear();
    state.history.push_back({9, "\xC3\xA9t\xC3\xA9"});
    state.history.push_back({10, "   "});
    state.history.push_back({11, " a\r\nb\t"});
    const std::string text = Xml::Serialize(state);
    EXPECT_NE(text.find("<whole>-0</whole>"), std::string::npos);
    EXPECT_NE(text.find("<ratio>3.4028235E+38</ratio>"), std::string::npos);
    EXPECT_EQ(Xml::Deserialize<SaveState>(text), state);
}

enum class Weather { Clear, Fog = 4 };
HF_ENUM(Weather, Clear, Fog)
enum class Unnamed { A, B };

struct Forecast {
    Weather today = Weather::Fog;
    Weather odd = static_cast<Weather>(7);
    Unnamed plain = Unnamed::B;
    bool operator==(const Forecast&) const = default;
};
HF_RECORD(Forecast, today, odd, plain)

struct Visit {
    platform::DateTime at;
    std::vector<platform::DateTime> history;
};
HF_RECORD(Visit, at, history)

TEST(XmlTest, DatesKeepTheirKind) {
    using platform::DateTime;
    using platform::DateTimeKind;
    Visit visit;
    visit.at = DateTime(2024, 3, 5, 6, 7, 8, DateTimeKind::Utc).AddTicks(10);
    visit.history = {DateTime(2020, 1, 2, 3, 4, 5, DateTimeKind::Unspecified)};
    const std::string text = Xml::Serialize(visit);
    EXPECT_NE(text.find("<at>2024-03-05T06:07:08.000001Z</at>"), std::string::npos) << text;
    EXPECT_NE(text.find("<dateTime>2020-01-02T03:04:05</dateTime>"), std::string::npos) << text;
    const Visit back = Xml::Deserialize<Visit>(text);
    EXPECT_EQ(back.at.Ticks(), visit.at.Ticks());
    EXPECT_EQ(back.at.Kind(), DateTimeKind::Utc);
    ASSERT_EQ(back.history.size(), 1u);
    EXPECT_EQ(back.history[0].Kind(), DateTimeKind::Unspecified);
    EXPECT_THROW((void)Xml::Deserialize<Visit>("<Visit><at>soon</at></Visit>"), FormatError);
}

TEST(XmlTest, EnumsWithNamesAreWrittenByName) {
    const std::string text = Xml::Serialize(Forecast{});
    EXPECT_NE(text.find("<today>Fog</today>"), std::string::npos);
    EXPECT_NE(text.find("<odd>7</odd>"), std::string::npos);
    EXPECT_NE(text.find("<plain>1</plain>"), std::string::npos);
    EXPECT_EQ(Xml::Deserialize<Forecast>(text), Forecast{});
}

struct Attachments {
    std::vector<std::optional<int>> counts;
    std::vector<std::byte> blob;
    std::vector<bool> flags;
    std::vector<double> weights;
    bool operator==(const Attachments&) const = default;
};
HF_RECORD(Attachments, counts, blob, flags, weights)

TEST(XmlTest, EmptyItemsBytesAndOtherItemKinds) {
    Attachments attachments;
    attachments.counts = {1, std::nullopt};
    attachments.blob = {std::byte{'f'}, std::byte{'o'}, std::byte{'o'}};
    attachments.flags = {true, false};
    attachments.weights = {0.5, 1e15};
    const std::string text = Xml::Serialize(attachments);
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<Attachments xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <counts>\n    <int>1</int>\n    <int xsi:nil=\"true\" />\n  </counts>\n"
              "  <blob>Zm9v</blob>\n"
              "  <flags>\n    <boolean>true</boolean>\n    <boolean>false</boolean>\n  </flags>\n"
              "  <weights>\n    <double>0.5</double>\n    <double>1E+15</double>\n  </weights>\n"
              "</Attachments>");
    EXPECT_EQ(Xml::Deserialize<Attachments>(text), attachments);
}

TEST(XmlTest, BrokenUtf8IsWrittenAsReplacementCharacters) {
    SaveState state;
    state.name = "N\xFFra";
    const SaveState back = Xml::Deserialize<SaveState>(Xml::Serialize(state));
    EXPECT_EQ(back.name, "N\xEF\xBF\xBDra");
}

TEST(XmlTest, NonFiniteFloatsUseTheSchemaTexts) {
    SaveState state;
    for (const auto& [value, text] : std::vector<std::pair<float, std::string>>{
             {std::numeric_limits<float>::infinity(), "INF"}, {-std::numeric_limits<float>::infinity(), "-INF"}}) {
        state.ratio = value;
        const std::string xml = Xml::Serialize(state);
        EXPECT_NE(xml.find("<ratio>" + text + "</ratio>"), std::string::npos) << text;
        EXPECT_EQ(Xml::Deserialize<SaveState>(xml).ratio, value);
    }
}

TEST(XmlTest, DeserializeKeepsDefaultsOfMissingElementsAndIgnoresUnknownOnes) {
    const SaveState read = Xml::Deserialize<SaveState>(
        "<SaveState><level>12</level><colour>red</colour><inner><label>x</label></inner></SaveState>");
    SaveState expected;
    expected.level = 12;
    expected.inner.label = "x";
    EXPECT_EQ(read, expected);
}

TEST(XmlTest, BadValuesAndForeignRootsThrowNamingTheElement) {
    struct Case {
        const char* xml;
        std::string error;
    };
    const Case cases[] = {
        {"<SaveState><level>3.5</level></SaveState>",
         "Invalid XML element 'level': '3.5' is not an integer from -2147483648 to 2147483647"},
        {"<SaveState><ratio>fast</ratio></SaveState>", "Invalid XML element 'ratio': 'fast' is not a number"},
        {"<SaveState><tutorialDone>yes</tutorialDone></SaveState>",
         "Invalid XML element 'tutorialDone': 'yes' is not a boolean"},
        {"<SaveState><history><Milestone><step>x</step></Milestone></history></SaveState>",
         "Invalid XML element 'history[0].step': 'x' is not an integer from -2147483648 to 2147483647"},
        {"<Other />", "Invalid XML: the root element is <Other>, expected <SaveState>"},
    };
    for (const Case& c : cases) {
        try {
            (void)Xml::Deserialize<SaveState>(c.xml);
            ADD_FAILURE() << "no error for " << c.xml;
        } catch (const FormatError& error) {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
    }
}

TEST(XmlTest, ParseReadsElementsAttributesAndText) {
    const auto document = Xml::Parse(
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<root a=\"1\" b=\"x &amp; y\"><item id=\"7\">hello "
        "<![CDATA[<world>]]></item><item/><!-- note --><other>t</other></root>");
    const XmlElement& root = document.root;
    EXPECT_EQ(root.name, "root");
    EXPECT_EQ(root.Attribute("a"), "1");
    EXPECT_EQ(root.Attribute("b"), "x & y");
    EXPECT_FALSE(root.Attribute("c").has_value());
    ASSERT_EQ(root.children.size(), 3u);
    EXPECT_EQ(root.Children("item").size(), 2u);
    ASSERT_NE(root.Child("item"), nullptr);
    EXPECT_EQ(root.Child("item")->text, "hello <world>");
    EXPECT_EQ(root.Child("item")->Attribute("id"), "7");
    EXPECT_EQ(root.Child("other")->text, "t");
    EXPECT_EQ(root.Child("missing"), nullptr);
}

TEST(XmlTest, ParseErrorsThrowWithTheOffset) {
    struct Case {
        const char* xml;
        std::string error;
    };
    const Case cases[] = {
        {"<a><b></a>", "Invalid XML at offset 8: Start-end tags mismatch"},
        {"<a", "Invalid XML at offset 1: Error parsing start element tag"},
        {"", "Invalid XML at offset 0: No document element found"},
    };
    for (const Case& c : cases) {
        try {
            (void)Xml::Parse(c.xml);
            ADD_FAILURE() << "no error for " << c.xml;
        } catch (const FormatError& error) {
            EXPECT_EQ(std::string(error.what()), c.error) << c.xml;
        }
    }
}

// A saved record nested tens of thousands deep once overflowed the stack on
// every start; the limit sits far above any record and is refused by name.
TEST(XmlTest, NestingPastTheLimitThrowsAndTheLimitItselfParses) {
    const auto nested = [](int depth) {
        std::string xml;
        for (int i = 0; i < depth; ++i) xml += "<a>";
        xml += "x";
        for (int i = 0; i < depth; ++i) xml += "</a>";
        return xml;
    };
    const platform::XmlDocument deepest = Xml::Parse(nested(256));
    const platform::XmlElement* leaf = &deepest.root;
    for (int i = 1; i < 256; ++i) leaf = &leaf->children.at(0);
    EXPECT_EQ(leaf->text, "x");
    for (int depth : {257, 60000}) {
        try {
            (void)Xml::Parse(nested(depth));
            ADD_FAILURE() << "no error at depth " << depth;
        } catch (const FormatError& error) {
            EXPECT_EQ(std::string(error.what()), "Invalid XML: elements nested deeper than 256 levels");
        }
    }
}

}  // namespace
