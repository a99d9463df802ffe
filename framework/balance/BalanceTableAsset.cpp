#include "framework/balance/BalanceTableAsset.h"

#include <exception>

#include "platform/runtime/Log.h"

namespace framework {

BalanceTableAsset::BalanceTableAsset(std::string configTypeName, std::string jsonText, std::string source)
    : platform::Asset(configTypeName),
      configTypeName_(std::move(configTypeName)),
      jsonText_(std::move(jsonText)),
      source_(std::move(source)) {}

const BalanceRowType* BalanceTableAsset::DataType(const BalanceTypes& types) {
    if (!resolved_) resolved_ = types.Resolve(configTypeName_);
    return resolved_;
}

std::unique_ptr<BalanceTable> BalanceTableAsset::GetData(const BalanceRowType& type) const {
    const std::string where = "[BalanceService] Table " + configTypeName_ + (source_.empty() ? "" : " (" + source_ + ")");
    platform::JsonReadReport report;
    std::unique_ptr<BalanceTable> table;
    try {
        table = type.Parse(jsonText_, report);
    } catch (const std::exception& error) {
        platform::Log::Error(where + " does not parse: " + error.what());
        return nullptr;
    }
    for (const std::string& member : report.unknownMembers)
        platform::Log::Warning(where + ": unknown member " + member + " is ignored");
    if (!report.errors.empty()) {
        for (const platform::JsonReadIssue& issue : report.errors)
            platform::Log::Error(where + ": row and field " + issue.path + ": " + issue.message);
        return nullptr;
    }
    return table;
}

bool BalanceTableAsset::Initialize(std::string_view dataTypeName, std::string_view text, const BalanceTypes& types) {
    const BalanceRowType* found = nullptr;
    for (const BalanceRowType* type : types.All()) {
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
    if (jsonText_ == text && configTypeName_ == qualified) return false;
    jsonText_ = std::string(text);
    configTypeName_ = qualified;
    SetName(configTypeName_);
    resolved_ = found;
    return true;
}

} // namespace framework
