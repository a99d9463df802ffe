#pragma once
// One packaged balance table: the name of its row type as stored (qualified,
// full or simple) and its JSON text, an array of rows. The row type is resolved
// on first use and kept; a failed resolution is not kept, so it is tried (and
// logged) again each time the table is consulted.
//
// Parsing logs every problem with the table's source: an error for text that is
// not a JSON array or is past kMaxTextBytes, and for each kind of field that does
// not fit its type (then the table yields no rows at all), and a warning for each
// kind of unknown member. A kind is a field path with its row and list indices
// left out: one line names the first such fault and how many times it occurred.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "framework/balance/BalanceRowType.h"
#include "platform/assets/Asset.h"

namespace framework {

class BalanceTableAsset : public platform::Asset {
    HF_TYPE_BODY(BalanceTableAsset)
public:
    BalanceTableAsset() = default;
    // source names the table in log lines (its file, relative to the content pack).
    BalanceTableAsset(std::string configTypeName, std::string jsonText, std::string source = "");

    // The largest table text read. The largest shipped table is some 30 KB; a table
    // hundreds of times that is a broken export, refused before it is parsed.
    static constexpr std::size_t kMaxTextBytes = std::size_t{4} << 20;
    // The text of a table file, read no further than a little past kMaxTextBytes
    // (enough for GetData to refuse it); empty when it cannot be opened.
    static std::string ReadText(const std::filesystem::path& file);

    const std::string& ConfigTypeName() const { return configTypeName_; }
    const std::string& JsonText() const { return jsonText_; }
    const std::string& Source() const { return source_; }

    // The resolved row type, or null.
    const BalanceRowType* DataType(const BalanceTypes& types);
    // The rows parsed as the given type; null with a logged error when the text
    // does not parse as rows of it.
    std::unique_ptr<BalanceTable> GetData(const BalanceRowType& type) const;

    // Fills the asset from an imported file: true when the text or the resolved
    // name changed. An unknown type name logs a warning and changes nothing.
    bool Initialize(std::string_view dataTypeName, std::string_view text, const BalanceTypes& types);

private:
    std::string configTypeName_;
    std::string jsonText_;
    std::string source_;
    const BalanceRowType* resolved_ = nullptr;
};

HF_TYPE(BalanceTableAsset, "Architecture.Core.Balance.BalanceTableAsset", HF_BASES(platform::Asset),
        .module = "Framework")

} // namespace framework
