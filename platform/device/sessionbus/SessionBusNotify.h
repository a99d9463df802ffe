#pragma once
// The desktop notification back end over libdbus-1 (see
// device/detail/DesktopNotifyBackend.h).

#include "platform/device/detail/DesktopNotifyBackend.h"

namespace platform::detail {

const desktop_notify::Table& SessionBusNotifyBackend();

}  // namespace platform::detail
