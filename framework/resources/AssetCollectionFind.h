#pragma once
// The name look-up shared by the asset collections.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"

namespace framework::detail {

// 1. an empty name logs an exception and finds nothing;
// 2. an empty or destroyed slot logs the exception "Null Object" and the search goes on;
// 3. the first entry whose name equals name exactly is the answer;
// 4. none logs the warning "Object template not found: " + name.
template <class T>
T* FindAssetByName(const std::vector<T*>& items, std::string_view name, const platform::Object* context) {
    if (name.empty()) {
        platform::Log::Exception(std::runtime_error("The scene collection has no object template named " +
                                                    std::string(name)),
                                 context);
        return nullptr;
    }
    bool reportedNull = false;
    T* found = nullptr;
    for (T* item : items) {
        if (!item) {
            if (!reportedNull) platform::Log::Exception(std::runtime_error("Null Object"), context);
            reportedNull = true;
            continue;
        }
        if (!found && item->Name() == name) found = item;
    }
    if (!found) platform::Log::Warning("Object template not found: " + std::string(name), context);
    return found;
}

} // namespace framework::detail
