// Json::Parse's own scanner against nlohmann's lexer, on any text: the scanner either gives up
// or builds the very tree nlohmann's reading builds (kinds of numbers and signed zeros
// included), and Parse throws exactly when nlohmann refuses the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/codec/Json.h"
#include "platform/codec/detail/JsonScanner.h"
#include "platform/codec/detail/JsonTreeBuilder.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/platform/codec/JsonSameTree.h"

namespace {

using Tree = nlohmann::ordered_json;
using platform::detail::JsonTreeBuilder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);

    Tree lexed;
    JsonTreeBuilder lexedBuilder(lexed, platform::kJsonMaxDepth, false);
    const bool lexerRead = Tree::sax_parse(text.begin(), text.end(), &lexedBuilder);

    Tree scanned;
    JsonTreeBuilder scannedBuilder(scanned, platform::kJsonMaxDepth, false);
    if (platform::detail::ScanJson(text, scannedBuilder)) {
        HF_FUZZ_CHECK(lexerRead);
        HF_FUZZ_CHECK(hf_test::SameTree(scanned, lexed));
    }

    bool parsed = true;
    Tree tree;
    try {
        tree = platform::Json::Parse(text);
    } catch (const platform::JsonParseError&) {
        parsed = false;
    }
    HF_FUZZ_CHECK(parsed == lexerRead);
    if (parsed) HF_FUZZ_CHECK(hf_test::SameTree(tree, lexed));
    return 0;
}
