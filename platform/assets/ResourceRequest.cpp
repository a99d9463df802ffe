/*
 * Keeps completion callbacks in the State that all copies of a request share, until Complete sets
 * the result and runs them in the order they were added.
 */
#include "platform/assets/ResourceRequest.h"

#include "platform/runtime/Log.h"

namespace platform {

namespace {

void RunCallback(const std::function<void(const ResourceRequest&)>& callback, const ResourceRequest& request) {
    try {
        callback(request);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace

ResourceRequest::ResourceRequest() : state_(std::make_shared<State>()) { state_->done = true; }

void ResourceRequest::OnCompleted(std::function<void(const ResourceRequest&)> callback) const {
    if (state_->done) {
        RunCallback(callback, *this);
        return;
    }
    state_->callbacks.push_back(std::move(callback));
}

void ResourceRequest::Complete(Object* asset) const {
    state_->asset = WeakRef<Object>(asset);
    state_->done = true;
    // The result is already set and the list moved out, so a callback that registers another has
    // it run at once, without changing the list being iterated.
    auto callbacks = std::move(state_->callbacks);
    state_->callbacks.clear();
    for (const auto& callback : callbacks) RunCallback(callback, *this);
}

} // namespace platform
