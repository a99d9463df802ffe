#pragma once
// Reaches a shared asset of the inventory layer: a database selected in place
// of the scene's default, else the default.

#include <string>

#include "game/items/InventoryErrors.h"

namespace game {

template <class T>
class InventoryDatabaseLookup {
public:
    // `kindName` names T in the error ("ItemDatabase").
    InventoryDatabaseLookup(T* sceneDatabase, std::string key, std::string kindName)
        : defaultDatabase(sceneDatabase), key_(std::move(key)), kindName_(std::move(kindName)) {}

    T* defaultDatabase;

    bool hasSelectedDatabase() const { return current_ != nullptr || defaultDatabase != nullptr; }
    // Throws DatabaseNotFoundException("No <kind> found, can't continue.") when there is neither.
    T& Database() const {
        if (current_) return *current_;
        if (defaultDatabase) return *defaultDatabase;
        throw DatabaseNotFoundException("No " + kindName_ + " found, can't continue.");
    }
    // Both the current and the default database become db; always false.
    bool SetDatabase(T* db) {
        current_ = db;
        defaultDatabase = db;
        return false;
    }
    void SetCurrentDatabase(T* db) { current_ = db; }
    const std::string& Key() const { return key_; }

private:
    T* current_ = nullptr;
    std::string key_;
    std::string kindName_;
};

}  // namespace game
