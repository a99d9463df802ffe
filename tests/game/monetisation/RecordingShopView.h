#pragma once
// A shop window stand-in for tests: it records each call the shop controller
// makes ("shop", "lot 7", "category Coins", "lot view 7", "lot with shop 7",
// "select 7", "close"), answers CanOpenLot from `openable`, and raises its
// close when the test calls Close.

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/monetisation/shop/IShopView.h"
#include "game/monetisation/shop/ShopController.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace shoptest {

class RecordingShopView : public platform::Object, public game::IShopView {
    HF_TYPE_BODY(RecordingShopView)
public:
    std::vector<std::string> calls;
    std::set<std::int32_t> openable;
    platform::Event<> closed;

    void OpenShop() override { calls.push_back("shop"); }
    void CloseShop() override { calls.push_back("close"); }
    void OpenShop(std::int32_t lotId) override { calls.push_back("lot " + std::to_string(lotId)); }
    void OpenLotWithShop(std::int32_t lotId) override { calls.push_back("lot with shop " + std::to_string(lotId)); }
    void OpenLot(std::int32_t lotId) override { calls.push_back("lot view " + std::to_string(lotId)); }
    void OpenShop(const std::string& category) override { calls.push_back("category " + category); }
    void OpenShopAndSelectLot(std::int32_t lotId) override { calls.push_back("select " + std::to_string(lotId)); }
    void AddOnClose(CloseHandler handler) override { closed.Add(std::move(handler)); }
    void RemoveOnClose(const CloseHandler& handler) override { closed.Remove(handler); }
    bool CanOpenLot(std::int32_t lotId) override { return openable.count(lotId) != 0; }

    void Close() { closed.Invoke(); }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};
HF_TYPE(RecordingShopView, "Tests.Game.Shop.RecordingShopView", HF_BASES(platform::Object))

// A recording view bound to the game's shop controller while it lives.
class BoundShopView : public RecordingShopView {
public:
    BoundShopView() {
        if (game::ShopController* shop = game::ShopController::Instance()) shop->SetView(*this);
    }
    ~BoundShopView() override {
        if (game::ShopController* shop = game::ShopController::Instance()) shop->RemoveView(*this);
    }
};

}  // namespace shoptest
