#pragma once
// How the saved-games behaviour names its snapshots and reads them back.
//
// A save named N written when the UTC ticks are T is the snapshot "N_Sep_T".
// Read back, a file name that ends in "_Sep_" and digits (after a non-empty
// name) gives Name N and Time T, when T is a valid date; any other file name
// is the Name as a whole, and the snapshot's last-modified time is the Time.
// The Id is "GP", the file name and the played time as an invariant time span.

#include <string>

#include "platform/device/SavedGamesClient.h"
#include "services/cloud/CloudSave.h"

namespace services::SnapshotNaming {

inline constexpr std::string_view kSeparator = "_Sep_";

std::string FileName(const std::string& name, platform::DateTime utcTime);
CloudSave ToCloudSave(const platform::SnapshotMetadata& metadata);
std::string Id(const platform::SnapshotMetadata& metadata);

// The error text of a failed request of the named operation; empty for
// Success.
std::string StatusText(platform::SavedGameRequestStatus status, const std::string& source);

// "MM/dd/yy hh:mm:ss {played} {file name}", for the log.
std::string LogLine(const platform::SnapshotMetadata& metadata);

} // namespace services::SnapshotNaming
