/*
 * Holds one table's JSON text and type name, and turns them into rows on request. DataType finds
 * the row type and remembers it, while GetData parses the text afresh with the row type the caller
 * passes and keeps no result. Faults from a parse are grouped by kind before logging, so one wrong
 * column does not fill the log with a line per row. Initialize replaces the text and name together
 * with the remembered row type.
 */
#include "framework/balance/BalanceTableAsset.h"

#include <exception>
#include <fstream>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Log.h"

namespace framework {

// The base is initialised first and gets the name while it is still intact; only then is the
// string moved into the member.
BalanceTableAsset::BalanceTableAsset(std::string configTypeName, std::string jsonText, std::string source)
    : platform::Asset(configTypeName),
      configTypeName_(std::move(configTypeName)),
      jsonText_(std::move(jsonText)),
      source_(std::move(source)) {}

// Once a row type is found, the types argument is no longer looked at, so a later call with
// another registry returns the same result.
const BalanceRowType* BalanceTableAsset::DataType(const BalanceTypes& types) {
    if (!resolved_) resolved_ = types.Resolve(configTypeName_);
    return resolved_;
}

namespace {

// A path with its row and list indices blanked, "[17].Drops[2].Id" -> "[].Drops[].Id": the
// same fault in many rows is one kind.
std::string KindOf(const std::string& path) {
    std::string kind;
    kind.reserve(path.size());
    bool inIndex = false;
    for (const char c : path) {
        // Digits are dropped only straight after an opening bracket, so "[17].Slot2" becomes
        // "[].Slot2" and the digit in the member name stays.
        if (inIndex && c >= '0' && c <= '9') continue;
        inIndex = c == '[';
        kind += c;
    }
    return kind;
}

struct FaultKind {
    std::string first;  // the whole line of the first fault of the kind
    std::size_t count = 0;
};

// Lines in the order their kinds first appear, each with how often the kind occurred.
class FaultGroups {
public:
    void Add(const std::string& kind, const std::string& line) {
        // The current size is the position the next entry will take, so a new kind maps to the
        // slot pushed below. A known kind keeps its old position. The count starts at 0 because
        // the increment serves both cases.
        const auto [it, added] = index_.try_emplace(kind, kinds_.size());
        if (added) kinds_.push_back({line, 0});
        ++kinds_[it->second].count;
    }
    template <class Emit>
    void EmitEach(Emit&& emit) const {
        for (const FaultKind& kind : kinds_)
            emit(kind.count == 1 ? kind.first
                                 : kind.first + " (" + std::to_string(kind.count) + " times in the table)");
    }

private:
    // Maps a kind to its position in kinds_, which keeps the order that a hash map would lose.
    std::unordered_map<std::string, std::size_t> index_;
    std::vector<FaultKind> kinds_;
};

} // namespace

std::string BalanceTableAsset::ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text;
    char chunk[1 << 16];
    // The loop goes on at exactly the limit so that a longer file ends up past it and can be told
    // apart. With 64 KiB chunks the text stops at 4 MiB plus one chunk at most.
    while (in && text.size() <= kMaxTextBytes) {
        in.read(chunk, sizeof chunk);
        // The last read usually comes up short and fails the stream, but gcount still tells how
        // many bytes arrived, so the tail is kept.
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    return text;
}

std::unique_ptr<BalanceTable> BalanceTableAsset::GetData(const BalanceRowType& type) const {
    const std::string where = "[BalanceService] Table " + configTypeName_ + (source_.empty() ? "" : " (" + source_ + ")");
    if (jsonText_.size() > kMaxTextBytes) {
        platform::Log::Error(where + " is larger than " + std::to_string(kMaxTextBytes) + " bytes: not read");
        return nullptr;
    }
    platform::JsonReadReport report;
    std::unique_ptr<BalanceTable> table;
    try {
        // Text that is not a JSON array throws, including the empty text of a file that could not
        // be opened. Fields that do not fit only go into the report and are handled below.
        table = type.Parse(jsonText_, report);
    } catch (const std::exception& error) {
        platform::Log::Error(where + " does not parse: " + error.what());
        return nullptr;
    }
    FaultGroups unknown;
    for (const std::string& member : report.unknownMembers)
        unknown.Add(KindOf(member), where + ": unknown member " + member + " is ignored");
    unknown.EmitEach([](const std::string& line) { platform::Log::Warning(line); });
    // One such field rejects the whole table, so no model gets rows with defaults in place of bad
    // values. If "[0].Price" and "[5].Price" both fail, one line names the first and adds "(2
    // times in the table)".
    if (!report.errors.empty()) {
        FaultGroups errors;
        for (const platform::JsonReadIssue& issue : report.errors)
            errors.Add(KindOf(issue.path), where + ": row and field " + issue.path + ": " + issue.message);
        errors.EmitEach([](const std::string& line) { platform::Log::Error(line); });
        return nullptr;
    }
    return table;
}

bool BalanceTableAsset::Initialize(std::string_view dataTypeName, std::string_view text, const BalanceTypes& types) {
    const BalanceRowType* found = nullptr;
    for (const BalanceRowType* type : types.All()) {
        // Unlike Resolve, this takes the first match in registration order without reporting
        // others of the same short name.
        if (type->Type().fullName == dataTypeName || type->Type().shortName == dataTypeName ||
            type->Type().QualifiedName() == dataTypeName) {
            found = type;
            break;
        }
    }
    if (!found) {
        platform::Log::Warning("[BalanceImport] No type matches '" + std::string(dataTypeName) +
                               "'; skipping. (Non-config files such as the importer sidecar have no backing type.)");
        return false;
    }
    const std::string qualified = found->Type().QualifiedName();
    // The stored name is compared in its qualified form, so an asset that held only a short name
    // counts as changed even when its text is the same.
    if (jsonText_ == text && configTypeName_ == qualified) return false;
    jsonText_ = std::string(text);
    configTypeName_ = qualified;
    SetName(configTypeName_);
    // Replacing the remembered row type keeps DataType from returning the one that belonged to the
    // previous name.
    resolved_ = found;
    return true;
}

} // namespace framework
