#pragma once
// Where the spreadsheet import writes its tables: one JSON file per row type,
// <directory>/<folder>/<row type's full name><extension>, the same name the
// balance tables are packaged under. JsonConfigSettings fixes how every file
// is written (the framework's JSON form, indented; numbers are invariant).
//
// A row type T needs HF_TYPE, a field list and its JSON instantiated for
// std::vector<T> (as every balance row type has).

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codec/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

struct JsonConfigSettings {
    static constexpr platform::JsonStyle kStyle = platform::JsonStyle::Framework;
    static constexpr bool kIndented = true;
};

struct JsonConfigLocation {
    static constexpr const char* kDirectory = "content";
    static constexpr const char* kFolder = "Configs";
    static constexpr const char* kExtension = ".json";

    // An empty argument keeps the default.
    JsonConfigLocation(std::filesystem::path directory = {}, std::string folder = {}, std::string extension = {})
        : Directory(directory.empty() ? std::filesystem::path(kDirectory) : std::move(directory)),
          Folder(folder.empty() ? std::string(kFolder) : std::move(folder)),
          Extension(extension.empty() ? std::string(kExtension) : std::move(extension)) {}

    std::filesystem::path FilePath(std::string_view typeName) const {
        return Directory / Folder / (std::string(typeName) + Extension);
    }
    // The same file relative to the project: "content/<folder>/<name><extension>".
    std::string ProjectRelativePath(std::string_view typeName) const {
        return std::string(kDirectory) + "/" + Folder + "/" + std::string(typeName) + Extension;
    }

    std::filesystem::path Directory;
    std::string Folder;
    std::string Extension;
};

namespace detail {
// Writes text to path (directories made, an existing file replaced) and logs "Path: " + path.
void WriteConfigFile(const std::filesystem::path& path, const std::string& text);
// The largest table file read; the shipped ones are a few tens of KB.
inline constexpr std::size_t kMaxConfigFileBytes = std::size_t{4} << 20;
// The file's text; nullopt when it cannot be opened. A file past kMaxConfigFileBytes
// throws platform::FormatError after reading no more than a little past the bound.
std::optional<std::string> ReadConfigFile(const std::filesystem::path& path);
} // namespace detail

template <class T>
class JsonConfigStore {
public:
    explicit JsonConfigStore(JsonConfigLocation location = {}) : location_(std::move(location)) {}
    virtual ~JsonConfigStore() = default;

    const JsonConfigLocation& Location() const { return location_; }
    std::filesystem::path FilePath() const { return location_.FilePath(platform::TypeOf<T>().fullName); }

    // The rows of the type's file; nullopt when there is no file. A file that
    // does not hold rows of T, or is past kMaxConfigFileBytes, throws platform::FormatError.
    std::optional<std::vector<T>> GetData() const {
        const std::optional<std::string> text = detail::ReadConfigFile(FilePath());
        if (!text) return std::nullopt;
        std::vector<T> rows;
        platform::Json::ReadInto(*text, rows, JsonConfigSettings::kStyle);
        return rows;
    }
    // The rows, or none when there is no file.
    std::vector<T> Load() const { return GetData().value_or(std::vector<T>{}); }

private:
    JsonConfigLocation location_;
};

// A store with rows waiting to be written.
template <class T>
class BufferedJsonConfigStore : public JsonConfigStore<T> {
public:
    using JsonConfigStore<T>::JsonConfigStore;

    void Add(T row) { buffer_.push_back(std::move(row)); }
    const std::vector<T>& Buffer() const { return buffer_; }

    // Writes the buffer as the type's file and clears it; with nothing
    // buffered, logs "Empty Buffer Exception" and writes nothing.
    void Save() {
        if (buffer_.empty()) {
            platform::Log::Error("Empty Buffer Exception");
            return;
        }
        detail::WriteConfigFile(this->FilePath(),
                                platform::Json::Write(buffer_, JsonConfigSettings::kStyle, JsonConfigSettings::kIndented));
        buffer_.clear();
    }

private:
    std::vector<T> buffer_;
};

} // namespace framework
