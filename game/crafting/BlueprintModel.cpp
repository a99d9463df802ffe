#include "game/crafting/BlueprintModel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "game/crafting/CraftingCategoryEntity.h"
#include "platform/assets/Sprite.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

constexpr const char* kBlueprintTable = "game.CraftingBlueprintConfig";

// A decimal integer with surrounding white space and a sign allowed.
bool ParseId(std::string_view text, std::int32_t& value) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// The categories whose pieces building mode places (as the inventory lists them),
// and the repairs of a location's broken objects: both are paid for, not timed,
// so their rows may leave the time at 0.
bool IsUntimedCategory(const std::string& categoryId) {
    return categoryId == "Building" || categoryId == "Furniture" || categoryId == "Mechanism" || categoryId == "Repair";
}

} // namespace

std::string CraftingCategoryEntity::NameLocalize() const {
    return platform::LocalizationManager::GetTranslation(config_->KeyLocalize);
}

void BlueprintModel::InjectBalance(std::vector<CraftingCategoryConfig> collection) { categoryRows_ = std::move(collection); }
void BlueprintModel::InjectBalance(std::vector<CraftingBlueprintConfig> collection) { blueprintRows_ = std::move(collection); }
void BlueprintModel::InjectBalance(std::vector<CraftingBlueprintRequiredItemsConfig> collection) {
    requiredRows_ = std::move(collection);
}
void BlueprintModel::InjectBalance(std::vector<CraftingBlueprintResultItemsConfig> collection) {
    resultRows_ = std::move(collection);
}

void BlueprintModel::Initialize() {
    framework::Model::Initialize();
    BuildEntities();
    BuildCategories();
}

std::string BlueprintModel::TimeProblem(const CraftingBlueprintConfig& row, bool timed) {
    const float time = row.CraftingTimeDuration;
    // With a round of 0 or less the workbench's catch-up produces every round at once while
    // ingredients and room last; a NaN round never ends, an endless one never finishes.
    if (!std::isfinite(time)) return "is not a number of seconds";
    if (time < 0.0f) {
        std::ostringstream text;
        text << "is negative: " << time;
        return text.str();
    }
    if (timed && time == 0.0f) return "must be above 0 for a blueprint crafted over time";
    return {};
}

std::set<std::int32_t> BlueprintModel::TimedBlueprintIds() const {
    std::set<std::int32_t> timed;
    for (const CraftingCategoryConfig& category : categoryRows_) {
        if (IsUntimedCategory(category.CategoryId)) continue;
        const std::string_view list = category.ListBlueprints;
        std::size_t start = 0;
        while (start <= list.size()) {
            const std::size_t end = std::min(list.find(';', start), list.size());
            std::int32_t id = 0;
            if (ParseId(list.substr(start, end - start), id)) timed.insert(id);
            start = end + 1;
        }
    }
    return timed;
}

void BlueprintModel::BuildEntities() {
    blueprints_.clear();
    const std::set<std::int32_t> timed = TimedBlueprintIds();
    for (std::size_t index = 0; index < blueprintRows_.size(); ++index) {
        CraftingBlueprintConfig& row = blueprintRows_[index];
        if (const std::string problem = TimeProblem(row, timed.count(row.BlueprintId) > 0); !problem.empty()) {
            platform::Log::Error(std::string(kBlueprintTable) + " row " + std::to_string(index) + " (blueprint " +
                                 std::to_string(row.BlueprintId) + "), field CraftingTimeDuration " + problem +
                                 "; the blueprint is left out");
            continue;
        }
        auto entity = std::make_unique<BlueprintEntity>(row);
        // Amounts are taken as they stand: a negative count becomes a large unsigned one.
        for (const auto& required : requiredRows_)
            if (required.BlueprintId == row.BlueprintId)
                entity->RequiredItems.Items.emplace_back(static_cast<std::uint32_t>(required.ItemId),
                                                         static_cast<std::uint32_t>(required.Count));
        for (const auto& result : resultRows_)
            if (result.BlueprintId == row.BlueprintId)
                entity->ResultItems.Items.emplace_back(static_cast<std::uint32_t>(result.ItemId),
                                                       static_cast<std::uint32_t>(result.Count));
        blueprints_.push_back(std::move(entity));
    }
}

void BlueprintModel::BuildCategories() {
    categories_.clear();
    categoryViews_.clear();
    for (const CraftingCategoryConfig& row : categoryRows_) {
        auto entity = std::make_unique<CraftingCategoryEntity>(row);
        if (!row.CategoryIconName.empty()) {
            const platform::Sprite* icon = nullptr;
            for (const platform::Sprite* sprite : assets_.CategoryIcons) {
                if (!sprite || sprite->Name() != row.CategoryIconName) continue;
                // Two icons of one name are bad asset data: the build fails and is logged as such.
                if (icon)
                    throw platform::InvalidOperationError("Sequence contains more than one matching element: icon " +
                                                          row.CategoryIconName);
                icon = sprite;
            }
            entity->SetIcon(icon);
        }
        entity->SetBlueprints(ParseBlueprintList(row.ListBlueprints));
        entity->SetUpgradeBlueprints(ParseBlueprintList(row.ListUpgradeBlueprints));
        entity->SetSounds(assets_.DefaultSounds);
        categoryViews_.push_back(entity.get());
        categories_.push_back(std::move(entity));
    }
}

BlueprintListEntity BlueprintModel::ParseBlueprintList(std::string_view listBlueprints) const {
    BlueprintListEntity list;
    std::size_t start = 0;
    while (start <= listBlueprints.size()) {
        const std::size_t end = std::min(listBlueprints.find(';', start), listBlueprints.size());
        const std::string_view part = listBlueprints.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        std::int32_t id = 0;
        if (!ParseId(part, id)) {
            platform::Log::Exception(platform::FormatError("Incorrect blueprint id string " + std::string(part)));
            continue;
        }
        const BlueprintEntity* found = nullptr;
        for (const auto& entity : blueprints_)
            if (entity->BlueprintId == id) {
                found = entity.get();
                break;
            }
        if (found)
            list.Entities.push_back(found);
        else
            platform::Log::Error("blueprintEntity void  " + std::to_string(id));
    }
    return list;
}

const ICraftingCategory* BlueprintModel::GetCategory(std::string_view categoryId) const {
    const ICraftingCategory* found = nullptr;
    for (const auto& entity : categories_) {
        if (entity->CategoryId() != categoryId) continue;
        if (found) {
            platform::Log::Error("categoryId " + std::string(categoryId));
            platform::Log::Exception(
                platform::InvalidOperationError("Sequence contains more than one matching element"));
            return nullptr;
        }
        found = entity.get();
    }
    if (!found)
        platform::Log::Exception(
            platform::KeyNotFoundError("No crafting category entity found for id " + std::string(categoryId)));
    return found;
}

const BlueprintEntity* BlueprintModel::GetBlueprint(std::int32_t blueprintId) const {
    const BlueprintEntity* found = nullptr;
    for (const auto& entity : blueprints_) {
        if (entity->BlueprintId != blueprintId) continue;
        if (found) {
            platform::Log::Exception(platform::InvalidOperationError("Multiple entity founded " + std::to_string(blueprintId)));
            return nullptr;
        }
        found = entity.get();
    }
    return found;
}

} // namespace game
