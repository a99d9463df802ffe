#pragma once
// Reads one JSON file per row type: directory / folder / (simple type name +
// extension). It answers yes for every type; a missing file gives no table, and
// a file that does not parse is logged (file, row and field) and gives none.
// Defaults: the content pack's streaming folder, "SheetImport", ".json"; an
// empty argument keeps the default.

#include <filesystem>
#include <string>

#include "framework/balance/IBalanceProvider.h"

namespace framework {

class FileBalanceProvider : public BalanceProviderBase<void> {
public:
    static constexpr const char* kDefaultFolder = "SheetImport";
    static constexpr const char* kDefaultExtension = ".json";

    explicit FileBalanceProvider(std::string directoryPath = "", std::string folderName = "",
                                 std::string extension = "");

    std::unique_ptr<BalanceTable> GetBalance(const BalanceRowType& type) override;

    // The file that holds the table of a type.
    std::filesystem::path FileOf(const platform::TypeInfo& type) const;

private:
    std::string directoryPath_;
    std::string folderName_;
    std::string extension_;
};

} // namespace framework
