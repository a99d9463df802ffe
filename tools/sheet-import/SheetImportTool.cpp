// hf-sheet-import: reads one sheet exported as CSV (first line the member
// names) and writes it as the balance table of its row type,
// <out>/<folder>/<row type's full name>.json.
//
//   hf-sheet-import --sheet Categories --csv Categories.csv --out content --folder balance
//
// The row types it knows are listed below with their sheet names.

#include <CLI/CLI.hpp>

#include <exception>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/balance/import/JsonConfigStore.h"
#include "framework/balance/import/SheetImport.h"
#include "framework/balance/import/SheetName.h"
#include "game/core/manager/ConstantsModel.h"
#include "game/monetisation/shop/ShopRows.h"
#include "platform/runtime/Log.h"

namespace {

// Ties the names a sheet may have to the import of one row type. The row type is hidden behind the
// function, so importers of different types fit in one list.
struct ImportableRows {
    framework::SheetName sheets;
    // Imports the sheet into the table file of its location; returns the file.
    std::function<std::filesystem::path(const framework::SheetRows&, const framework::JsonConfigLocation&)> import;
};

template <class T>
ImportableRows Importable(std::vector<std::string> sheets) {
    return {framework::SheetName(std::move(sheets)),
            [](const framework::SheetRows& sheet, const framework::JsonConfigLocation& location) {
                const framework::CompositeSheetConverter converter(framework::DefaultSheetConverters());
                // Rows are gathered in the store and written by Save. A sheet that fails to
                // convert throws before Save is reached.
                framework::BufferedJsonConfigStore<T> store(location);
                for (T& row : framework::ImportSheetRows<T>(sheet, converter)) store.Add(std::move(row));
                store.Save();
                return store.FilePath();
            }};
}

// Built on the first call and then shared by the lookup and the list of names in the error
// message. A further row type needs one more entry here.
const std::vector<ImportableRows>& RowTypes() {
    static const std::vector<ImportableRows> types = {
        Importable<game::CategoryConfig>({"Categories", "ShopCategories"}),
        Importable<game::ConstantConfig>({"Constants"}),
    };
    return types;
}

// Sends log messages to stderr, which leaves stdout to the line naming the written file.
class StderrSink : public platform::LogSink {
public:
    void Write(const platform::LogEntry& entry) override { std::cerr << entry.message << "\n"; }
};

} // namespace

// Returns 0 when the table is written, 1 when reading or importing throws, and 2 when no row type
// has the sheet's name. CLI11_PARSE returns by itself on bad arguments and on --help.
int main(int argc, char** argv) {
    CLI::App app{"Imports one sheet exported as CSV into its balance table file"};
    std::string sheet;
    std::string csv;
    std::string out = framework::JsonConfigLocation::kDirectory;
    std::string folder = "balance";
    app.add_option("--sheet", sheet, "the sheet's name")->required();
    app.add_option("--csv", csv, "the exported sheet")->required()->check(CLI::ExistingFile);
    app.add_option("--out", out, "the content folder");
    app.add_option("--folder", folder, "the folder of the tables inside it");
    CLI11_PARSE(app, argc, argv);

    StderrSink sink;
    platform::ScopedLogSink capture(sink, true);
    for (const ImportableRows& rows : RowTypes())
        for (const std::string& name : rows.sheets.Names()) {
            // The comparison is exact, including case. "Categories" and "ShopCategories" both lead
            // to CategoryConfig, and the first match ends the program either way.
            if (name != sheet) continue;
            try {
                // Binary mode hands the CSV reader the file's bytes without line-end translation.
                std::ifstream in(csv, std::ios::binary);
                std::ostringstream text;
                text << in.rdbuf();
                const std::filesystem::path file =
                    rows.import(framework::ReadSheetCsv(text.str()), framework::JsonConfigLocation(out, folder));
                std::cout << "Wrote " << file.string() << "\n";
                return 0;
            } catch (const std::exception& error) {
                std::cerr << csv << ": " << error.what() << "\n";
                return 1;
            }
        }
    std::cerr << "No row type is imported from the sheet '" << sheet << "'. Sheets:";
    for (const ImportableRows& rows : RowTypes())
        for (const std::string& name : rows.sheets.Names()) std::cerr << " " << name;
    std::cerr << "\n";
    return 2;
}
