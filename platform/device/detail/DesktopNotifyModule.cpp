/*
 * Settles which table the notification code calls: a linked one wins, otherwise the first Get has
 * ProgramModule look for it, and the outcome, table or error text, is kept for later callers, so a
 * null result is not tried again.
 */
#include "platform/device/detail/DesktopNotifyModule.h"

#include <mutex>

#include "platform/runtime/ProgramModule.h"

namespace platform {

namespace {
constexpr const char* kWhat = "the desktop notification module";

// Constant-initialised, so that a static initialiser in another file may set it.
const desktop_notify::Table* linkedTable = nullptr;
}  // namespace

void DesktopNotifyModule::Link(const desktop_notify::Table* table) {
    // Written without a lock, so it must run before other threads call Get.
    linkedTable = table;
}

const desktop_notify::Table* DesktopNotifyModule::Get(std::string& error) {
    if (linkedTable) return linkedTable;
    static std::once_flag once;
    static const desktop_notify::Table* table = nullptr;
    static std::string loadError;
    std::call_once(once, [] {
        table = ProgramModule::FindTable<desktop_notify::Table>(kFileName, desktop_notify::kEntryName,
                                                                desktop_notify::kVersion, kWhat, loadError);
    });
    if (!table) error = loadError;
    return table;
}

}  // namespace platform
