#pragma once
// A two-way map between classes and the fixed outside names that saved data
// and analytics use for them ("Initialization Check Service"), since class
// names inside a build may change while those names must not.
//
// Filled once at start-up, either from the baked config (a list of qualified
// class names with their outside names) or, without one, from the types of
// the registry that declare a stable name (TypeOptions::stableName). Bad
// entries are logged and skipped; loading never stops the program.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/TypeInfo.h"

namespace services {

struct OutsideClassNameEntry {
    std::string AssemblyQualifiedName;
    std::string OutsideName;
};

struct OutsideClassNameLibraryConfig {
    // nullopt stands for an absent list.
    std::optional<std::vector<OutsideClassNameEntry>> Configs = std::vector<OutsideClassNameEntry>{};
};

class OutsideClassNameLibrary {
public:
    static constexpr std::string_view kTag = "[OutsideClassNameLibrary]";

    // The start-up load: the config when given, else the registry's stable names.
    void Load(const platform::TypeRegistry& types, const OutsideClassNameLibraryConfig* config);
    void LoadFromConfig(const platform::TypeRegistry& types, const OutsideClassNameLibraryConfig& config);
    void LoadFromDomain(const platform::TypeRegistry& types);

    // Throws KeyNotFoundError when the class has no outside name.
    std::string GetName(const platform::TypeInfo& type) const;
    bool TryGetName(const platform::TypeInfo& type, std::string& name) const;
    // Throws ArgumentError("Type " + name + " not found").
    const platform::TypeInfo& GetType(std::string_view name) const;
    bool TryGetType(std::string_view name, const platform::TypeInfo*& type) const;

private:
    std::map<std::string, const platform::TypeInfo*, std::less<>> byName_;
    std::map<const platform::TypeInfo*, std::string> byType_;
};

} // namespace services
