/*
 * Builds linked event and aggregate models from the balance rows. InjectBalance, and SetNames if a
 * library is supplied, must come before Initialize, which walks the rows and resolves their ids
 * through GetModel. The two maps own the models through unique_ptr, while the aggregates and
 * order_ hold plain pointers into them, so those pointers last only as long as the owning entries.
 */
#include "services/analytics/controllers/AnalyticsEventsModel.h"

#include <algorithm>

#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "services/analytics/events/AnalyticsEventDescriptors.h"
#include "services/core/ServiceSettingsCollection.h"
#include "services/core/ServicesManager.h"

HF_JSON_INSTANTIATE(std::vector<services::EventAggregateConfig>);

namespace services {

namespace {

// The row number is the zero-based index into the injected rows, so the first row is reported as
// row 0.
void RowError(std::size_t row, std::string_view field, const std::string& what) {
    platform::Log::Error("[AnalyticsEventsModel] " + std::string(AnalyticsEventsModel::kTable) + " row " +
                         std::to_string(row) + ", " + std::string(field) + ": " + what);
}

}  // namespace

const AggregateEventModel* AnalyticsEventsModel::Find(std::string_view name) const {
    auto found = aggregates_.find(name);
    return found == aggregates_.end() ? nullptr : found->second.get();
}

const EventModel* AnalyticsEventsModel::GetModel(const std::string& id) {
    // Aggregates naming the same id share one EventModel. Initialize relies on this when it
    // compares pointers to skip duplicates.
    if (auto found = events_.find(id); found != events_.end()) return found->second.get();
    const platform::TypeInfo* type = nullptr;
    if (!names_ || !names_->TryGetType(id, type)) return nullptr;
    auto model = std::make_unique<EventModel>();
    model->Name = id;
    model->Type = type;
    // A type without a descriptor still gets a model, with an empty parameter list.
    if (const auto* descriptor = AnalyticsEventDescriptors::Shared().Find(*type))
        model->ParameterNames = descriptor->parameterNames;
    return events_.emplace(id, std::move(model)).first->second.get();
}

void AnalyticsEventsModel::Initialize() {
    if (!names_) {
        const ServicesManager* manager = ServicesManager::Instance();
        const ServiceSettingsCollection* settings = manager ? manager->SettingsCollection() : nullptr;
        if (settings && settings->Types()) ownNames_.LoadFromDomain(*settings->Types());
        // Set even when no registry was found, so a later Initialize reuses this library without
        // loading it again.
        names_ = &ownNames_;
    }
    for (std::size_t row = 0; row < configs_.size(); ++row) {
        const EventAggregateConfig& config = configs_[row];
        if (config.Name.find_first_not_of(" \t\r\n") == std::string::npos) {
            RowError(row, "Name", "the event name is empty");
            continue;
        }
        std::vector<const EventModel*> list;
        bool valid = true;
        // Marks the row invalid but lets the loops go on, so one pass logs all the unknown ids of
        // a row.
        auto resolve = [&](const std::string& id, std::string_view field) -> const EventModel* {
            const EventModel* model = GetModel(id);
            if (!model) {
                RowError(row, field, "no event is named \"" + id + "\"");
                valid = false;
            }
            return model;
        };
        for (const std::string& id : platform::SplitOn(config.TriggerIds, ','))
            if (const EventModel* model = resolve(id, "TriggerIds")) list.push_back(model);
        auto aggregate = std::make_unique<AggregateEventModel>();
        // Copied before the data events join the list. Triggers A,B with data B,C give
        // TriggerModels A,B and DataModels A,B,C.
        aggregate->TriggerModels = list;
        if (!config.DataIds.empty())
            for (const std::string& id : platform::SplitOn(config.DataIds, ','))
                if (const EventModel* model = resolve(id, "DataIds"))
                    if (std::find(list.begin(), list.end(), model) == list.end()) list.push_back(model);
        if (!valid) continue;  // the aggregate is dropped, the next rows still build
        aggregate->DataModels = std::move(list);
        aggregate->Name = config.Name;
        // A later row of the same name replaces the earlier one in its place.
        auto& slot = aggregates_[config.Name];
        // The position must be looked up before the slot is reassigned, since that destroys the
        // old aggregate and changes the pointer. A new name has a null slot, which order_ never
        // contains, so it is appended. Rows Shop, Level, Shop end as the third row's Shop, then
        // Level.
        auto at = std::find(order_.begin(), order_.end(), slot.get());
        slot = std::move(aggregate);
        if (at != order_.end()) *at = slot.get();
        else order_.push_back(slot.get());
    }
}

}  // namespace services
