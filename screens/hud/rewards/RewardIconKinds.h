#pragma once
// The keys of the reward icon catalogue and its entry records: a kind and its
// picture. Named entries are keyed by their picture's asset name.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/progression/quests/QuestData.h"
#include "platform/assets/Sprite.h"

namespace game::hud {

// A quest's mentor is the quests' own MentorType.
using Mentor = MentorType;
enum class QuestGoalColour : std::int32_t { Undefined = 0, Yellow = 1, Red = 2, Blue = 3, Green = 4 };
enum class SelectionState : std::int32_t { Selected = 0, Unselected = 1 };

template <class TKind, class TItem>
class IKindItem {
public:
    virtual ~IKindItem() = default;
    virtual TKind Kind() const = 0;
    virtual TItem Item() const = 0;
};

template <class TKind, class TItem>
class KindItemPair : public IKindItem<TKind, TItem> {
public:
    KindItemPair() = default;
    KindItemPair(TKind kind, TItem item) : kind_(kind), item_(item) {}
    TKind Kind() const override { return kind_; }
    TItem Item() const override { return item_; }

private:
    TKind kind_{};
    TItem item_{};
};

using MentorIconEntry = KindItemPair<Mentor, const platform::Sprite*>;
using SelectionIconEntry = KindItemPair<SelectionState, const platform::Sprite*>;
using GoalIconEntry = KindItemPair<QuestGoalColour, const platform::Sprite*>;

class NamedIconEntry : public IKindItem<std::string, const platform::Sprite*> {
public:
    NamedIconEntry() = default;
    explicit NamedIconEntry(const platform::Sprite* picture) : picture_(picture) {}
    std::string Kind() const override { return picture_ ? picture_->Name() : std::string(); }
    const platform::Sprite* Item() const override { return picture_; }

private:
    const platform::Sprite* picture_ = nullptr;
};

// Names as the asset file writes them; nullopt for an unknown name.
std::optional<Mentor> MentorByName(std::string_view name);
std::optional<QuestGoalColour> GoalColourByName(std::string_view name);
std::optional<SelectionState> SelectionByName(std::string_view name);
std::string KindName(Mentor kind);
std::string KindName(QuestGoalColour kind);
std::string KindName(SelectionState kind);
inline const std::string& KindName(const std::string& kind) { return kind; }

}  // namespace game::hud
