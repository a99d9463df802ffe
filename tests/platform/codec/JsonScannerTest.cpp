// Json::Parse reads plain text with its own scanner and leaves the rest to nlohmann's lexer.
// Whichever reads a text, the tree and the error must be those nlohmann's reading gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/codec/Json.h"
#include "platform/codec/detail/JsonScanner.h"
#include "platform/codec/detail/JsonTreeBuilder.h"
#include "tests/platform/codec/JsonSameTree.h"
#include "tests/SourcePaths.h"

namespace {

using Tree = nlohmann::ordered_json;
using platform::detail::JsonTreeBuilder;

// The scanner's tree, or nothing where it gives up.
std::optional<Tree> Scanned(std::string_view text) {
    Tree tree;
    JsonTreeBuilder builder(tree, platform::kJsonMaxDepth, false);
    // Giving up is a normal result, not an error. Whatever the builder had put into the tree by
    // then is dropped, so a caller sees either a whole tree or nothing.
    if (!platform::detail::ScanJson(text, builder)) return std::nullopt;
    return tree;
}

// nlohmann's reading of text into the same builder, or nothing where it fails.
std::optional<Tree> Lexed(std::string_view text) {
    Tree tree;
    // Set up exactly as in Scanned, with the same depth limit, so a difference between the two
    // trees comes from the reader and not from the builder.
    JsonTreeBuilder builder(tree, platform::kJsonMaxDepth, false);
    // sax_parse hands errors to the builder and returns false instead of throwing. It also insists
    // on the end of the text, so trailing content counts as a failure.
    if (!Tree::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
    return tree;
}

// A depth of 2 gives [[]]. The innermost array is empty, so the number of opening brackets is the
// depth.
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Twenty different keys, k0 to k19, then k3 and k19 once more. The tree must still have twenty
// members, with k3 holding "again" in fourth place and k19 an empty array in last place.
std::string ManyMembersWithARepeat() {
    std::string text = "{";
    // Each member leaves a comma behind, which the repeated k3 after the loop needs.
    for (int i = 0; i < 20; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    return text + "\"k3\":\"again\",\"k19\":[]}";
}

// Texts the scanner reads itself, each as nlohmann reads it.
TEST(JsonScannerTest, ReadsPlainTextsAsNlohmannDoes) {
    // Two of the floats lie exactly halfway between neighbouring doubles. 9007199254740993.0 is
    // 2^53 + 1 and must round to the even neighbour, 9007199254740992; the long 1.000… is 1 +
    // 2^-53 and must round to 1. The UTF-8 edge string runs from U+0080 to U+10FFFF and steps over
    // the surrogates, going from U+D7FF straight to U+E000.
    const std::string texts[] = {
        // Integers: unsigned without a sign, signed with one, at the edges of 64 bits.
        "0", "-0", "7", "-7", "9223372036854775807", "9223372036854775808", "18446744073709551615",
        "-9223372036854775807", "-9223372036854775808",
        // Floats, correctly rounded, signed zero, subnormals and the largest double.
        "0.0", "-0.0", "0e0", "-0e-0", "1.5", "1e5", "1E5", "1e+5", "1e-5", "-1.25E-3", "0.1", "3.0e00",
        "9007199254740993.0", "1.00000000000000011102230246251565404236316680908203125",
        "123456789012345678901234567890.5", "2.2250738585072014e-308", "4.9e-324", "1e-310",
        "1.7976931348623157e308", "[1,2.5,-3,1e2]",
        // Texts: the short escapes, UTF-8 at the edges of each length, DEL, an empty key.
        R"("")", R"("a\"b\\c\/d\be\ff\ng\rh\ti")", "\"\x7f\"", "\"h\xc3\xa9llo \xe2\x80\x94 \xe6\x97\xa5 \xf0\x9f\x98\x80\"",
        "\"\xc2\x80\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf\"",
        R"({"":1,"\n":"\\"})",
        // Literals, nesting and member order, duplicates in small and indexed objects.
        "true", "false", "null", "[true,false,null]", "[[[[]]]]", R"({"a":{"b":[{},[],{"c":null}]}})",
        Nested(platform::kJsonMaxDepth), R"({"a":1,"b":2,"a":3})", R"({"a":{"x":1},"a":[2]})", ManyMembersWithARepeat(),
        // Whitespace everywhere it may stand.
        " \t\r\n{ \"a\" : [ 1 , 2 ] ,\n\"b\"\t:\r{ } } \n", "[ ]", "{ }", " 1 ",
    };
    for (const std::string& text : texts) {
        const std::optional<Tree> scanned = Scanned(text);
        const std::optional<Tree> lexed = Lexed(text);
        // These two must stop the test: the lines below dereference both optionals, which is
        // undefined when one is empty.
        ASSERT_TRUE(scanned.has_value()) << "the scanner gave up on " << text.substr(0, 60);
        ASSERT_TRUE(lexed.has_value()) << text;
        // Compares the kinds of numbers and the bits of floats too, so a 7 stored as signed by one
        // reader and unsigned by the other fails here.
        EXPECT_TRUE(hf_test::SameTree(*scanned, *lexed)) << text.substr(0, 60);
        EXPECT_EQ(platform::Json::Dump(*scanned), platform::Json::Dump(*lexed)) << text.substr(0, 60);
        // Checks the public entry point as well, since the two helpers call the readers directly.
        EXPECT_TRUE(hf_test::SameTree(platform::Json::Parse(text), *lexed)) << text.substr(0, 60);
    }
}

TEST(JsonScannerTest, ReadsEveryShippedJsonFileAsNlohmannDoes) {
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HF_CONTENT_DIR)) {
        // The extension is compared with case, so a file ending in .JSON is passed over.
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Binary mode keeps line endings as they are on disk, so both readers get the exact bytes.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        // A file that is empty or cannot be opened gives an empty text. The scanner refuses that,
        // so the assertion below names the file instead of letting it pass unread.
        const std::string text = buffer.str();
        const std::optional<Tree> scanned = Scanned(text);
        const std::optional<Tree> lexed = Lexed(text);
        // Shipped files are plain JSON: the scanner must read them, or start-up pays twice.
        ASSERT_TRUE(scanned.has_value()) << entry.path();
        ASSERT_TRUE(lexed.has_value()) << entry.path();
        EXPECT_TRUE(hf_test::SameTree(*scanned, *lexed)) << entry.path();
        // Compares the indented output here, where the tests on short texts compare the compact
        // one.
        EXPECT_EQ(platform::Json::Dump(*scanned, true), platform::Json::Dump(*lexed, true)) << entry.path();
        ++files;
    }
    // Without this the test would pass having checked nothing if the directory held no JSON files.
    EXPECT_GT(files, 0u) << "no content found at " << HF_CONTENT_DIR;
}

// Valid texts the scanner leaves to nlohmann, which gives today's tree.
TEST(JsonScannerTest, LeavesOtherValidTextsToNlohmann) {
    // 18446744073709551616 is 2^64 and -9223372036854775809 is -2^63 - 1, each one step past the
    // integers the scanner reads itself. The texts with a NUL are built with an explicit length,
    // because a plain literal would end at the NUL: {"a":1} is seven characters, and the NUL makes
    // eight.
    const std::string texts[] = {
        R"("\u00e9")", R"("\ud83d\ude00")", R"({"\u0041":1})", "\xef\xbb\xbf{\"a\":1}",
        // Past 64 bits an integer becomes a float; 1e-400 underflows to zero.
        "18446744073709551616", "-9223372036854775809", "123456789012345678901", "1e-400", "-1e-400",
        // nlohmann takes a NUL byte for the end of the text.
        std::string("{\"a\":1}\0", 8), std::string("[]\0 trailing", 12),
    };
    for (const std::string& text : texts) {
        // Pins the division of work, not only the result. Teaching the scanner one of these forms
        // makes this line fail, and the text then belongs in the first test.
        EXPECT_FALSE(Scanned(text).has_value()) << text;
        const std::optional<Tree> lexed = Lexed(text);
        ASSERT_TRUE(lexed.has_value()) << text;
        // Parse has to notice that the scanner gave up and start again with nlohmann, without
        // keeping a part of the first attempt.
        EXPECT_TRUE(hf_test::SameTree(platform::Json::Parse(text), *lexed)) << text;
    }
}

// Texts that are not JSON: the scanner gives up, and Parse throws what it always threw.
TEST(JsonScannerTest, LeavesErrorsToNlohmannWithTheirMessages) {
    struct Case {
        std::string text;
        std::string message;
    };
    // The path names the value being read when the error came. [1,] fails at index 1, where a
    // value was due, and {"a" 1} already has its key, while {"a":1,} is between members and has no
    // path. 01 fails at column 2 because 0 is a complete number and the 1 starts another.
    // Malformed UTF-8 is reported at the byte that breaks the sequence: \xc0 can begin nothing, so
    // column 3, while \xed fails at its second byte, column 4. Such bytes appear in the message as
    // U+FFFD, written EF BF BD.
    const Case cases[] = {
        {"",
         "Invalid JSON at line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
        {"01",
         "Invalid JSON at line 1, column 2: syntax error while parsing value - unexpected number literal; expected end of input"},
        {"-",
         "Invalid JSON at line 1, column 2: syntax error while parsing value - invalid number; expected digit after '-'; last read: '-'"},
        {"1.",
         "Invalid JSON at line 1, column 3: syntax error while parsing value - invalid number; expected digit after '.'; last read: '1.'"},
        {".5",
         "Invalid JSON at line 1, column 1: syntax error while parsing value - invalid literal; last read: '.'"},
        {"1e",
         "Invalid JSON at line 1, column 3: syntax error while parsing value - invalid number; expected '+', '-', or digit after exponent; last read: '1e'"},
        {"1e+",
         "Invalid JSON at line 1, column 4: syntax error while parsing value - invalid number; expected digit after exponent sign; last read: '1e+'"},
        {"+1",
         "Invalid JSON at line 1, column 1: syntax error while parsing value - invalid literal; last read: '+'"},
        {"[1,]",
         "Invalid JSON field '[1]' at line 1, column 4: syntax error while parsing value - unexpected ']'; expected '[', '{', or a literal"},
        {R"({"a":1,})",
         "Invalid JSON at line 1, column 8: syntax error while parsing object key - unexpected '}'; expected string literal"},
        {R"({"a" 1})",
         "Invalid JSON field 'a' at line 1, column 6: syntax error while parsing object separator - unexpected number literal; expected ':'"},
        {R"({1:2})",
         "Invalid JSON at line 1, column 2: syntax error while parsing object key - unexpected number literal; expected string literal"},
        {R"(["\x"])",
         "Invalid JSON field '[0]' at line 1, column 4: syntax error while parsing value - invalid string: forbidden character after backslash; last read: '\"\\x'"},
        {"[\"a\nb\"]",
         "Invalid JSON field '[0]' at line 1, column 4: syntax error while parsing value - invalid string: control character U+000A (LF) must be escaped to \\u000A or \\n; last read: '\"a<U+000A>'"},
        {"[\"\xc0\xaf\"]",
         "Invalid JSON field '[0]' at line 1, column 3: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\xEF\xBF\xBD'"},
        {"[\"\xed\xa0\x80\"]",
         "Invalid JSON field '[0]' at line 1, column 4: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\xEF\xBF\xBD'"},
        {"[\"\xf4\x90\x80\x80\"]",
         "Invalid JSON field '[0]' at line 1, column 4: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\xEF\xBF\xBD'"},
        {"[\"\xe2\x82\"]",
         "Invalid JSON field '[0]' at line 1, column 5: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\xEF\xBF\xBD\"'"},
        {R"({"a":"abc)",
         "Invalid JSON field 'a' at line 1, column 10: syntax error while parsing value - invalid string: missing closing quote; last read: '\"abc'"},
        {R"({"a":tru})",
         "Invalid JSON field 'a' at line 1, column 9: syntax error while parsing value - invalid literal; last read: '\"a\":tru}'"},
        {"nul",
         "Invalid JSON at line 1, column 4: syntax error while parsing value - invalid literal; last read: 'nul'"},
        {"[1] 2",
         "Invalid JSON at line 1, column 5: syntax error while parsing value - unexpected number literal; expected end of input"},
        {R"({"a":1e400})",
         "Invalid JSON field 'a' at line 1, column 6: number overflow parsing '1e400'"},
        {"\xef\xbb{}",
         "Invalid JSON at line 1, column 3: syntax error while parsing value - invalid BOM; must be 0xEF 0xBB 0xBF if given; last read: '\xEF\xBF\xBD{'"},
        {Nested(platform::kJsonMaxDepth + 1),
         "Invalid JSON at line 1, column 513: arrays and objects nest deeper than 512 levels"},
    };
    for (const Case& c : cases) {
        // The scanner must refuse the text without throwing, since the message is left to the
        // second reader. Accepting it would let broken JSON through Parse with no error.
        EXPECT_FALSE(Scanned(c.text).has_value()) << c.text.substr(0, 60);
        // Shows that the text is wrong for nlohmann as well, so the exception below does not come
        // from the scanner being too strict.
        EXPECT_FALSE(Lexed(c.text).has_value()) << c.text.substr(0, 60);
        try {
            platform::Json::Parse(c.text);
            // Goes on with the other cases, so one run shows each text that was wrongly accepted.
            ADD_FAILURE() << "no error for " << c.text.substr(0, 60);
        } catch (const platform::JsonParseError& error) {
            // The whole message is compared, including nlohmann's own wording. A library update
            // that rephrases an error fails here even if positions and paths are still right.
            EXPECT_EQ(error.what(), c.message) << c.text.substr(0, 60);
        }
    }
}

}  // namespace
