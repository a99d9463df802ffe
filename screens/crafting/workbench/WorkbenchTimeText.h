#pragma once
// The workbench's time texts: "1 h 02 m 05 s", "2 m 05 s", "59 s", with the
// unit letters of the localisation table or "h", "m" and "s" without them.

#include <string>

namespace game {

// Seconds are truncated toward zero; below zero counts as 0.
std::string FormatWorkbenchTime(float seconds);

// The localised text of `term` with "{0}" replaced by `value`; the term itself without a text.
std::string WorkbenchTerm(const char* term, const std::string& value);

} // namespace game
