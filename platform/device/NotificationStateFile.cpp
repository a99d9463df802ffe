/*
 * Turns a notification state into JSON text and back. Each value has a writing helper and a
 * reading helper that must agree on key names and array order, and Write and Read run the channels
 * and both entry lists through them. Required keys are fetched with at(), so one missing key fails
 * the whole read, while three optional fields of an entry are simply left out when unset. JSON
 * errors and ArgumentError leave Read as FormatError, so a caller never receives a half-filled
 * state.
 */
#include "platform/device/NotificationStateFile.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/Errors.h"

namespace platform {

namespace {

using nlohmann::json;

// The order r, g, b, a is the format: ReadColor takes the numbers back by index.
json ColorJson(const Color& c) { return json::array({c.r, c.g, c.b, c.a}); }

Color ReadColor(const json& value) {
    // The size must be checked first, since operator[] on a const json array does not check its
    // index.
    if (!value.is_array() || value.size() != 4) throw FormatError("a colour must be four numbers");
    return Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>());
}

json ChannelJson(const std::string& id, const NotificationChannelDescription& c) {
    // Enums are stored as their numbers, so 3 under "Importance" stands for Default. Changing an
    // enumerator's value changes what files already written mean.
    return json{{"Id", id},
                {"Name", c.name},
                {"Description", c.description},
                {"CanBypassDnd", c.canBypassDoNotDisturb},
                {"CanShowBadge", c.canShowBadge},
                {"LightEnabled", c.lightEnabled},
                {"LightOnMs", c.lightOnMilliseconds},
                {"LightOffMs", c.lightOffMilliseconds},
                {"LightColor", ColorJson(c.lightColor)},
                {"Vibration", c.vibrationPattern},
                {"Importance", static_cast<int>(c.importance)},
                {"LockScreenVisibility", static_cast<int>(c.lockScreenVisibility)},
                {"Sound", c.sound}};
}

// Every key is required. at() throws when one is missing and get() when the type does not fit,
// both as json exceptions that Read converts. A new field read this way would make files written
// before it unreadable.
std::pair<std::string, NotificationChannelDescription> ReadChannel(const json& v) {
    NotificationChannelDescription c;
    c.name = v.at("Name").get<std::string>();
    c.description = v.at("Description").get<std::string>();
    c.canBypassDoNotDisturb = v.at("CanBypassDnd").get<bool>();
    c.canShowBadge = v.at("CanShowBadge").get<bool>();
    c.lightEnabled = v.at("LightEnabled").get<bool>();
    c.lightOnMilliseconds = v.at("LightOnMs").get<std::int32_t>();
    c.lightOffMilliseconds = v.at("LightOffMs").get<std::int32_t>();
    c.lightColor = ReadColor(v.at("LightColor"));
    c.vibrationPattern = v.at("Vibration").get<std::vector<std::int32_t>>();
    c.importance = static_cast<NotificationImportance>(v.at("Importance").get<int>());
    c.lockScreenVisibility = static_cast<NotificationLockScreenVisibility>(v.at("LockScreenVisibility").get<int>());
    c.sound = v.at("Sound").get<std::string>();
    return {v.at("Id").get<std::string>(), std::move(c)};
}

// The kind is stored beside the ticks because the ticks alone would not tell which kind of time to
// rebuild.
json TimeJson(DateTime t) { return json::array({t.Ticks(), static_cast<int>(t.Kind())}); }

DateTime ReadTime(const json& v) {
    if (!v.is_array() || v.size() != 2) throw FormatError("a time must be [ticks, kind]");
    return DateTime(v[0].get<std::int64_t>(), static_cast<DateTimeKind>(v[1].get<int>()));
}

// "Number" is the number the centre gave the entry, "BadgeNumber" the notification's own number
// field. The two are independent and must keep separate keys.
json EntryJson(const NotificationState::Entry& e) {
    const DeviceNotification& n = e.notification;
    json v{{"Number", e.number},
           {"Channel", e.channelId},
           {"Title", n.title},
           {"Text", n.text},
           {"FireTime", TimeJson(n.fireTime)},
           {"Style", static_cast<int>(n.style)},
           {"SmallIcon", n.smallIcon},
           {"LargeIcon", n.largeIcon},
           {"Group", n.group},
           {"GroupSummary", n.groupSummary},
           {"GroupAlert", static_cast<int>(n.groupAlertBehaviour)},
           {"SortKey", n.sortKey},
           {"AutoCancel", n.shouldAutoCancel},
           {"ShowInForeground", n.showInForeground},
           {"UsesStopwatch", n.usesStopwatch},
           {"BadgeNumber", n.number},
           {"ShowTimestamp", n.showTimestamp}};
    // An unset optional gets no key at all. Writing null instead would break reading, because
    // ReadEntry tests only for the key's presence and ReadColor refuses a null.
    if (n.color) v["Color"] = ColorJson(*n.color);
    if (n.repeatInterval) v["RepeatTicks"] = n.repeatInterval->Ticks();
    if (n.customTimestamp) v["CustomTimestamp"] = TimeJson(*n.customTimestamp);
    return v;
}

NotificationState::Entry ReadEntry(const json& v) {
    NotificationState::Entry e;
    e.number = v.at("Number").get<std::int32_t>();
    e.channelId = v.at("Channel").get<std::string>();
    DeviceNotification& n = e.notification;
    n.title = v.at("Title").get<std::string>();
    n.text = v.at("Text").get<std::string>();
    n.fireTime = ReadTime(v.at("FireTime"));
    n.style = static_cast<NotificationStyle>(v.at("Style").get<int>());
    n.smallIcon = v.at("SmallIcon").get<std::string>();
    n.largeIcon = v.at("LargeIcon").get<std::string>();
    n.group = v.at("Group").get<std::string>();
    n.groupSummary = v.at("GroupSummary").get<bool>();
    n.groupAlertBehaviour = static_cast<NotificationGroupAlert>(v.at("GroupAlert").get<int>());
    n.sortKey = v.at("SortKey").get<std::string>();
    n.shouldAutoCancel = v.at("AutoCancel").get<bool>();
    n.showInForeground = v.at("ShowInForeground").get<bool>();
    n.usesStopwatch = v.at("UsesStopwatch").get<bool>();
    n.number = v.at("BadgeNumber").get<std::int32_t>();
    n.showTimestamp = v.at("ShowTimestamp").get<bool>();
    // contains() has to come first: operator[] with an absent key on a const json object is
    // undefined behaviour, not an exception.
    if (v.contains("Color")) n.color = ReadColor(v["Color"]);
    if (v.contains("RepeatTicks")) n.repeatInterval = TimeSpan(v["RepeatTicks"].get<std::int64_t>());
    if (v.contains("CustomTimestamp")) n.customTimestamp = ReadTime(v["CustomTimestamp"]);
    return e;
}

}  // namespace

// The lists are written in vector order and Read appends in file order, so the order survives the
// round trip.
std::string NotificationStateFile::Write(const NotificationState& state) {
    json channels = json::array(), pending = json::array(), shown = json::array();
    for (const auto& [id, channel] : state.channels) channels.push_back(ChannelJson(id, channel));
    for (const auto& entry : state.pending) pending.push_back(EntryJson(entry));
    for (const auto& entry : state.shown) shown.push_back(EntryJson(entry));
    // One space of indent, with non-ASCII text kept as UTF-8. The replace handler puts U+FFFD
    // where a string holds invalid UTF-8; the default handler would throw, and one bad byte in a
    // title would stop the whole state from being written.
    return json{{"LastNumber", state.lastNumber}, {"Channels", channels}, {"Pending", pending}, {"Shown", shown}}
        .dump(1, ' ', false, json::error_handler_t::replace);
}

NotificationState NotificationStateFile::Read(std::string_view text) {
    try {
        // Empty text is a parse error as well, not an empty state.
        const json root = json::parse(text);
        NotificationState state;
        state.lastNumber = root.at("LastNumber").get<std::int32_t>();
        for (const json& v : root.at("Channels")) state.channels.push_back(ReadChannel(v));
        for (const json& v : root.at("Pending")) state.pending.push_back(ReadEntry(v));
        for (const json& v : root.at("Shown")) state.shown.push_back(ReadEntry(v));
        return state;
    } catch (const json::exception& e) {
        throw FormatError(std::string("notification state: ") + e.what());
    } catch (const ArgumentError& e) {
        throw FormatError(std::string("notification state: ") + e.what());
    }
}

}  // namespace platform
