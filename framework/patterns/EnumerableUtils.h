#pragma once
// Sequence helpers. Zip is lazy: it yields selector(a, b) for the elements at
// equal positions and ends with the shorter input; each new traversal (begin())
// starts over. A named input is referred to and must outlive the view; a
// temporary is moved into the view, so `for (auto x : Zip(MakeList(), ...))` is
// safe. Iterators refer to the view and must not outlive it.

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

namespace framework::EnumerableUtils {

namespace detail {

// Holds a Zip input: a pointer to a named one (T an lvalue reference), the value
// of a temporary (T a plain type).
template <class T>
class ZipInput {
public:
    using Range = std::remove_cvref_t<T>;

    explicit ZipInput(T&& input) : held_(Hold(std::forward<T>(input))) {}
    const Range& Get() const {
        if constexpr (kNamed)
            return *held_;
        else
            return held_;
    }

private:
    static constexpr bool kNamed = std::is_lvalue_reference_v<T>;
    using Held = std::conditional_t<kNamed, const Range*, Range>;
    static Held Hold(T&& input) {
        if constexpr (kNamed)
            return &input;
        else
            return Range(std::move(input));
    }

    Held held_;
};

} // namespace detail

template <class First, class Second, class Selector>
class ZipView {
    using FirstRange = std::remove_cvref_t<First>;
    using SecondRange = std::remove_cvref_t<Second>;

public:
    ZipView(First&& first, Second&& second, Selector selector)
        : first_(std::forward<First>(first)), second_(std::forward<Second>(second)), selector_(std::move(selector)) {}

    class iterator {
    public:
        using FirstIt = decltype(std::begin(std::declval<const FirstRange&>()));
        using SecondIt = decltype(std::begin(std::declval<const SecondRange&>()));
        using iterator_category = std::input_iterator_tag;
        using value_type = std::decay_t<std::invoke_result_t<const Selector&, decltype(*std::declval<FirstIt>()),
                                                             decltype(*std::declval<SecondIt>())>>;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = value_type;

        iterator() = default;
        iterator(FirstIt a, FirstIt aEnd, SecondIt b, SecondIt bEnd, const Selector* selector)
            : a_(a), aEnd_(aEnd), b_(b), bEnd_(bEnd), selector_(selector) {}

        auto operator*() const { return (*selector_)(*a_, *b_); }
        iterator& operator++() {
            ++a_;
            ++b_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool AtEnd() const { return a_ == aEnd_ || b_ == bEnd_; }
        friend bool operator==(const iterator& x, const iterator& y) {
            if (x.AtEnd() || y.AtEnd()) return x.AtEnd() == y.AtEnd();
            return x.a_ == y.a_;
        }

    private:
        FirstIt a_{}, aEnd_{};
        SecondIt b_{}, bEnd_{};
        const Selector* selector_ = nullptr;
    };

    iterator begin() const {
        const FirstRange& a = first_.Get();
        const SecondRange& b = second_.Get();
        return iterator(std::begin(a), std::end(a), std::begin(b), std::end(b), &selector_);
    }
    iterator end() const {
        const FirstRange& a = first_.Get();
        const SecondRange& b = second_.Get();
        return iterator(std::end(a), std::end(a), std::end(b), std::end(b), &selector_);
    }

private:
    detail::ZipInput<First> first_;
    detail::ZipInput<Second> second_;
    Selector selector_;
};

template <class First, class Second, class Selector>
ZipView<First, Second, Selector> Zip(First&& first, Second&& second, Selector selector) {
    return ZipView<First, Second, Selector>(std::forward<First>(first), std::forward<Second>(second),
                                            std::move(selector));
}

} // namespace framework::EnumerableUtils
