#pragma once
// Where the balance import keeps its files: the project folder, its
// configuration folder, the folder of the packaged balance assets and the
// importer's folder, which is the one the file balance provider reads.

#include <string>
#include <string_view>

#include "framework/balance/FileBalanceProvider.h"
#include "framework/settings/FrameworkSettings.h"

namespace framework {

class BalancePathsSettings : public FrameworkSettings {
    HF_TYPE_BODY(BalancePathsSettings)
public:
    std::string projectFolder = "Project";
    std::string configFolder = "Configs";
    std::string balanceAssetFolder = "ScriptableBalance";
    std::string importerFolder = FileBalanceProvider::kDefaultFolder;

    // project / configuration / balance asset folder, each followed by the
    // platform's separator: "Project/Configs/ScriptableBalance/" by default.
    std::string BalanceAssetPath() const;
    // "Assets" / project folder / (subPath + fileName): the sub-path and the
    // file name are joined as they are, so a sub-path ends with its separator.
    std::string ProjectAssetPath(std::string_view subPath, std::string_view fileName) const;

    void ReadFields(const nlohmann::json& fields) override;
};
HF_TYPE(BalancePathsSettings, "Architecture.Core.Settings.BalancePathsSettings", HF_BASES(FrameworkSettings),
        .module = "Framework")

} // namespace framework
