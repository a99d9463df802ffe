#pragma once
// Advertises another product of ours during a fixed date window. At
// initialisation (when the running game is not that product) it asks the store
// for the product's details page once; only a successful answer makes the
// promotion eligible, and a failure is final for the run (no retry). Listeners
// of OnActiveChanged hear whether the promotion should show now: in the window
// on the device's local clock, both bounds excluded.
//
// The store's host is a scene setting (storeHost); the page is its
// /store/apps/details?id=<package>. The request is polled from Update, so a
// destroyed controller drops it (aborting the transfer) and nothing reaches it.

#include <memory>
#include <string>

#include "framework/controllers/SceneController.h"
#include "framework/models/EmptyModel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Event.h"

namespace platform {
class WebRequest;
}

namespace game::monetisation {

class CrossPromoController : public framework::SceneController<framework::EmptyModel> {
    HF_TYPE_BODY(CrossPromoController)
public:
    static constexpr const char* kDateFormat = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    static constexpr const char* kStart = "2021-12-16T00:00:00";
    static constexpr const char* kEnd = "2022-01-16T00:00:00";
    static constexpr const char* kPromotedIdentifier = "com.tarnwick.outpost";
    static constexpr const char* kDetailsPath = "/store/apps/details";

    CrossPromoController();
    ~CrossPromoController() override;

    // Scheme and host of the store, without a trailing slash.
    std::string storeHost = "https://store.hollowfield.invalid";

    bool IsChecked() const { return isChecked_; }
    // True while the store page's answer is awaited.
    bool IsCheckPending() const { return request_ != nullptr; }
    // Parsed with kDateFormat; a text not of that form throws FormatError.
    static platform::DateTime StartTime();
    static platform::DateTime EndTime();
    // start < now < end, now on the device's local clock.
    static bool InWindow(platform::DateTime now);
    std::string PromotionULR() const;

    void OpenStorePage();
    // Raises OnActiveChanged(in window) once the check succeeded and someone listens.
    void NotifyActive();

    platform::Event<bool> OnActiveChanged;

    void Initialize() override;
    void Update() override;

private:
    void OnCheckDone();

    std::unique_ptr<platform::WebRequest> request_;
    bool isChecked_ = false;
};
HF_TYPE(CrossPromoController, "Survival.CrossPromo.CrossPromoController",
        HF_BASES(framework::SceneController<framework::EmptyModel>), .module = "Game")
HF_RECORD(CrossPromoController, storeHost)

}  // namespace game::monetisation
