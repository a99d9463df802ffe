/*
 * Collects balance tables, finds the one for a row type and has it parsed on request. Tables come
 * in through AddTable, either directly or from a folder named in an asset's JSON fields. Both
 * lookups go through FirstOf, which needs the row types from SetTypes, so these must be given
 * before a table can be found.
 */
#include "framework/balance/BalanceAssetProvider.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/assets/AssetDatabase.h"
#include "platform/runtime/Errors.h"

namespace framework {

BalanceTableAsset& BalanceAssetProvider::AddTable(std::unique_ptr<BalanceTableAsset> table) {
    // The reference is taken before the move, which leaves the pointer null. The table must not be
    // null. It stays at the same address when the vectors grow, so items_ can hold plain pointers
    // to what tables_ owns.
    BalanceTableAsset& added = *table;
    tables_.push_back(std::move(table));
    items_.push_back(&added);
    return added;
}

void BalanceAssetProvider::AddFolder(const std::filesystem::path& folder, const std::string& sourcePrefix) {
    std::vector<std::filesystem::path> files;
    // With an error code, a folder that cannot be opened yields an empty range instead of an
    // exception, so no table is added.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no specified order. Sorting fixes which table wins when two files
    // resolve to the same row type.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // With the prefix "balance", LotConfig.json gets the source "balance/LotConfig.json" and
        // the type name "LotConfig".
        const std::string source = sourcePrefix.empty() ? file.filename().string()
                                                        : sourcePrefix + "/" + file.filename().string();
        AddTable(std::make_unique<BalanceTableAsset>(file.stem().string(), BalanceTableAsset::ReadText(file), source));
    }
}

BalanceTableAsset* BalanceAssetProvider::FirstOf(const platform::TypeInfo& type) const {
    if (!types_) return nullptr;
    BalanceTableAsset* first = nullptr;
    // Every table is consulted, so that each one that no longer resolves is reported.
    for (const auto& table : tables_) {
        const BalanceRowType* resolved = table->DataType(*types_);
        // Descriptions are compared by address, so a table of a derived type does not match its
        // base.
        if (!first && resolved && &resolved->Type() == &type) first = table.get();
    }
    return first;
}

bool BalanceAssetProvider::CanProvide(const platform::TypeInfo& type) const { return FirstOf(type) != nullptr; }

std::unique_ptr<BalanceTable> BalanceAssetProvider::GetBalance(const BalanceRowType& type) {
    // Null can still be returned when the table found does not parse; a later table of the same
    // type is not tried instead.
    BalanceTableAsset* table = FirstOf(type.Type());
    if (!table) throw platform::InvalidOperationError("Sequence contains no matching element");
    return table->GetData(type);
}

void RegisterBalanceAssetType(platform::AssetDatabase& database) {
    const std::filesystem::path content = database.ContentFolder();
    // The loader captures the path by value because it outlives this function. A missing or
    // non-string "folder" leaves the provider without tables.
    database.Loaders().AddDataType<BalanceAssetProvider>(
        std::string(platform::TypeOf<BalanceAssetProvider>().fullName),
        [content](const nlohmann::json& fields, BalanceAssetProvider& provider) {
            if (auto it = fields.find("description"); it != fields.end() && it->is_string())
                provider.description = it->get<std::string>();
            if (auto it = fields.find("folder"); it != fields.end() && it->is_string()) {
                const std::string folder = it->get<std::string>();
                provider.AddFolder(content / folder, folder);
            }
        });
}

} // namespace framework
