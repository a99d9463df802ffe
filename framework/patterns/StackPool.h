#pragma once
// Object pools. A StackPool fills itself at construction with `capacity` new
// objects; Get pops the most recently released one, or makes a new one when the
// stack is empty (it never refuses); Release runs the before-release action and
// pushes. There is no upper bound and no check against releasing an object twice
// or one the pool did not make. Get and Release do not allocate while idle
// objects remain. Main thread only.

#include <functional>
#include <utility>
#include <vector>

namespace framework {

template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual T Get() = 0;
    virtual void Release(T item) = 0;
};

template <class T>
class StackPool : public IPool<T> {
public:
    StackPool(int capacity, std::function<T()> create, std::function<void(T&)> beforeRelease = {})
        : create_(std::move(create)), beforeRelease_(std::move(beforeRelease)) {
        const int count = capacity > 0 ? capacity : 0;
        // Room for every object handed out and back, so that Release does not grow it.
        idle_.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) idle_.push_back(create_());
    }

    T Get() override {
        if (idle_.empty()) return create_();
        T item = std::move(idle_.back());
        idle_.pop_back();
        return item;
    }

    void Release(T item) override {
        if (beforeRelease_) beforeRelease_(item);
        idle_.push_back(std::move(item));
    }

    std::size_t IdleCount() const { return idle_.size(); }

private:
    std::function<T()> create_;
    std::function<void(T&)> beforeRelease_;
    std::vector<T> idle_;
};

} // namespace framework
