/*
 * Builds snapshot file names from a save's name and time, turns snapshot metadata back into a
 * CloudSave, and words failed requests and log lines. FileName and Split must agree on the
 * separator and on decimal ticks, or written saves would come back under their whole file name.
 */
#include "services/cloud/SnapshotNaming.h"

#include <charconv>

namespace services::SnapshotNaming {

std::string FileName(const std::string& name, platform::DateTime utcTime) {
    return name + std::string(kSeparator) + std::to_string(utcTime.Ticks());
}

namespace {

// The name and ticks of "name_Sep_digits": only the last separator can be
// followed by digits alone, and the name before it must not be empty.
bool Split(const std::string& fileName, std::string& name, std::string& ticks) {
    // Searching from the end lets a name contain the separator itself: "a_Sep_b_Sep_12" splits
    // into "a_Sep_b" and "12". The outputs are set only on success.
    const std::size_t at = fileName.rfind(kSeparator);
    if (at == std::string::npos || at == 0) return false;
    const std::string digits = fileName.substr(at + kSeparator.size());
    if (digits.empty()) return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    name = fileName.substr(0, at);
    ticks = digits;
    return true;
}

} // namespace

std::string Id(const platform::SnapshotMetadata& metadata) {
    return "GP" + metadata.FileName + metadata.TotalTimePlayed.ToString();
}

CloudSave ToCloudSave(const platform::SnapshotMetadata& metadata) {
    CloudSave save;
    std::string name;
    std::string ticksText;
    std::optional<platform::DateTime> time;
    if (Split(metadata.FileName, name, ticksText)) {
        std::int64_t ticks = 0;
        auto [end, error] = std::from_chars(ticksText.data(), ticksText.data() + ticksText.size(), ticks);
        // Ticks that overflow 64 bits or lie past the last valid date leave the time unset, so the
        // last-modified time is used below. No lower bound is needed, since Split admits digits
        // only.
        if (error == std::errc() && end == ticksText.data() + ticksText.size() &&
            ticks <= platform::DateTime::MaxTicks)
            time = platform::DateTime(ticks, platform::DateTimeKind::Utc);
    }
    // The name is empty exactly when Split refused the file name, because Split never accepts an
    // empty one.
    save.Name = name.empty() ? metadata.FileName : name;
    save.Id = Id(metadata);
    save.Time = time.value_or(metadata.LastModifiedTimestamp);
    save.Description = metadata.Description;
    return save;
}

std::string StatusText(platform::SavedGameRequestStatus status, const std::string& source) {
    switch (status) {
        case platform::SavedGameRequestStatus::TimeoutError: return source + " time out error";
        case platform::SavedGameRequestStatus::InternalError: return "Cloud service " + source + " error";
        case platform::SavedGameRequestStatus::AuthenticationError: return "Authentication was failed";
        case platform::SavedGameRequestStatus::BadInputError: return source + " invalid request error";
        // Success ends here, as does any status not listed above.
        default: return "";
    }
}

std::string LogLine(const platform::SnapshotMetadata& metadata) {
    return metadata.LastModifiedTimestamp.ToString("MM/dd/yy hh:mm:ss") + " " + metadata.TotalTimePlayed.ToString() +
           " " + metadata.FileName;
}

} // namespace services::SnapshotNaming
