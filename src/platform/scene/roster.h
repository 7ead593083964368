#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/ref.h"

namespace bauble {

// The enabled components of one kind, in the order in which they were enabled: how a part of the platform
// finds its own each frame. They join in OnEnable and leave in OnDisable.
template <class T>
class Roster {
public:
    static void Join(T* member) { members.push_back(member); }
    static void Leave(T* member) { std::erase(members, member); }
    static const std::vector<T*>& Members() { return members; }

    // For work that may call into the game, which can change the roster or throw.
    template <class Visit>
    static void ForEach(std::string_view where, Visit&& visit) {
        // Components are freed only at the end of the frame, so the pointers hold.
        const std::vector<T*> snapshot = members;
        for (T* member : snapshot) {
            if (member->IsActiveAndEnabled()) Faults::Guard(where, [&] { visit(*member); });
        }
    }

private:
    static inline std::vector<T*> members;
};

}  // namespace bauble
