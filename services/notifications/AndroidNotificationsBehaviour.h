#pragma once
// The device back end of the notification service, over the device's
// notification system. It keeps a table of the channels it knows (filled from
// those the device still holds as soon as the device is first reached, which
// may be before Initialize, so channels survive a restart),
// registers a channel again only when it changed (the sound is not compared),
// asks for the permission to post at start and dismisses what is displayed,
// and shows due notifications every frame while the engine runs.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/device/INotificationCentre.h"
#include "platform/runtime/Event.h"
#include "services/notifications/AbstractNotificationService.h"

namespace services {

class AndroidNotificationsBehaviour : public AbstractNotificationService {
public:
    static constexpr const char* kStateFileName = "notifications.json";

    // Over the desktop centre, its state in the persistent data folder (made on
    // first use, when the engine's folders are known).
    AndroidNotificationsBehaviour();
    explicit AndroidNotificationsBehaviour(std::unique_ptr<platform::INotificationCentre> centre);
    ~AndroidNotificationsBehaviour() override;

    platform::Task<void> Initialize() override;
    bool HasChannel(const std::string& channelId) const override;
    std::int32_t ScheduleWithId(std::int32_t id, const std::string& channelId, NotificationParams params) override;
    std::int32_t Schedule(const std::string& channelId, NotificationParams params) override;
    std::int32_t Reschedule(std::int32_t id, const std::string& channelId, NotificationParams params) override;
    void Create(const std::string& channelId, const NotificationChannelParams& channel) override;
    void DeleteChannel(const std::string& channelId) override;
    void Remove(std::int32_t id) override { Centre().CancelScheduled(id); }
    void Cancel(std::int32_t id) override { Centre().CancelDisplayed(id); }
    void CancelAll() override { Centre().CancelAll(); }

    // Lights-enabled flag, vibration, do-not-disturb, description, importance,
    // name, lock-screen visibility and badge flag; not the sound.
    static bool SameChannel(const NotificationChannelParams& a, const NotificationChannelParams& b);

    platform::INotificationCentre& Centre();

private:
    void RequireChannel(const std::string& channelId) const;
    // The centre, made on first use, with the channel table read from it.
    platform::INotificationCentre& Device() const;
    void LoadChannels() const;

    mutable std::unique_ptr<platform::INotificationCentre> centre_;
    mutable std::map<std::string, NotificationChannelParams, std::less<>> channels_;
    platform::Connection update_;  // ends with the back end
};

}  // namespace services
