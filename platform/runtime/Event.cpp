/*
 * Rethrows a captured listener exception so that its type decides what is logged.
 */
#include "platform/runtime/Event.h"

namespace platform::detail {

// The pointer must hold an exception, since rethrowing a null one is undefined.
void LogListenerException(std::exception_ptr error, const Object* context) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Exception(e, context);
    } catch (...) {
        Log::Exception(std::runtime_error("[Event] listener threw a non-standard exception"), context);
    }
}

}  // namespace platform::detail
