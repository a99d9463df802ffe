/*
 * Keeps the registered balance row types and turns a table's stored type name into one of them.
 * The list gives the order and the map gives lookup by type; Add keeps the two in step. Resolve
 * walks the list, so registration order settles ties.
 */
#include "framework/balance/BalanceRowType.h"

#include <algorithm>

#include "platform/runtime/Log.h"

namespace framework {

namespace {

// "Full.Name, Module" to its two parts (the module may be absent).
std::pair<std::string_view, std::string_view> SplitQualified(std::string_view name) {
    auto trim = [](std::string_view text) {
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        return text;
    };
    // "Game.LotConfig, Game" gives "Game.LotConfig" and "Game". Both parts are views into the
    // argument and live no longer than its text.
    const auto comma = name.find(',');
    if (comma == std::string_view::npos) return {trim(name), {}};
    return {trim(name.substr(0, comma)), trim(name.substr(comma + 1))};
}

} // namespace

void BalanceTypes::Add(const BalanceRowType& type) {
    // Only a first insertion reaches the list, so duplicates cannot appear in it. The address is
    // stored, so the row type must outlive the registry; the static objects of RowTypeOf do.
    if (byType_.emplace(&type.Type(), &type).second) all_.push_back(&type);
}

const BalanceRowType* BalanceTypes::Find(const platform::TypeInfo& type) const {
    auto it = byType_.find(&type);
    return it == byType_.end() ? nullptr : it->second;
}

const BalanceRowType* BalanceTypes::Resolve(std::string_view configTypeName) const {
    const auto [fullName, module] = SplitQualified(configTypeName);
    for (const BalanceRowType* type : all_) {
        const platform::TypeInfo& info = type->Type();
        // Without a module in the name, the first type with that full name wins, whatever its
        // module.
        if (info.fullName == fullName && (module.empty() || info.moduleName == module)) return type;
    }
    // Simple names, one module at a time in the order the modules first appear.
    std::vector<std::string_view> modules;
    for (const BalanceRowType* type : all_)
        if (std::find(modules.begin(), modules.end(), type->Type().moduleName) == modules.end())
            modules.push_back(type->Type().moduleName);
    for (std::string_view current : modules) {
        std::vector<const BalanceRowType*> candidates;
        // The whole stored text is compared here, not the split part, so "LotConfig, Game" does
        // not match the short name "LotConfig".
        for (const BalanceRowType* type : all_)
            if (type->Type().moduleName == current && type->Type().shortName == configTypeName)
                candidates.push_back(type);
        if (candidates.empty()) continue;
        if (candidates.size() > 1) {
            platform::Log::Error("[BalanceService] Multiple types In Project [" + std::string(configTypeName) + "]");
            for (const BalanceRowType* candidate : candidates)
                platform::Log::Error(std::string(candidate->Type().fullName));
        }
        // Later modules are not searched, so the same short name in another module is not
        // reported.
        return candidates.front();
    }
    platform::Log::Error("[BalanceService] Config Type Missed In Project [" + std::string(configTypeName) + "]");
    return nullptr;
}

} // namespace framework
