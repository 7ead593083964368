#pragma once

#include <vector>

namespace bauble::KR::Core {

// Draws ids 0 .. count - 1 without repeats. The first `count` draws, and those after a Reset, are a shuffle
// of them all; every later run of count - 1 is a shuffle of all but the id drawn just before it. So with two
// or more ids, none comes twice in a row.
class NonRepeatRandom {
public:
    explicit NonRepeatRandom(int count);

    // Starts a full pass; the ids keep their order.
    void Reset();
    int Count() const { return _count; }
    // -1 when there are no ids.
    int RandomId();

private:
    std::vector<int> _ids;
    int _count;
    // The window of ids to draw from: the first included, the last not.
    int _firstIndex = 0;
    int _lastIndex = 0;
    bool _backward = false;
};

}  // namespace bauble::KR::Core
