#pragma once
// A list of named settings items (placements, per-platform settings), owned by
// the list, found by name. The items keep their addresses for the list's
// lifetime, so services may key their own tables on them. Every begin() starts
// a fresh walk, so a list can be enumerated any number of times.

#include <memory>
#include <string_view>
#include <vector>

namespace services {

template <class T>
class NamedAssetList {
public:
    T& Add(std::unique_ptr<T> item) {
        items_.push_back(std::move(item));
        return *items_.back();
    }
    template <class... A>
    T& Emplace(A&&... args) {
        return Add(std::make_unique<T>(std::forward<A>(args)...));
    }

    // The first item whose name equals `name` exactly, else null.
    const T* TryFind(std::string_view name) const {
        for (const auto& item : items_)
            if (item->Name == name) return item.get();
        return nullptr;
    }

    // TryFind under the name the settings code uses: the earlier of two items
    // with one name answers.
    const T* TryGet(std::string_view name) const { return TryFind(name); }

    std::size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    const T& operator[](std::size_t index) const { return *items_[index]; }

    class Iterator {
    public:
        using Inner = typename std::vector<std::unique_ptr<T>>::const_iterator;
        explicit Iterator(Inner it) : it_(it) {}
        const T& operator*() const { return **it_; }
        const T* operator->() const { return it_->get(); }
        Iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        Inner it_;
    };
    Iterator begin() const { return Iterator(items_.begin()); }
    Iterator end() const { return Iterator(items_.end()); }

private:
    std::vector<std::unique_ptr<T>> items_;
};

} // namespace services
