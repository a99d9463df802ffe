#include "game/crafting/BlueprintModel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "game/crafting/CraftingCategoryEntity.h"
#include "platform/assets/Sprite.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// A decimal integer with surrounding white space and a sign allowed.
bool ParseId(std::string_view text, std::int32_t& value) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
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

void BlueprintModel::BuildEntities() {
    blueprints_.clear();
    for (CraftingBlueprintConfig& row : blueprintRows_) {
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
