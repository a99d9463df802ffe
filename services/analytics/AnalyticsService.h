#pragma once
// The game's one entry point for analytics. Until it is injected its behaviour
// is the log-only DummyAnalyticsBehaviour; from Inject on, a
// CompositeAnalyticsBehaviour over every back end that takes part with the
// service's settings entry, in the order of CreateAnalyticsBehaviours (with the
// shipped settings: attribution, app platform, engine). Calls go straight to
// the behaviour; nothing is queued. Not necessary.
//
// Initialize starts the back ends one after another: Success, then the
// initialised handlers run once. A back end that fails to start is left out
// (the composite logs it); an error outside them ends the service Failed,
// logged, without the handlers.
//
// Main thread only; the handler list is safe to change from any thread.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/codec/EnumNames.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Event.h"
#include "services/analytics/IAnalyticsBehaviour.h"
#include "services/core/Service.h"

namespace services {

// An event object: its name, and its parameters are its record fields (HF_RECORD).
class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;
    virtual std::string Name() const = 0;
};

// A named event with its parameters.
class AnalyticsEventData {
public:
    AnalyticsEventData(std::string eventName, std::vector<AnalyticsParam> parameters)
        : eventName_(std::move(eventName)), parameters_(std::move(parameters)) {}
    const std::string& eventName() const { return eventName_; }
    const std::vector<AnalyticsParam>& parameters() const { return parameters_; }

private:
    std::string eventName_;
    std::vector<AnalyticsParam> parameters_;
};

namespace detail {

// A record field as a parameter value; nullopt for none (an empty optional, a
// null pointer) and for fields no parameter can carry.
template <class T>
std::optional<AnalyticsValue> ToAnalyticsValue(const T& field) {
    if constexpr (std::is_same_v<T, bool>) return AnalyticsValue(field);
    else if constexpr (std::is_same_v<T, std::string>) return AnalyticsValue(field);
    else if constexpr (std::is_same_v<T, std::int32_t>) return AnalyticsValue(field);
    else if constexpr (std::is_integral_v<T>) return AnalyticsValue(static_cast<std::int64_t>(field));
    else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) return AnalyticsValue(field);
    else if constexpr (platform::HasEnumNames<T>) {
        if (auto name = platform::EnumNames<T>::Name(field)) return AnalyticsValue(std::string(*name));
        return AnalyticsValue(static_cast<std::int64_t>(field));
    } else if constexpr (std::is_enum_v<T>) return AnalyticsValue(static_cast<std::int64_t>(field));
    else if constexpr (requires { field.has_value(); *field; }) {
        if (!field.has_value()) return std::nullopt;
        return ToAnalyticsValue(*field);
    } else return std::nullopt;
}

}  // namespace detail

class AnalyticsService : public Service {
    HF_TYPE_BODY(AnalyticsService)
public:
    static constexpr std::string_view kTag = "[AnalyticsService]";

    AnalyticsService();
    ~AnalyticsService() override;

    void Inject(ServicesManager& servicesManager) override;
    platform::Task<bool> Initialize() override;

    void AddOnInitialized(const platform::Delegate<void()>& handler) { onInitialized_.Add(handler); }
    void RemoveOnInitialized(const platform::Delegate<void()>& handler) { onInitialized_.Remove(handler); }
    [[nodiscard]] platform::Connection ConnectOnInitialized(std::function<void()> handler) {
        return onInitialized_.Connect(std::move(handler));
    }

    void PushEvent(const std::string& name, std::span<const AnalyticsParam> analyticsParams);
    void PushEvent(const AnalyticsEventData& analyticsEvent);
    // An event object's fields, in declaration order, as parameters; fields
    // without a value are left out.
    template <class E>
        requires std::derived_from<E, IAnalyticsEvent> && platform::IsRecord<E>
    void PushEvent(const E& analyticsEvent) {
        std::vector<AnalyticsParam> list;
        platform::Record<E>::ForEach(analyticsEvent, [&](std::string_view name, const auto& field) {
            if (auto value = detail::ToAnalyticsValue(field)) list.emplace_back(std::string(name), std::move(*value));
        });
        behaviour_->PushEvent(analyticsEvent.Name(), list);
    }
    void SetUserProperty(const std::string& key, const std::string& value);
    void SetUserProperty(const std::string& key, const char* value) { SetUserProperty(key, std::string(value)); }
    void SetUserProperty(const std::string& key, bool value);

    IAnalyticsBehaviour* Behaviour() const { return behaviour_.get(); }
    void SetBehaviour(std::unique_ptr<IAnalyticsBehaviour> behaviour) { behaviour_ = std::move(behaviour); }

    // The composite over the back ends that take part with the entry.
    static std::unique_ptr<IAnalyticsBehaviour> BuildBehaviour(const ServiceSettings& serviceSettings);

protected:
    bool IsNecessaryByDefault() const override { return false; }

private:
    platform::Event<> onInitialized_{platform::EventErrorPolicy::LogAndContinue};
    const ServiceSettings* serviceSettings_ = nullptr;
    ServicesManager* servicesManager_ = nullptr;
    std::unique_ptr<IAnalyticsBehaviour> behaviour_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

HF_TYPE(AnalyticsService, "Services.Analytics.AnalyticsService", HF_BASES(Service), .module = "Services")

}  // namespace services
