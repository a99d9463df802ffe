/*
 * Wires bus events to aggregated analytics events. Inject walks the model's aggregates twice,
 * first to subscribe recorders and then senders, all of them Listener objects owned by listeners_.
 * At run time a recorder overwrites the values stored in recorded_ under its data event's name. A
 * sender calls Send, which pairs the stored values with the parameter names and pushes the result
 * to the service.
 */
#include "services/analytics/controllers/EventAggregationController.h"

#include <functional>

#include "framework/events/EventManager.h"
#include "platform/runtime/Log.h"
#include "services/analytics/events/AnalyticsEventDescriptors.h"
#include "services/core/LoggedException.h"

namespace services {

// One bus registration: an object of its own so that each event class can
// carry its own handler; it ends with the controller that owns it.
class EventAggregationController::Listener : public platform::Object {
public:
    explicit Listener(std::function<void(const framework::IEvent&)> handler) : handler_(std::move(handler)) {}
    void OnEvent(const framework::IEvent& event) { handler_(event); }

private:
    std::function<void(const framework::IEvent&)> handler_;
};

EventAggregationController::EventAggregationController() = default;
EventAggregationController::~EventAggregationController() = default;

void EventAggregationController::CheckDuplicate(const std::string& name, std::map<std::string, std::string>& names,
                                                const std::string& modelName, std::vector<std::string>& errors) {
    // emplace leaves an existing entry alone, so at->second is the data event that brought the
    // name first. If "Shop" and then "Level" both have "id", the text reads "Duplicated param id
    // in Level and Shop".
    auto [at, added] = names.emplace(name, modelName);
    if (!added) errors.push_back("Duplicated param " + name + " in " + modelName + " and " + at->second);
}

void EventAggregationController::Record(const EventModel& model, const framework::IEvent& event) {
    const AnalyticsEventDescriptor* descriptor = AnalyticsEventDescriptors::Shared().Find(*model.Type);
    // Values are stored by position, without names. A class with no descriptor stores an empty
    // list, so Send finds the entry but takes nothing from it.
    recorded_[model.Name] = descriptor ? descriptor->read(event) : std::vector<std::optional<AnalyticsValue>>{};
}

void EventAggregationController::Inject() {
    ServiceController::Inject();
    AnalyticsEventsModel* model = GetModel();
    framework::EventManager* bus = GetEventManager();
    if (!model || !bus) return;
    std::vector<std::string> errors;
    // Recorders, one per data event id.
    std::map<std::string, bool> recording;
    for (const AggregateEventModel* aggregate : model->Aggregates()) {
        std::map<std::string, std::string> names;
        for (const EventModel* data : aggregate->DataModels) {
            for (const std::string& name : data->ParameterNames) CheckDuplicate(name, names, data->Name, errors);
            // Has to follow the name check: a data event used by two aggregates gets a single
            // recorder, yet its names must be compared within each aggregate.
            if (recording.contains(data->Name)) continue;
            recording[data->Name] = true;
            // The handler holds the raw data pointer, so the model's entries must outlive this
            // listener.
            auto& listener = listeners_.emplace_back(
                std::make_unique<Listener>([this, data](const framework::IEvent& event) { Record(*data, event); }));
            bus->Subscribe(*data->Type, listener.get(), &Listener::OnEvent);
        }
    }
    // Senders, one combined handler per trigger class, in table order.
    std::vector<const platform::TypeInfo*> order;
    std::map<const platform::TypeInfo*, std::vector<const AggregateEventModel*>> sends;
    for (const AggregateEventModel* aggregate : model->Aggregates())
        for (const EventModel* trigger : aggregate->TriggerModels) {
            auto& list = sends[trigger->Type];
            // An empty list means operator[] has just created it, so each type enters order once.
            // Looping over the map instead would follow pointer values, not the table.
            if (list.empty()) order.push_back(trigger->Type);
            list.push_back(aggregate);
        }
    for (const platform::TypeInfo* type : order) {
        auto& listener = listeners_.emplace_back(std::make_unique<Listener>(
            [this, list = sends[type]](const framework::IEvent&) {
                for (const AggregateEventModel* aggregate : list) Send(*aggregate);
            }));
        bus->Subscribe(*type, listener.get(), &Listener::OnEvent);
    }
    // Logged after the wiring is complete, so a duplicate name does not keep any listener from
    // being subscribed.
    for (const std::string& error : errors) platform::Log::Exception(LoggedException(error), this);
}

void EventAggregationController::Unsubscribe() {
    ServiceController::Unsubscribe();
    listeners_.clear();  // their registrations end with them
}

void EventAggregationController::Send(const AggregateEventModel& aggregate) {
    AnalyticsService* service = Service();
    if (!service) return;
    // pending_ is a member reused by each call and still holds the parameters of the last push.
    pending_.clear();
    for (const EventModel* data : aggregate.DataModels) {
        auto found = recorded_.find(data->Name);
        // A data event that has not arrived yet adds no parameters; the aggregate is still sent
        // with the rest, or with none.
        if (found == recorded_.end()) continue;
        // Stops at the shorter list, so three values against two names give two parameters. A
        // skipped value does not shift the others, because name and value share the index.
        for (std::size_t i = 0; i < found->second.size() && i < data->ParameterNames.size(); ++i) {
            const std::optional<AnalyticsValue>& value = found->second[i];
            if (!value || IsNone(*value)) continue;
            if (const auto* text = std::get_if<std::string>(&*value))
                if (text->find_first_not_of(" \t\r\n\v\f") == std::string::npos) continue;
            pending_.emplace_back(data->ParameterNames[i], *value);
        }
    }
    service->PushEvent(aggregate.Name, pending_);
}

}  // namespace services
