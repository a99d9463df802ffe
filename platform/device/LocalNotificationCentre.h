#pragma once
// The desktop's local-notification system: it keeps the channels it was asked
// to register and the notifications sent on them, and shows a notification
// (records and logs it) on the first Deliver once the device clock reaches its
// fire time. Numbers count up from 1 and are never given twice, also across a
// restart. With a state file, channels, pending and shown notifications and the
// last number are written there once a frame after a change (on the next
// Deliver, by Flush, or when the centre goes) and read back on start, so the
// game finds its channels again; an unreadable file is moved aside to
// "<file>.unreadable" and the centre starts empty. A centre made to show on
// the desktop also hands each one it shows to the desktop's notification
// service (DesktopNotifier); it records it as shown whether or not the desktop
// took it. Main thread only.
//
// Log lines: "[NotificationCentre] Channel created: <id>",
// "[NotificationCentre] Scheduled <number> on <channel> for <time>",
// "[NotificationCentre] Shown <number> on <channel>: <title>".

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/DesktopNotifier.h"
#include "platform/device/INotificationCentre.h"
#include "platform/device/NotificationStateFile.h"
#include "platform/device/NotificationValues.h"

namespace platform {

class LocalNotificationCentre : public INotificationCentre {
public:
    using Scheduled = NotificationState::Entry;
    using Channel = std::pair<std::string, NotificationChannelDescription>;

    // In memory only.
    LocalNotificationCentre() = default;
    enum class Desktop { Off, Show };
    // Reads the state file when it exists.
    explicit LocalNotificationCentre(std::filesystem::path stateFile, Desktop desktop = Desktop::Off);
    ~LocalNotificationCentre() override;
    LocalNotificationCentre(const LocalNotificationCentre&) = delete;
    LocalNotificationCentre& operator=(const LocalNotificationCentre&) = delete;

    // Writes the state file when something changed since the last write.
    void Flush();

    // A later channel under the same id replaces the earlier one.
    void CreateChannel(const std::string& id, NotificationChannelDescription channel);
    const NotificationChannelDescription* FindChannel(const std::string& id) const;
    std::vector<std::string> ChannelIds() const;

    // Throws ArgumentError for a channel that was never created.
    std::int32_t Schedule(const std::string& channelId, DeviceNotification notification);
    // Remove drops a pending notification; Cancel also forgets a shown one.
    void Remove(std::int32_t number);
    void Cancel(std::int32_t number);

    const std::vector<Scheduled>& Pending() const { return pending_; }
    const std::vector<Scheduled>& Shown() const { return shown_; }
    const std::filesystem::path& StateFile() const { return stateFile_; }

    // The desktop grants posting; a test may take it back.
    void SetPostPermission(bool granted) { permission_ = granted; }
    int PermissionRequests() const { return permissionRequests_; }

    bool HasPostPermission() const override { return permission_; }
    void RequestPostPermission() override;
    std::vector<Channel> Channels() const override { return channels_; }
    void RegisterChannel(const std::string& id, const NotificationChannelDescription& channel) override;
    void DeleteChannel(const std::string& id) override;
    std::int32_t Send(const std::string& channelId, DeviceNotification notification) override;
    void SendWithId(std::int32_t number, const std::string& channelId, DeviceNotification notification) override;
    NotificationStatus Status(std::int32_t number) const override;
    void CancelScheduled(std::int32_t number) override { Remove(number); }
    void CancelDisplayed(std::int32_t number) override;
    void CancelAllDisplayed() override;
    void CancelAll() override;
    // Shows every pending notification whose fire time is not after `now`, in
    // fire-time order; returns how many.
    int Deliver(DateTime now) override;

private:
    void Load();
    int Show(DateTime now);
    void Save() { dirty_ = true; }
    void Log(const std::string& line) const;

    std::filesystem::path stateFile_;
    std::vector<Channel> channels_;
    std::vector<Scheduled> pending_;
    std::vector<Scheduled> shown_;
    std::int32_t lastNumber_ = 0;
    bool permission_ = true;
    int permissionRequests_ = 0;
    bool dirty_ = false;
    std::unique_ptr<DesktopNotifier> desktop_;
};

}  // namespace platform
