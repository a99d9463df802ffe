/*
 * Fills two maps, name to type and type to name, and answers lookups from them in either
 * direction. Load clears both and picks one source, the config or the registry; the two loaders
 * write through the same pattern of checking for a conflict, warning, then overwriting. Types are
 * keyed by the address of their TypeInfo, which the library does not own, so those objects must
 * outlive it.
 */
#include "services/core/OutsideClassNameLibrary.h"

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace services {

namespace {
std::string Tagged(std::string_view text) { return std::string(OutsideClassNameLibrary::kTag) + std::string(text); }

// With 0 failures the sentence just ends in a full stop; with 2 it ends in " (2 failed — see
// errors above).".
std::string Summary(int failed) {
    return failed == 0 ? "." : " (" + std::to_string(failed) + " failed — see errors above).";
}
} // namespace

void OutsideClassNameLibrary::Load(const platform::TypeRegistry& types, const OutsideClassNameLibraryConfig* config) {
    // Clearing happens here and not in the loaders, so calling a loader directly adds to what is
    // already stored.
    byName_.clear();
    byType_.clear();
    try {
        if (config) {
            LoadFromConfig(types, *config);
        } else {
            platform::Log::Warning(Tagged(" No baked OutsideClassNameLibraryConfig in Resources — falling back to "
                                          "runtime domain reflection."));
            LoadFromDomain(types);
        }
    } catch (const std::exception& e) {
        // Entries stored before the exception stay in the maps and remain available to lookups.
        platform::Log::Error(Tagged(" Static initialization failed — the map may be incomplete."));
        platform::Log::Exception(e);
    }
}

void OutsideClassNameLibrary::LoadFromConfig(const platform::TypeRegistry& types,
                                             const OutsideClassNameLibraryConfig& config) {
    // An absent list is warned about and ends the load, while an empty list passes through and
    // reports 0/0.
    if (!config.Configs) {
        platform::Log::Warning(Tagged(" Config asset has a null Configs array — nothing to load."));
        return;
    }
    const auto& entries = *config.Configs;
    int loaded = 0;
    int failed = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        const std::string index = std::to_string(i);
        // The name is checked before the type is looked up, so an entry lacking both is reported
        // and counted once, for its name.
        if (entry.OutsideName.empty()) {
            platform::Log::Error(Tagged(" Entry [" + index + "]: null/empty OutsideName (AQN='" +
                                        entry.AssemblyQualifiedName + "') — skipped."));
            ++failed;
            continue;
        }
        const platform::TypeInfo* type = types.FindQualified(entry.AssemblyQualifiedName);
        if (!type) {
            platform::Log::Error(Tagged(" Entry [" + index + "] '" + entry.OutsideName +
                                        "': Type.GetType returned null for AQN='" + entry.AssemblyQualifiedName +
                                        "' (type renamed by obfuscation, moved, or Quillbuild-stripped?). Skipped."));
            ++failed;
            continue;
        }
        auto named = byName_.find(entry.OutsideName);
        // Both conflict checks come before the writes because their messages quote the old values.
        // Repeating an identical pair gives no warning and still counts as loaded.
        if (named != byName_.end() && named->second != type)
            platform::Log::Warning(Tagged(" Entry [" + index + "]: duplicate OutsideName '" + entry.OutsideName +
                                          "' — was '" + std::string(named->second->fullName) + "', now '" +
                                          std::string(type->fullName) + "'. Overwriting."));
        auto typed = byType_.find(type);
        if (typed != byType_.end() && typed->second != entry.OutsideName)
            platform::Log::Warning(Tagged(" Entry [" + index + "]: type '" + std::string(type->fullName) +
                                          "' already mapped to OutsideName '" + typed->second + "', now '" +
                                          entry.OutsideName + "'. Overwriting."));
        // Overwriting replaces one direction only. If "A" named T1 and now names T2, GetType("A")
        // gives T2, yet GetName still gives "A" for both T1 and T2.
        byName_[entry.OutsideName] = type;
        byType_[type] = entry.OutsideName;
        ++loaded;
    }
    // Overwriting entries count as loaded: five entries, one without a name and one a duplicate,
    // report 4/5 with 1 failed.
    platform::Log::Info(Tagged(" Loaded " + std::to_string(loaded) + "/" + std::to_string(entries.size()) +
                               " entries from baked config" + Summary(failed)));
}

void OutsideClassNameLibrary::LoadFromDomain(const platform::TypeRegistry& types) {
    int loaded = 0;
    for (const platform::TypeInfo* type : types.All()) {
        // Types without a stable name are passed over silently and are not counted as failures,
        // which is why the summary below is given 0.
        if (type->stableName.empty()) continue;
        std::string name(type->stableName);
        auto named = byName_.find(name);
        if (named != byName_.end() && named->second != type)
            platform::Log::Warning(Tagged(" Duplicate OutsideName '" + name + "' — was '" +
                                          std::string(named->second->fullName) + "', now '" +
                                          std::string(type->fullName) + "'. Overwriting."));
        // When two types share a stable name, the one that comes later in the registry's order
        // keeps it.
        byName_[name] = type;
        byType_[type] = name;
        ++loaded;
    }
    platform::Log::Info(Tagged(" Loaded " + std::to_string(loaded) + " entries via domain reflection" + Summary(0)));
}

std::string OutsideClassNameLibrary::GetName(const platform::TypeInfo& type) const {
    auto it = byType_.find(&type);
    if (it == byType_.end())
        throw platform::KeyNotFoundError("The given key '" + std::string(type.fullName) +
                                         "' was not present in the dictionary.");
    return it->second;
}

bool OutsideClassNameLibrary::TryGetName(const platform::TypeInfo& type, std::string& name) const {
    auto it = byType_.find(&type);
    // On a miss the caller's string is left as it was, so the return value must be checked first.
    if (it == byType_.end()) return false;
    name = it->second;
    return true;
}

const platform::TypeInfo& OutsideClassNameLibrary::GetType(std::string_view name) const {
    // The map's transparent comparison lets the view be searched for directly, without building a
    // string.
    auto it = byName_.find(name);
    if (it == byName_.end()) throw platform::ArgumentError("Type " + std::string(name) + " not found");
    return *it->second;
}

bool OutsideClassNameLibrary::TryGetType(std::string_view name, const platform::TypeInfo*& type) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return false;
    type = it->second;
    return true;
}

} // namespace services
