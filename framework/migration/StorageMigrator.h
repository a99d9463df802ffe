#pragma once
// Migrators over a data storage. They keep what they are made with (the storage
// must outlive them) and inherit MigratorBase's failing operations.

#include <string>

#include "framework/migration/MigratorBase.h"
#include "framework/state/DataStorage.h"

namespace framework {

class StorageMigrator : public MigratorBase {
public:
    explicit StorageMigrator(DataStorage& storage) : storage_(storage) {}

protected:
    DataStorage& Storage() const { return storage_; }

private:
    DataStorage& storage_;
};

// A storage migrator for the data under one path of the storage.
class StoragePathMigrator : public StorageMigrator {
public:
    StoragePathMigrator(DataStorage& storage, std::string path) : StorageMigrator(storage), path_(std::move(path)) {}

protected:
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

class SimpleStorageMigrator : public StorageMigrator {
public:
    explicit SimpleStorageMigrator(DataStorage& storage) : StorageMigrator(storage) {}
};

} // namespace framework
