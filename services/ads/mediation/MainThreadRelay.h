#pragma once
// SDK callbacks arrive on whatever thread the SDK likes; game code runs on the
// main thread. Relay runs the work there: at once when called on it, otherwise
// queued, and then only while its owner (the alive flag) still lives. The flag
// is read and cleared on the main thread only.

#include <memory>
#include <utility>

#include "platform/runtime/MainThreadDispatcher.h"

namespace services::detail {

template <class F>
void RunOnMainThread(const std::shared_ptr<bool>& alive, F work) {
    if (platform::MainThreadDispatcher::IsMainThread()) {
        if (*alive) work();
        return;
    }
    platform::MainThreadDispatcher::Enqueue([alive, work = std::move(work)]() mutable {
        if (*alive) work();
    });
}

}  // namespace services::detail
