#pragma once
// The event aggregates of the balance table, resolved to event classes: one
// EventModel per event id (its class and parameter names) and one
// AggregateEventModel per aggregate name (its trigger and data events).
//
// Ids resolve through the outside names of the program's types. A row whose
// name is blank, or that names an id no class carries, is logged as an error
// naming the table, the row and the field, and skipped; the rows after it
// still build.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/Model.h"
#include "platform/runtime/TypeInfo.h"
#include "services/analytics/controllers/EventAggregateConfig.h"
#include "services/core/OutsideClassNameLibrary.h"

namespace services {

struct EventModel {
    std::string Name;  // the id
    const platform::TypeInfo* Type = nullptr;
    std::vector<std::string> ParameterNames;
};

struct AggregateEventModel {
    std::vector<const EventModel*> TriggerModels;
    std::vector<const EventModel*> DataModels;  // the triggers first, then each further data event once
    std::string Name;
};

class AnalyticsEventsModel : public framework::Model, public framework::IBalanceHandler<EventAggregateConfig> {
    HF_TYPE_BODY(AnalyticsEventsModel)
public:
    static constexpr std::string_view kTable = "Services.Analytics.EventAggregateConfig";

    void InjectBalance(std::vector<EventAggregateConfig> rows) override { configs_ = std::move(rows); }
    // Builds the tables; the outside names come from the running services'
    // type registry unless SetNames gave a library.
    void Initialize() override;
    void SetNames(const OutsideClassNameLibrary* names) { names_ = names; }

    // In the order of first appearance in the table.
    const std::vector<const AggregateEventModel*>& Aggregates() const { return order_; }
    const AggregateEventModel* Find(std::string_view name) const;

private:
    // Null when the id names no class.
    const EventModel* GetModel(const std::string& id);

    std::vector<EventAggregateConfig> configs_;
    const OutsideClassNameLibrary* names_ = nullptr;
    OutsideClassNameLibrary ownNames_;
    std::map<std::string, std::unique_ptr<EventModel>, std::less<>> events_;
    std::map<std::string, std::unique_ptr<AggregateEventModel>, std::less<>> aggregates_;
    std::vector<const AggregateEventModel*> order_;
};
HF_TYPE(AnalyticsEventsModel, "Services.Analytics.AnalyticsEventsModel", HF_BASES(framework::Model),
        .module = "Services")

}  // namespace services
