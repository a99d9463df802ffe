#pragma once
// Small key-value storages of text over the preferences store, and the settings
// of a file-like storage (a folder and an extension per data type).

#include <string>
#include <string_view>

#include "platform/runtime/TypeInfo.h"

namespace framework {

class DataStorage {
public:
    virtual ~DataStorage() = default;
    virtual void Set(std::string_view key, std::string_view value) = 0;
    // The stored text, or defaultValue when the key is absent.
    virtual std::string Get(std::string_view key, std::string_view defaultValue) const = 0;
};

class IFileStorageSettings {
public:
    virtual ~IFileStorageSettings() = default;
    virtual const std::string& DirectoryPath() const = 0;
    virtual const std::string& Folder() const = 0;
    virtual const std::string& Extension() const = 0;
    // The type's full name.
    virtual std::string GetName(const platform::TypeInfo& type) const = 0;
};

// Texts in the preferences store.
class PreferencesStorage : public DataStorage {
public:
    void Set(std::string_view key, std::string_view value) override;
    std::string Get(std::string_view key, std::string_view defaultValue) const override;
};

// A storage that keeps its texts in the preferences store and remembers the
// folder settings it was made with.
class FileDataStorage : public PreferencesStorage, public IFileStorageSettings {
public:
    FileDataStorage(std::string directoryPath, std::string folder, std::string extension);

    const std::string& DirectoryPath() const override { return directoryPath_; }
    const std::string& Folder() const override { return folder_; }
    const std::string& Extension() const override { return extension_; }
    std::string GetName(const platform::TypeInfo& type) const override { return std::string(type.fullName); }

private:
    std::string directoryPath_;
    std::string folder_;
    std::string extension_;
};

// "Resources" / "Settings" / ".json". The extension given is used in place of
// ".json" (an empty one keeps ".json").
class SettingsFileStorage : public FileDataStorage {
public:
    explicit SettingsFileStorage(std::string extension = "");
};

} // namespace framework
