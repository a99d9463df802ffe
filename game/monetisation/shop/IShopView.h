#pragma once
// What the shop controller asks of the shop window. The window is a scene
// object (an implementation must also be a platform::Object): the controller
// holds it weakly, so a window destroyed while bound reads as unbound.

#include <cstdint>
#include <string>

#include "platform/runtime/Event.h"

namespace game {

class IShopView {
public:
    using CloseHandler = platform::Event<>::DelegateType;

    virtual ~IShopView() = default;
    // The shop at its default place.
    virtual void OpenShop() = 0;
    virtual void CloseShop() = 0;
    // The shop scrolled to a lot.
    virtual void OpenShop(std::int32_t lotId) = 0;
    // The shop with the lot's large view over it.
    virtual void OpenLotWithShop(std::int32_t lotId) = 0;
    // Only the lot's large view.
    virtual void OpenLot(std::int32_t lotId) = 0;
    // The shop at a category name.
    virtual void OpenShop(const std::string& category) = 0;
    virtual void OpenShopAndSelectLot(std::int32_t lotId) = 0;
    // The handlers of the window's close.
    virtual void AddOnClose(CloseHandler handler) = 0;
    virtual void RemoveOnClose(const CloseHandler& handler) = 0;
    virtual bool CanOpenLot(std::int32_t lotId) = 0;
};

}  // namespace game
