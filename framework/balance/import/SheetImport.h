#pragma once
// One sheet exported as CSV into rows of a row type: the first line names the
// members (matched exactly, then ignoring case), every further line with a
// cell that is not blank is a row whose cells go through the converter into a
// default row (spreadsheets export their trailing empty rows as commas).
//
// CSV as spreadsheets export it: cells separated by ",", a cell in double
// quotes may hold commas, line breaks and doubled quotes (""). A column that
// names no member, a quote left open, or a cell that does not convert throws
// platform::FormatError naming the line and the column.

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "framework/balance/import/SheetConversion.h"
#include "framework/balance/import/SheetConverters.h"
#include "platform/runtime/Errors.h"

namespace framework {

using SheetRows = std::vector<std::vector<std::string>>;

SheetRows ReadSheetCsv(std::string_view text);

template <class T>
std::vector<T> ImportSheetRows(const SheetRows& sheet, const ISheetValueConverter& converter) {
    std::vector<T> rows;
    if (sheet.empty()) return rows;
    std::vector<const SheetMember*> columns;
    for (const std::string& name : sheet.front()) {
        const SheetMember* member = FindSheetMember<T>(name);
        if (!member)
            throw platform::FormatError("The column '" + name + "' names no member of " +
                                        std::string(platform::Record<T>::Name()));
        columns.push_back(member);
    }
    for (std::size_t line = 1; line < sheet.size(); ++line) {
        const std::vector<std::string>& cells = sheet[line];
        if (std::all_of(cells.begin(), cells.end(), [](const std::string& cell) { return TrimSheetText(cell).empty(); }))
            continue;
        T row{};
        const SheetTarget target = MakeSheetTarget(row);
        for (std::size_t column = 0; column < columns.size() && column < cells.size(); ++column) {
            const SheetValue cell(cells[column]);
            try {
                if (converter.CanConvert(cell, *columns[column])) converter.SetValue(target, *columns[column], cell);
            } catch (const std::exception& error) {
                throw platform::FormatError("Line " + std::to_string(line + 1) + ", column '" + columns[column]->name +
                                            "': " + error.what());
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace framework
