#pragma once
// The handle LoadAsync returns: a shared view of one asynchronous load. Copies
// see the same request. The load completes in the dispatch phase of the frame
// after the request (never in the frame that asked), when IsDone turns true,
// the asset is set (or stays null when nothing was found) and the completion
// callbacks run.

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/WeakRef.h"

namespace platform {

class ResourceRequest {
public:
    // An empty request is done and has no asset.
    ResourceRequest();

    bool IsDone() const { return state_->done; }
    // 0 until done, then 1.
    float Progress() const { return state_->done ? 1.0f : 0.0f; }
    // The loaded asset once done; nullptr before, when nothing was found, or
    // once the asset has been unloaded.
    Object* GetAsset() const { return state_->asset.Get(); }
    template <class T> T* Get() const { return dynamic_cast<T*>(GetAsset()); }

    // Runs callback once, when the request completes; at once if it already has.
    // A callback that throws is logged and the others still run.
    void OnCompleted(std::function<void(const ResourceRequest&)> callback) const;

private:
    friend class AssetDatabase;
    struct State {
        bool done = false;
        WeakRef<Object> asset;
        std::vector<std::function<void(const ResourceRequest&)>> callbacks;
    };
    explicit ResourceRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
    void Complete(Object* asset) const;

    std::shared_ptr<State> state_;
};

} // namespace platform
