#pragma once
// The live instances of one component type. A type joins by deriving from
// InstanceRegistry<T>::Member: its constructors and destructor keep the list,
// so per-frame look-ups of a few components (canvases, raycasters) read it
// instead of walking every component of every object. Like the rest of the
// scene, it is used from the engine's thread only.

#include <algorithm>
#include <vector>

namespace platform {

template <class T>
class InstanceRegistry {
public:
    class Member {
    protected:
        Member() { Items().push_back(this); }
        Member(const Member&) { Items().push_back(this); }
        Member& operator=(const Member&) { return *this; }
        ~Member() { std::erase(Items(), this); }
    };

    // Calls `visit` with every instance that exists, in creation order; a
    // visit must not make or destroy instances of T.
    template <class F>
    static void ForEach(F&& visit) {
        for (Member* item : Items()) visit(*static_cast<T*>(item));
    }

    static std::size_t Count() { return Items().size(); }

private:
    static std::vector<Member*>& Items() {
        static std::vector<Member*> items;
        return items;
    }
};

}  // namespace platform
