#pragma once
// The cell rules shared by the spreadsheet converters: error cells, the text
// of a cell, and the general conversion of a cell value to a member type. All
// of it is invariant (numbers with "." and no thousands separators, booleans
// "True"/"False" in any case, dates in the invariant forms of
// DateTime::TryParse), whatever the machine's locale.

#include <string>
#include <string_view>

#include "framework/balance/import/SheetValue.h"

namespace framework {

// True when the trimmed text starts with "#" and is one of the spreadsheet's
// error results ("#N/A", "#REF!", "#VALUE!", "#DIV/0!", "#NAME?", "#NULL!",
// "#NUM!", "#ERROR!"), compared without regard to case.
bool IsSheetErrorCell(std::string_view text);

std::string_view TrimSheetText(std::string_view text);

// The cell's text: a text as it is, a number in its shortest invariant form,
// "" for an empty value.
std::string SheetCellText(const SheetValue& cell);

// The value converted to `type`: texts parsed, numbers converted between the
// numeric types (a fraction into an integer rounds half to even), a number
// into a date as its ticks and into a time span as seconds. Throws
// platform::FormatError naming the value and the type when it does not
// convert, platform::OverflowError when it does not fit.
SheetValue ConvertSheetValue(const SheetValue& value, const SheetType& type);

} // namespace framework
