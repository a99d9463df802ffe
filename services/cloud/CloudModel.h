#pragma once
// The player's cloud connection and the time of the last local change of the
// framework's stored data, kept across runs in the preferences store.
//
// "CloudConnect" (integer) holds State; "TimeCloudConnect" (invariant "G" text,
// UTC, rounded up to the whole second) holds LastChangeTime, written at every
// change of it. Persist() writes
// both and commits the store; the game calls it on pause and on quit (a
// desktop quits without pausing), so a run killed after a pause keeps both.
// Both are read once, at Inject.

#include <string_view>

#include "framework/models/SceneModel.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace services {

enum class CloudConnectionState { NotConnected = 0, Connected = 1 };

class CloudModel : public framework::SceneModel {
    HF_TYPE_BODY(CloudModel)
public:
    static constexpr std::string_view kStateKey = "CloudConnect";
    static constexpr std::string_view kTimeKey = "TimeCloudConnect";

    CloudConnectionState State() const { return state_; }
    // A different value raises Changed; the same value does nothing.
    void SetState(CloudConnectionState state);

    platform::DateTime LastChangeTime() const { return lastChangeTime_; }
    // Writes "TimeCloudConnect" at once; raises nothing.
    void SetLastChangeTime(platform::DateTime time);

    // Writes both keys and commits the preferences store.
    void Persist() const;

    platform::Event<> Changed{platform::EventErrorPolicy::LogAndContinue};

    using framework::SceneModel::GetStateManager;

protected:
    // Reads the stored state (raising Changed when it differs) and change time,
    // then raises Changed once more.
    void Inject() override;

private:
    CloudConnectionState state_ = CloudConnectionState::NotConnected;
    platform::DateTime lastChangeTime_;
};
HF_TYPE(CloudModel, "Services.Cloud.CloudModel", HF_BASES(framework::SceneModel), .module = "Services")

} // namespace services
