/*
 * Hands out type ids, builds the ancestor sets behind IsAssignableTo and answers registry look-ups
 * by name or id. Register feeds one list and two maps whose string_view keys point at the
 * registered infos' own name text, so that text must stay alive as long as the registry. Only
 * Compute takes a lock.
 */
#include "platform/runtime/TypeInfo.h"

#include <algorithm>

#include "platform/runtime/Errors.h"

namespace platform {

namespace detail {

TypeId NextTypeId() {
    static std::atomic<TypeId> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

const std::vector<const TypeInfo*>& AncestorCache::Compute(const TypeInfo& owner) const {
    std::lock_guard lock(mutex_);
    // A thread that waited here while another did the work finds the set ready; the mutex already
    // orders the two, so relaxed is enough.
    if (ready_.load(std::memory_order_relaxed)) return ancestors_;
    std::vector<const TypeInfo*> pending{&owner};
    while (!pending.empty()) {
        const TypeInfo* type = pending.back();
        pending.pop_back();
        // A base reached by two paths is recorded once.
        if (std::find(ancestors_.begin(), ancestors_.end(), type) != ancestors_.end()) continue;
        ancestors_.push_back(type);
        for (const TypeInfo* base : type->bases)
            if (base) pending.push_back(base);
    }
    std::sort(ancestors_.begin(), ancestors_.end());
    // Published last: Get reads the vector without the lock once it sees true, and IsAssignableTo
    // needs it sorted for its binary search.
    ready_.store(true, std::memory_order_release);
    return ancestors_;
}

}  // namespace detail


std::string TypeInfo::QualifiedName() const {
    std::string name(fullName);
    if (!moduleName.empty()) {
        name += ", ";
        name += moduleName;
    }
    return name;
}

void TypeRegistry::Register(const TypeInfo& type) {
    // Checked before any container changes, so a throw leaves the registry as it was.
    if (byFull_.contains(type.fullName)) throw ArgumentError("Duplicate type: " + std::string(type.fullName));
    all_.push_back(&type);
    byFull_.emplace(type.fullName, &type);
    bySimple_.try_emplace(type.shortName, &type);
}

const TypeInfo* TypeRegistry::FindFull(std::string_view fullName) const {
    auto it = byFull_.find(fullName);
    return it == byFull_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindSimple(std::string_view shortName) const {
    auto it = bySimple_.find(shortName);
    return it == bySimple_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindQualified(std::string_view qualifiedName) const {
    auto trim = [](std::string_view s) {
        while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        return s;
    };
    auto comma = qualifiedName.find(',');
    // Without a comma, find gives npos and substr takes the whole name.
    std::string_view full = trim(qualifiedName.substr(0, comma));
    const TypeInfo* type = FindFull(full);
    if (!type || comma == std::string_view::npos) return type;
    // Only the module part counts; version or culture parts after it are ignored.
    std::string_view rest = qualifiedName.substr(comma + 1);
    std::string_view module = trim(rest.substr(0, rest.find(',')));
    // "A.B, Game" needs moduleName "Game"; "A.B," matches only an empty module.
    return module == type->moduleName ? type : nullptr;
}

const TypeInfo* TypeRegistry::FindId(TypeId id) const {
    for (const TypeInfo* type : all_)
        if (type->id == id) return type;
    return nullptr;
}

}  // namespace platform
