#pragma once
// Keyed configuration: tables of rows by identifier, and the loaders through
// which the game core's state managers reach them.

#include <concepts>
#include <map>
#include <vector>

namespace framework {

// A row that names its own key. Records satisfy it with a member `Id`; other
// types implement GetId.
template <class TKey>
class IIdentified {
public:
    virtual ~IIdentified() = default;
    virtual TKey GetId() const = 0;
};

template <class TEntity, class TKey>
concept IdentifiedBy = requires(const TEntity& row) {
    { row.Id } -> std::convertible_to<TKey>;
} || std::derived_from<TEntity, IIdentified<TKey>>;

template <class TKey, class TEntity>
requires IdentifiedBy<TEntity, TKey>
TKey IdOf(const TEntity& row) {
    if constexpr (std::derived_from<TEntity, IIdentified<TKey>>)
        return row.GetId();
    else
        return static_cast<TKey>(row.Id);
}

template <class TKey, class TEntity>
class IConfigData {
public:
    virtual ~IConfigData() = default;
    virtual const std::map<TKey, TEntity>& Entities() const = 0;
    // The keys in the order their rows came (a replaced row keeps its place);
    // a source that keeps no order gives them ascending.
    virtual std::vector<TKey> KeysInTableOrder() const {
        std::vector<TKey> keys;
        keys.reserve(Entities().size());
        for (const auto& entry : Entities()) keys.push_back(entry.first);
        return keys;
    }
};

// A loader of one kind of configuration.
template <class TKey, class TEntity>
class IConfigLoader {
public:
    virtual ~IConfigLoader() = default;
    virtual const IConfigData<TKey, TEntity>& GetData() = 0;
};

// The object that hands out typed loaders: itself, when it implements the kind.
class IDataLoaderProvider {
public:
    virtual ~IDataLoaderProvider() = default;

    template <class TLoader>
    bool TryGetDataLoader(TLoader*& loader) {
        loader = dynamic_cast<TLoader*>(this);
        return loader != nullptr;
    }
};

} // namespace framework
