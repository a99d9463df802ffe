#pragma once
// Base of every object the engine layer hands out by pointer: scene objects,
// components, assets, and the framework's models and controllers.
//
// Each object carries a liveness token shared with every WeakRef to it. The token
// is cleared when the object is destroyed: engine objects at the end-of-frame
// flush (see Engine), plain objects in their destructor. A WeakRef therefore
// never reads a destroyed object, whoever owns it.

#include <atomic>
#include <memory>

namespace platform {

struct TypeInfo;

class Object {
public:
    Object();
    virtual ~Object();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The dynamic type's info; types declare it with HF_TYPE_BODY (TypeInfo.h).
    virtual const TypeInfo& GetTypeInfo() const;

    // Counts up from 1 and is never reused within a process.
    int GetInstanceID() const { return instanceId_; }

    // False once the object has been destroyed (or is being destroyed).
    bool IsAlive() const { return alive_->load(std::memory_order_acquire); }

    // The shared flag WeakRef watches; stays valid after this object is gone.
    const std::shared_ptr<std::atomic<bool>>& LivenessToken() const { return alive_; }

protected:
    // Engine objects call this when their destruction takes effect, before the
    // memory is released, so that callbacks running during teardown already see
    // every handle as empty.
    void MarkDestroyed() { alive_->store(false, std::memory_order_release); }

private:
    int instanceId_;
    std::shared_ptr<std::atomic<bool>> alive_;
};

} // namespace platform
