#pragma once
// The packaged balance tables as one collection: the tables in authored order
// (the packaged one gathers every "<TypeName>.json" of content/balance, ordered
// by file name). A table serves exactly its resolved row type (no base or
// interface matching), and for a type that several tables have, the first one.
//
// Names resolve in the row types given with SetTypes; without them no table
// resolves.

#include <filesystem>
#include <memory>
#include <vector>

#include "framework/balance/BalanceTableAsset.h"
#include "framework/balance/IBalanceProvider.h"
#include "framework/resources/DataAssetCollection.h"

namespace platform {
class AssetDatabase;
}

namespace framework {

class BalanceAssetProvider : public DataAssetCollection<BalanceTableAsset>, public IBalanceProvider {
    HF_TYPE_BODY(BalanceAssetProvider)
public:
    BalanceAssetProvider() = default;

    void SetTypes(std::shared_ptr<const BalanceTypes> types) { types_ = std::move(types); }
    // Appends a table; the provider owns it.
    BalanceTableAsset& AddTable(std::unique_ptr<BalanceTableAsset> table);
    // Appends one table per "*.json" file of the folder, in file-name order; the
    // file's stem is the table's type name.
    void AddFolder(const std::filesystem::path& folder, const std::string& sourcePrefix);

    bool CanProvide(const platform::TypeInfo& type) const override;
    // Throws InvalidOperationError when no table has the type (ask CanProvide first).
    std::unique_ptr<BalanceTable> GetBalance(const BalanceRowType& type) override;

private:
    BalanceTableAsset* FirstOf(const platform::TypeInfo& type) const;

    std::vector<std::unique_ptr<BalanceTableAsset>> tables_;
    std::shared_ptr<const BalanceTypes> types_;
};

HF_TYPE(BalanceAssetProvider, "Architecture.Core.Balance.BalanceAssetProvider",
        HF_BASES(platform::DataAsset, IAssetCollection), .module = "Framework")

// Lets content/resources/BalanceAssetProvider.asset.json make the packaged
// collection: {"$type": "Architecture.Core.Balance.BalanceAssetProvider",
// "fields": {"folder": "balance"}} gathers the tables of content/<folder>.
void RegisterBalanceAssetType(platform::AssetDatabase& database);

} // namespace framework
