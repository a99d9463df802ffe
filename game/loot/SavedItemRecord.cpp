/*
 * Builds a one-line text from all fields of a record, name first, with the box flag written as
 * True or False.
 */
#include "game/loot/SavedItemRecord.h"

#include <sstream>

namespace game {

std::string SavedItemRecord::ToString() const {
    std::ostringstream out;
    out << itemName << " (ID = " << ID << ", amount = " << amount << ", durability = " << durability
        << ", repair = " << repair << ", coins = " << coins << ", nameCointainer = " << nameCointainer
        << ", isBox = " << (isBox ? "True" : "False") << ")";
    return out.str();
}

} // namespace game
