/*
 * Schedules notifications through a notification centre and keeps channels_ as a local copy of the
 * channels registered there. Methods reach the centre through Device, which creates it and loads
 * the table on first use, so calls work before Initialize. Create and DeleteChannel change the
 * table and the centre together, and the scheduling methods consult the table before they send.
 * Initialize also connects the frame update that delivers due notifications.
 */
#include "services/notifications/AndroidNotificationsBehaviour.h"

#include "platform/device/LocalNotificationCentre.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Errors.h"
#include "services/core/GameEngineEventListener.h"
#include "services/notifications/NotificationVibration.h"

namespace services {

AndroidNotificationsBehaviour::AndroidNotificationsBehaviour() = default;

platform::INotificationCentre& AndroidNotificationsBehaviour::Centre() { return Device(); }

// Const so that HasChannel can trigger the creation; centre_ and channels_ are mutable for that
// reason. A centre passed to the constructor is already set, so nothing is created for it here.
platform::INotificationCentre& AndroidNotificationsBehaviour::Device() const {
    if (!centre_) {
        centre_ = std::make_unique<platform::LocalNotificationCentre>(
            platform::Application::persistentDataPath() / kStateFileName,
            platform::LocalNotificationCentre::Desktop::Show);
        LoadChannels();
    }
    return *centre_;
}

// Uses centre_ directly, so it must be set before the call. The table is replaced, not merged:
// channels the centre no longer holds disappear from it.
void AndroidNotificationsBehaviour::LoadChannels() const {
    channels_.clear();
    for (auto& [id, channel] : centre_->Channels()) channels_.insert_or_assign(id, channel);
}

bool AndroidNotificationsBehaviour::HasChannel(const std::string& channelId) const {
    // Called for its side effect: without it the table would still be empty on first use, and a
    // channel kept from an earlier run would seem missing.
    Device();
    return channels_.contains(channelId);
}

AndroidNotificationsBehaviour::AndroidNotificationsBehaviour(std::unique_ptr<platform::INotificationCentre> centre)
    : centre_(std::move(centre)) {
    // Must come before LoadChannels, which dereferences the pointer.
    if (!centre_) throw platform::ArgumentError("AndroidNotificationsBehaviour needs a notification centre");
    LoadChannels();
}

AndroidNotificationsBehaviour::~AndroidNotificationsBehaviour() = default;

platform::Task<void> AndroidNotificationsBehaviour::Initialize() {
    platform::INotificationCentre& centre = Device();
    if (!centre.HasPostPermission()) centre.RequestPostPermission();
    // Reads the table again even if Device has just filled it, so a centre reached long before
    // Initialize is seen with its current channels.
    LoadChannels();
    centre.CancelAllDisplayed();
    // Without a running engine there are no frames to show on.
    if (platform::Engine::CurrentOrNull())
        update_ = GameEngineEventListener::Instance().OnUpdate().Connect(
            [this] { centre_->Deliver(platform::DateTime::Now()); });
    co_return;
}

bool AndroidNotificationsBehaviour::SameChannel(const NotificationChannelParams& a, const NotificationChannelParams& b) {
    return a.lightEnabled == b.lightEnabled && NotificationVibration::AreEqual(a.vibrationPattern, b.vibrationPattern) &&
           a.canBypassDoNotDisturb == b.canBypassDoNotDisturb && a.description == b.description &&
           a.importance == b.importance && a.name == b.name && a.lockScreenVisibility == b.lockScreenVisibility &&
           a.canShowBadge == b.canShowBadge;
}

// An unknown channel is stored and registered. A known one with a difference that SameChannel
// sees, such as a new description, is deleted from the centre and registered again under the same
// id; with no such difference the call ends early.
void AndroidNotificationsBehaviour::Create(const std::string& channelId, const NotificationChannelParams& channel) {
    Device();
    auto it = channels_.find(channelId);
    if (it != channels_.end()) {
        if (SameChannel(it->second, channel)) return;
        it->second = channel;
        Centre().DeleteChannel(channelId);
    } else {
        channels_.emplace(channelId, channel);
    }
    Centre().RegisterChannel(channelId, channel);
}

void AndroidNotificationsBehaviour::DeleteChannel(const std::string& channelId) {
    Device();
    // An id that is not in the table ends here and the centre is not asked.
    if (channels_.erase(channelId) == 0) return;
    Centre().DeleteChannel(channelId);
}

void AndroidNotificationsBehaviour::RequireChannel(const std::string& channelId) const {
    if (!HasChannel(channelId)) throw platform::InvalidOperationError("Channel not created");
}

// Always throws, since the numbers come from the centre's Send.
std::int32_t AndroidNotificationsBehaviour::ScheduleWithId(std::int32_t, const std::string&, NotificationParams) {
    throw platform::NotImplementedError("The device back end gives its own notification numbers");
}

std::int32_t AndroidNotificationsBehaviour::Schedule(const std::string& channelId, NotificationParams params) {
    // Checked before sending, so an unregistered channel throws and nothing reaches the centre.
    RequireChannel(channelId);
    return Centre().Send(channelId, std::move(params));
}

std::int32_t AndroidNotificationsBehaviour::Reschedule(std::int32_t id, const std::string& channelId,
                                                       NotificationParams params) {
    RequireChannel(channelId);
    // If 7 was delivered, the params go out under a new number, which is returned. With any other
    // status, 7 is sent again under its own number and 7 is returned, so callers must keep the
    // returned number rather than the one they passed.
    if (Centre().Status(id) == platform::NotificationStatus::Delivered)
        return Centre().Send(channelId, std::move(params));
    Centre().SendWithId(id, channelId, std::move(params));
    return id;
}

}  // namespace services
