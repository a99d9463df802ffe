/*
 * Keeps one process-wide table that links each injection interface to the service type it takes
 * and the function that hands a service over. Entries are appended as interface type infos are
 * first used, and lookups compare type infos by address under one mutex. The pointers they return
 * stay usable after the lock is released because entries are only ever appended to a deque.
 */
#include "services/controllers/ServiceInjectionBindings.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace services::detail {

namespace {
// A function-local static is built on first call, so bindings can be recorded during static
// initialisation in whatever order that runs.
std::mutex& BindingsMutex() {
    static std::mutex mutex;
    return mutex;
}
std::deque<InjectionBinding>& Bindings() {
    static std::deque<InjectionBinding> bindings;  // stable addresses
    return bindings;
}

// The caller must hold BindingsMutex; locking here would deadlock on the recursive call. A type's
// own bindings come before those of its bases, and the find keeps an interface reached through two
// bases from being listed twice.
void Collect(const platform::TypeInfo& type, BindingKind kind, std::vector<const InjectionBinding*>& out) {
    for (const InjectionBinding& binding : Bindings())
        if (binding.kind == kind && binding.interfaceType == &type &&
            std::find(out.begin(), out.end(), &binding) == out.end())
            out.push_back(&binding);
    for (const platform::TypeInfo* base : type.bases) Collect(*base, kind, out);
}
} // namespace

void RecordBinding(const InjectionBinding& binding) {
    std::lock_guard lock(BindingsMutex());
    Bindings().push_back(binding);
}

const InjectionBinding* FindBinding(const platform::TypeInfo& interfaceType) {
    std::lock_guard lock(BindingsMutex());
    for (const InjectionBinding& binding : Bindings())
        if (binding.interfaceType == &interfaceType) return &binding;
    return nullptr;
}

const InjectionBinding* FindServiceControllerBinding(const platform::TypeInfo& serviceType) {
    std::lock_guard lock(BindingsMutex());
    for (const InjectionBinding& binding : Bindings())
        if (binding.kind == BindingKind::ServiceController && binding.serviceType == &serviceType) return &binding;
    return nullptr;
}

std::vector<const InjectionBinding*> BindingsOf(const platform::TypeInfo& type, BindingKind kind) {
    std::lock_guard lock(BindingsMutex());
    std::vector<const InjectionBinding*> out;
    Collect(type, kind, out);
    return out;
}

} // namespace services::detail
