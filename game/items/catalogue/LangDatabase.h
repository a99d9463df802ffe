#pragma once
// The inventory layer's message texts. Every text is a localisation key: read,
// it gives the key's translation, or the key itself when there is none. A
// notice shown goes to the bound ItemWorld's notice display with its parameters,
// its title, duration and colour. The shipped texts are the data asset
// content/resources/InventoryMessages.asset.json (see Apply).

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/math/Color.h"
#include <nlohmann/json_fwd.hpp>

namespace game {

enum class NoticeDuration { Short = 2, Medium = 4, Long = 6, ExtraLong = 8 };

class InventoryMessage {
public:
    InventoryMessage() = default;
    InventoryMessage(std::string titleKey, std::string messageKey)
        : titleKey_(std::move(titleKey)), messageKey_(std::move(messageKey)) {}
    virtual ~InventoryMessage() = default;

    std::string title() const;
    std::string message() const;
    const std::string& titleKey() const { return titleKey_; }
    const std::string& messageKey() const { return messageKey_; }
    // The parameters of the last showing that had any.
    const std::vector<std::string>& lastParameters() const { return parameters_; }

    virtual void Show(std::vector<std::string> parameters);

    void SetKeys(std::string titleKey, std::string messageKey) {
        titleKey_ = std::move(titleKey);
        messageKey_ = std::move(messageKey);
    }
    void SetParameters(std::vector<std::string> parameters) { parameters_ = std::move(parameters); }

private:
    std::string titleKey_;
    std::string messageKey_;
    std::vector<std::string> parameters_;
};

class InventoryNoticeMessage : public InventoryMessage {
public:
    InventoryNoticeMessage() = default;
    explicit InventoryNoticeMessage(std::string messageKey, NoticeDuration noticeDuration = NoticeDuration::Medium,
                                    platform::Color noticeColor = {1, 1, 1, 1})
        : InventoryMessage("", std::move(messageKey)), duration(noticeDuration), color(noticeColor) {}
    // A notice with a title, stamped with the given Unix milliseconds.
    InventoryNoticeMessage(std::string titleKey, std::string messageKey, NoticeDuration noticeDuration,
                           platform::Color noticeColor, std::int64_t timeMs, std::vector<std::string> parameters)
        : InventoryMessage(std::move(titleKey), std::move(messageKey)), duration(noticeDuration), color(noticeColor),
          time(timeMs) {
        SetParameters(std::move(parameters));
    }

    NoticeDuration duration = NoticeDuration::Medium;
    platform::Color color{1, 1, 1, 1};
    std::optional<std::chrono::steady_clock::time_point> lastShowTime;
    // When it was last shown, in Unix milliseconds of the time service (0 before it runs).
    std::int64_t time = 0;

    // Stores the parameters, stamps the time and hands the notice to the display.
    void Show(std::vector<std::string> parameters) override;
};

// The entries in the order the asset lists them.
struct LangDatabase {
    static constexpr platform::Color kAlertColor{0.98039216f, 0.5294118f, 0.42352942f, 1.0f};

    InventoryNoticeMessage itemCannotBeDropped{"Inventory_Popup/ItemCannotBeDropped_Label"};
    InventoryNoticeMessage itemCannotBeStored{"Inventory_Popup/ItemCannotBeStored_Label"};
    InventoryNoticeMessage itemCannotBeUsed{"Inventory_Popup/ItemCannotBeUsed_Label"};
    InventoryNoticeMessage itemCannotBeUsedRequired{"Inventory_Popup/ItemCannotBeUsedRequired_Label"};
    InventoryNoticeMessage itemCannotBeSold{"Inventory_Popup/ItemCannotBeSold_Label"};
    InventoryNoticeMessage itemTooFarAwayToPickUp{"Inventory_Popup/ItemFarAwayPickUp_Label"};
    InventoryNoticeMessage itemCooldown{"Inventory_Popup/ItemCooldownMoreSeconds_Label"};
    InventoryNoticeMessage itemStatTooLow{"Inventory_Popup/ItemCannotBeUsedLow_Label"};
    InventoryNoticeMessage itemStatOutOfRange{"Inventory_Popup/ItemCannotBeUsedHighLow_Label"};
    InventoryNoticeMessage typeNotAllowed{"Inventory_Popup/NotAllowType_Label"};
    InventoryNoticeMessage collectionFull{"Inventory_Popup/IsFull_Label"};
    InventoryNoticeMessage itemTooHeavy{"Inventory_Popup/HeavyPickUp_Label"};
    InventoryNoticeMessage cannotUseMissing{"Inventory_Popup/CannotBeUsedMiss_Label"};
    InventoryNoticeMessage cannotUseOutOfRange{"Inventory_Popup/CannotBeUsedHighLow_Label"};
    InventoryNoticeMessage notEnoughGold{"Inventory_Popup/NotEnoughGold_Label"};
    // The crafting window's notices; their texts come from the asset.
    InventoryNoticeMessage craftSucceeded{""};
    InventoryNoticeMessage craftFailed{""};
    InventoryNoticeMessage craftCanceled{""};
    InventoryNoticeMessage missingItemsToCraft{"Inventory_Popup/HaveNotItemsToCraft_Label", NoticeDuration::Long, kAlertColor};
    InventoryNoticeMessage itemCannotBeCrafted{"Inventory_Popup/ItemCannotBeCrafted_Label"};
    InventoryMessage levelNeeded{"Blueprints_Popup/LevelNeeded_Label", "Blueprints_Popup/LevelNeeded_Label"};
    InventoryMessage deleteConfirmation{"DeleteItem_Popup/Confirmation_Label", "DeleteItem_Popup/Question_Label"};
    InventoryMessage separate{"SeparateItem_Popup/Separate_Desc_Label", "SeparateItem_Popup/Question_Label"};
    InventoryMessage infiniteEnergy{"UI_In_Game/Infinite_Energy_Desc", "UI_In_Game/Infinite_Energy_Desc"};
    InventoryMessage buyFor{"Offers_New/BuyFor_Button", "Offers_New/BuyFor_Button"};
    InventoryNoticeMessage pointsAlert{"Blueprints_Popup/Points_Alert", NoticeDuration::Short, kAlertColor};

    // The 26 entries by their asset names, in the asset's order.
    std::vector<std::pair<const char*, InventoryMessage*>> Entries();
    std::vector<std::pair<const char*, const InventoryMessage*>> Entries() const;

    // Every title and message key of the entries above, in order (empty keys
    // left out): what the localisation table must hold.
    std::vector<std::string> Keys() const;

    // Takes the entries the asset's fields name: {"<entry>": {"title", "message",
    // "duration" (seconds 2, 4, 6 or 8), "color" {"r","g","b","a"}}}; an entry or
    // member it leaves out keeps its value. Returns the names it did not know.
    std::vector<std::string> Apply(const nlohmann::json& fields);
};

}  // namespace game
