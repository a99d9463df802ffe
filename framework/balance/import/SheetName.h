#pragma once
// The sheet names a row class is imported from: the import tool lists each
// importable row type with the names of its sheets (the first is its main
// sheet).

#include <string>
#include <utility>
#include <vector>

namespace framework {

class SheetName {
public:
    explicit SheetName(std::vector<std::string> names) : names_(std::move(names)) {}
    const std::string& Name() const { return names_.front(); }
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::vector<std::string> names_;
};

} // namespace framework
