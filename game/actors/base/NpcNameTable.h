#pragma once
// The nicknames drawn for characters when they are created.

#include <string>
#include <vector>

namespace game {

class NpcNameTable {
public:
    // Fills the table on first use; an entry drawn uniformly at random.
    static const std::string& GetName();
    static const std::vector<std::string>& Names();
};

} // namespace game
