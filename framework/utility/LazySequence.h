#pragma once
// A sequence that reads its source only while it is walked. Each walk (begin())
// asks the start function for a fresh step function and then calls it once per
// element until it answers nullopt, so a second walk sees the source as it is
// then. Whatever the start function captures must outlive the walks.

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace framework {

template <class T>
class LazySequence {
public:
    using Step = std::function<std::optional<T>()>;
    using Start = std::function<Step()>;

    explicit LazySequence(Start start) : start_(std::move(start)) {}

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        explicit iterator(Step step) : step_(std::make_shared<Step>(std::move(step))) { Advance(); }

        const T& operator*() const { return *current_; }
        const T* operator->() const { return &*current_; }
        iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        friend bool operator==(const iterator& a, const iterator& b) { return a.AtEnd() == b.AtEnd(); }

    private:
        bool AtEnd() const { return !current_.has_value(); }
        void Advance() { current_ = step_ ? (*step_)() : std::nullopt; }

        std::shared_ptr<Step> step_;
        std::optional<T> current_;
    };

    iterator begin() const { return iterator(start_()); }
    iterator end() const { return iterator(); }

    // Walks the sequence once into a list.
    std::vector<T> ToList() const {
        std::vector<T> out;
        for (const T& item : *this) out.push_back(item);
        return out;
    }

private:
    Start start_;
};

}  // namespace framework
