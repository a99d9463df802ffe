#pragma once
// How the analytics read a bus event's members: per event class, the
// parameter names (the names of its record field list, in order) and a reader
// that gives the current values. Filled by explicit registration calls at
// start-up (RegisterAnalyticsEventDescriptors and the game's own); a class
// without a descriptor has no parameters.
//
// Main thread only.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/events/IEvent.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "services/analytics/AnalyticsService.h"

namespace services {

struct AnalyticsEventDescriptor {
    using Values = std::vector<std::optional<AnalyticsValue>>;
    std::vector<std::string> parameterNames;
    // One value per parameter name, nullopt for none.
    std::function<Values(const framework::IEvent&)> read;
};

class AnalyticsEventDescriptors {
public:
    static AnalyticsEventDescriptors& Shared();

    // Describes E by its field list; a second call for E changes nothing.
    template <class E>
        requires platform::IsRecord<E>
    void Add() {
        const platform::TypeInfo& type = platform::TypeOf<E>();
        if (table_.contains(&type)) return;
        AnalyticsEventDescriptor descriptor;
        for (std::string_view name : platform::Record<E>::Names()) descriptor.parameterNames.emplace_back(name);
        descriptor.read = [](const framework::IEvent& event) {
            AnalyticsEventDescriptor::Values values;
            if (const auto* typed = dynamic_cast<const E*>(&event))
                platform::Record<E>::ForEach(*typed, [&](std::string_view, const auto& field) {
                    values.push_back(detail::ToAnalyticsValue(field));
                });
            return values;
        };
        table_.emplace(&type, std::move(descriptor));
    }

    // Null for a class without parameters.
    const AnalyticsEventDescriptor* Find(const platform::TypeInfo& type) const {
        auto found = table_.find(&type);
        return found == table_.end() ? nullptr : &found->second;
    }

private:
    std::map<const platform::TypeInfo*, AnalyticsEventDescriptor> table_;
};

// The service layer's own events.
void RegisterAnalyticsEventDescriptors(AnalyticsEventDescriptors& descriptors);

}  // namespace services
