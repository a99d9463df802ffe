// Linked into test programs (as a whole archive): hands the session-bus back
// end to DesktopNotifyModule before main, so that they show notifications
// without opening the module.

#include "platform/device/detail/DesktopNotifyModule.h"
#include "platform/device/sessionbus/SessionBusNotify.h"

namespace {

[[maybe_unused]] const bool linked = [] {
    platform::DesktopNotifyModule::Link(&platform::detail::SessionBusNotifyBackend());
    return true;
}();

}  // namespace
