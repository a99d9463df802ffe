#pragma once
// A view's declaration that it needs the controller of type T. A view takes the
// interface once per controller type and lists each form in
// ListControllerHandlers, so that binding can set them without reflection:
//
//   class GoldView : public framework::UIPanel, public framework::IControllerHandler<GoldController> {
//       void ListControllerHandlers(framework::ControllerHandlerList& list) override {
//           list.Add<GoldController>(*this);
//       }
//   };
//
// The controller is held weakly: once it is destroyed the view reads none.

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "framework/controllers/IController.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

template <class T>
class IControllerHandler {
public:
    virtual ~IControllerHandler() = default;

    T* GetController() const { return token_ && token_->load(std::memory_order_acquire) ? controller_ : nullptr; }
    void SetController(T* controller) {
        controller_ = controller;
        auto* asController = dynamic_cast<IController*>(controller);
        token_ = asController ? asController->AsObject().LivenessToken() : nullptr;
    }

private:
    T* controller_ = nullptr;
    std::shared_ptr<std::atomic<bool>> token_;
};

// The controller forms of one view, in the order the view lists them.
class ControllerHandlerList {
public:
    struct Entry {
        const platform::TypeInfo* type;
        std::function<void(IController*)> set;  // none clears it
    };

    template <class T>
    void Add(IControllerHandler<T>& handler) {
        entries_.push_back({&platform::TypeOf<T>(), [&handler](IController* controller) {
                                handler.SetController(controller ? dynamic_cast<T*>(controller) : nullptr);
                            }});
    }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

} // namespace framework
