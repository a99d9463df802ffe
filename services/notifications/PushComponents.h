#pragma once
// Registration of the push messages' scene components.

namespace services {

// PushController and PushMessageReceiver, by their full names.
void RegisterPushComponents();

}  // namespace services
