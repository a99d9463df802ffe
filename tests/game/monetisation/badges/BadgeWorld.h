/*
 * Builds the badge counts and the shop tabs as two separate game objects on top of the core test
 * world, so a test can run the counts alone or both together. Each start method assembles its
 * components on an inactive object, activates it, hands over the saved record and runs one step,
 * after which the controllers can be used. Counts are read through the badge controller, so
 * StartBadges has to come before Value. Badge changes are collected in a list that tests compare
 * or clear.
 */
#pragma once
// A badge object (the counts and their controller) and, when asked, the shop
// tab badges over a purchase controller with a table of lots per category.

#include <string>
#include <utility>
#include <vector>

#include "game/core/GameControllersHost.h"
#include "game/monetisation/badges/NotificationController.h"
#include "game/monetisation/badges/NotificationModel.h"
#include "game/monetisation/badges/ShopNotificationController.h"
#include "game/monetisation/badges/ShopNotificationModel.h"
#include "game/monetisation/promo/PromoModel.h"
#include "game/monetisation/promo/PromotionController.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/PurchaseLotsModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/GameWorld.h"

namespace badgetest {

using game::NotificationType;

class BadgeWorld : public gametest::CoreWorld {
protected:
    // The counts start from the saved record given.
    void StartBadges(game::NotificationData saved = {}) {
        auto& go = platform::GameObject::Create("Badges");
        // Kept inactive until the set is complete, so no component comes to life before the others
        // it works with are there.
        go.SetActive(false);
        model = &go.AddComponent<game::NotificationModel>();
        go.AddComponent<game::GameControllersHost>();
        badges = &go.AddComponent<game::NotificationController>();
        go.SetActive(true);
        model->InjectData(std::move(saved));
        // Drops what an earlier start in the same test left behind.
        heard.clear();
        // Connected before the first step, so the announcements of the starting counts are heard
        // too.
        changed = badges->ConnectBadgeChanged([this](NotificationType type, std::int32_t value) {
            heard.emplace_back(type, value);
        });
        Step();
    }

    // A shop with `counts[i].second` lots in category `counts[i].first`, and its tab badges.
    void StartShopTabs(const std::vector<std::pair<std::string, int>>& counts, game::ShopNotificationData saved = {}) {
        auto& go = platform::GameObject::Create("Shop");
        go.SetActive(false);
        lots = &go.AddComponent<game::PurchaseLotsModel>();
        tabModel = &go.AddComponent<game::ShopNotificationModel>();
        go.AddComponent<game::PromoModel>();
        go.AddComponent<game::GameControllersHost>();
        go.AddComponent<game::PromotionController>();
        purchases = &go.AddComponent<game::PurchaseController>();
        tabs = &go.AddComponent<game::ShopNotificationController>();
        std::vector<game::LotConfig> rows;
        std::vector<game::CategoryConfig> categories;
        for (const auto& [category, count] : counts) {
            // The size is read before the row is added, so categories are numbered from 0 in the
            // order given.
            categories.push_back({category, static_cast<std::int32_t>(categories.size())});
            for (int i = 0; i < count; ++i) {
                game::LotConfig row;
                // Ids run on across categories: with 5 Best and 2 Coins lots, Best gets 1 to 5 and
                // Coins 6 and 7.
                row.LotId = static_cast<std::int32_t>(rows.size()) + 1;
                row.Category = category;
                row.Currency = game::CurrencyType::Free;
                row.PurchaseLimit = -1;
                rows.push_back(row);
            }
        }
        // The tables go in before activation, so the controllers find the lots when they start;
        // the saved tab record follows after it.
        lots->InjectBalance(std::vector<game::PurchaseOptionConfig>{});
        lots->InjectBalance(std::move(rows));
        lots->InjectBalance(std::move(categories));
        go.SetActive(true);
        tabModel->InjectData(std::move(saved));
        Step();
    }

    std::int32_t Value(NotificationType type) const { return badges->GetValue(type); }

    // These pointers do not own their components. They dangle once a test destroys the object,
    // until the next start sets them again.
    game::NotificationModel* model = nullptr;
    game::NotificationController* badges = nullptr;
    game::PurchaseLotsModel* lots = nullptr;
    game::ShopNotificationModel* tabModel = nullptr;
    game::PurchaseController* purchases = nullptr;
    game::ShopNotificationController* tabs = nullptr;
    std::vector<std::pair<NotificationType, std::int32_t>> heard;
    platform::Connection changed;
};

} // namespace badgetest
