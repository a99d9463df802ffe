/*
 * Turns a row type into a file path and lets BalanceTableAsset parse that file. FileOf builds the
 * path from parts fixed at construction, and GetBalance reads the file again on each call, so an
 * edited file shows up on the next call.
 */
#include "framework/balance/FileBalanceProvider.h"

#include <fstream>
#include <sstream>

#include "framework/balance/BalanceTableAsset.h"
#include "platform/assets/AssetDatabase.h"

namespace framework {

namespace {

std::string DefaultDirectory() {
    platform::AssetDatabase* database = platform::AssetDatabase::Current();
    return database ? (database->ContentFolder() / "streaming").string() : std::string("streaming");
}

} // namespace

FileBalanceProvider::FileBalanceProvider(std::string directoryPath, std::string folderName, std::string extension)
    : directoryPath_(directoryPath.empty() ? DefaultDirectory() : std::move(directoryPath)),
      folderName_(folderName.empty() ? kDefaultFolder : std::move(folderName)),
      extension_(extension.empty() ? kDefaultExtension : std::move(extension)) {}

// Uses the short name, so two row types that differ only by namespace share one file.
std::filesystem::path FileBalanceProvider::FileOf(const platform::TypeInfo& type) const {
    return std::filesystem::path(directoryPath_) / folderName_ / (std::string(type.shortName) + extension_);
}

std::unique_ptr<BalanceTable> FileBalanceProvider::GetBalance(const BalanceRowType& type) {
    const std::filesystem::path file = FileOf(type.Type());
    // This stream only tests that the file opens; ReadText then reads it by path.
    if (!std::ifstream(file, std::ios::binary)) return nullptr;
    // The table reads and reports as a packaged one does.
    const BalanceTableAsset table(std::string(type.Type().fullName), BalanceTableAsset::ReadText(file), file.string());
    return table.GetData(type);
}

} // namespace framework
