// The import's files: a sheet exported as CSV into its table file and back,
// the file named by the row type's full name, and what an empty buffer does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/balance/import/JsonConfigStore.h"
#include "framework/balance/import/SheetImport.h"
#include "framework/balance/import/TimeSpanJson.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"
#include "tests/framework/balance/import/SheetTestRow.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

// The tables are read and written as a whole list of rows, so the JSON support is asked for on the
// vector type.
HF_JSON_INSTANTIATE(std::vector<frameworktest::SheetTestRow>);

namespace frameworktest {
namespace {

// Binary mode keeps line ends as they are on disk, so comparisons of two files are byte for byte.
// A file that cannot be opened gives an empty string, not an error, which is why the export test
// first asserts that its file exists.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::filesystem::path kSheets = std::filesystem::path(HF_TEST_DATA_DIR) / "sheets";

// Each call reads and converts the sheet afresh, so a test may move the rows out of one result and
// still compare against another.
std::vector<SheetTestRow> ImportShippedSheet() {
    const framework::CompositeSheetConverter converter(framework::DefaultSheetConverters());
    return framework::ImportSheetRows<SheetTestRow>(framework::ReadSheetCsv(ReadText(kSheets / "SheetTestRows.csv")),
                                                    converter);
}

TEST(SheetStore, AnExportedSheetGivesItsTable) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder folder;
    framework::BufferedJsonConfigStore<SheetTestRow> store(framework::JsonConfigLocation(folder.Path()));
    for (SheetTestRow& row : ImportShippedSheet()) store.Add(std::move(row));
    store.Save();

    // The name comes from the full name registered with HF_TYPE, not from the C++ namespace, and
    // the Configs folder is used because the location was given only a root.
    const std::filesystem::path file = folder.Path() / "Configs" / "Tests.Framework.Sheets.SheetTestRow.json";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(store.FilePath(), file);
    // The text itself is compared, so member order, number format and spacing all count, not just
    // the values.
    EXPECT_EQ(ReadText(file), ReadText(kSheets / "Tests.Framework.Sheets.SheetTestRow.json"));
    // Saving empties the buffer, so a second export starts with no rows left from the first.
    EXPECT_TRUE(store.Buffer().empty());
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().back().message, "Path: " + file.string());
    EXPECT_TRUE(log.Errors().empty());

    // Read back, the rows are the imported ones.
    const std::vector<SheetTestRow> loaded = store.Load();
    // The rows of the first import were moved into the store, so the expected rows are imported
    // again.
    const std::vector<SheetTestRow> imported = ImportShippedSheet();
    ASSERT_EQ(loaded.size(), imported.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) EXPECT_TRUE(platform::RecordEquals(loaded[i], imported[i])) << i;
}

TEST(SheetStore, MissingFilesAndEmptyBuffers) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder folder;
    framework::BufferedJsonConfigStore<SheetTestRow> store(framework::JsonConfigLocation(folder.Path(), "Tables", ".txt"));
    // GetData tells a missing file apart by returning no value, while Load turns the same case
    // into an empty list.
    EXPECT_FALSE(store.GetData().has_value());
    EXPECT_TRUE(store.Load().empty());
    // Nothing was added, so this logs one error and returns without even creating the Tables
    // folder.
    store.Save();
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0].message, "Empty Buffer Exception");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Tables"));
    EXPECT_EQ(store.FilePath(), folder.Path() / "Tables" / "Tests.Framework.Sheets.SheetTestRow.txt");
    EXPECT_EQ(store.Location().ProjectRelativePath("Row"), "content/Tables/Row.txt");

    const framework::JsonConfigLocation defaults({}, "", "");
    // These are the same folder and file ending that the export test gets when it names only a
    // root.
    EXPECT_EQ(defaults.FilePath("Row"), std::filesystem::path("content") / "Configs" / "Row.json");
}

TEST(SheetStore, ATableFilePastTheBoundIsRefused) {
    platform::testing::TemporaryFolder folder;
    const framework::JsonConfigStore<SheetTestRow> store(framework::JsonConfigLocation(folder.Path(), "Tables", ".txt"));
    std::filesystem::create_directories(store.FilePath().parent_path());
    // Pads with spaces just after the opening bracket, so the JSON stays valid at any length. The
    // bare text has 14 bytes, so a size of 4194304 inserts 4194290 spaces; a size below 14 would
    // wrap the unsigned subtraction. The temporary stream closes at the end of its statement,
    // before the store reads the file.
    const auto write = [&](std::size_t size) {
        std::string text = R"([{"Name":"x"}])";
        text.insert(1, std::string(size - text.size(), ' '));
        std::ofstream(store.FilePath(), std::ios::binary | std::ios::trunc) << text;
    };
    write(framework::detail::kMaxConfigFileBytes);
    ASSERT_TRUE(store.GetData().has_value()) << "at the bound it still reads";
    EXPECT_EQ(store.GetData()->size(), 1u);
    // One byte more than the size that was just read, which pins the bound as inclusive.
    write(framework::detail::kMaxConfigFileBytes + 1);
    try {
        store.GetData();
        ADD_FAILURE() << "read past the bound";
    } catch (const platform::FormatError& error) {
        EXPECT_NE(std::string(error.what()).find("is larger than 4194304 bytes: not read"), std::string::npos)
            << error.what();
    }
}

TEST(SheetStore, BadSheetsNameTheirFault) {
    const framework::CompositeSheetConverter converter(framework::DefaultSheetConverters());
    const auto import = [&](const std::string& csv) {
        return framework::ImportSheetRows<SheetTestRow>(framework::ReadSheetCsv(csv), converter);
    };
    struct Case {
        const char* csv;
        const char* failure;
    };
    for (const Case& c : {Case{"Name,Colour\nx,red\n", "The column 'Colour' names no member of SheetTestRow"},
                          Case{"Name,Count\nx,1\ny,lots\n", "Line 3, column 'Count': Cannot convert 'lots' to Int32"},
                          Case{"Name\n\"open\n", "A quoted cell is not closed"}}) {
        SCOPED_TRACE(c.csv);
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        try {
            import(c.csv);
            ADD_FAILURE() << "no failure";
        } catch (const platform::FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.failure), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace frameworktest
