#include "core/utilities/non_repeat_random.h"

#include <numeric>
#include <utility>

#include "platform/base/random.h"

namespace bauble::KR::Core {

NonRepeatRandom::NonRepeatRandom(int count) : _count(count) {
    if (count <= 0) return;
    _ids.resize(static_cast<size_t>(count));
    std::iota(_ids.begin(), _ids.end(), 0);
    _lastIndex = count;
}

void NonRepeatRandom::Reset() {
    _backward = false;
    _firstIndex = 0;
    _lastIndex = _count;
}

// Each pass shrinks the window from one side and parks the drawn id just outside it; the next pass runs the
// other way, so the id drawn last sits outside the window of the first draw.
int NonRepeatRandom::RandomId() {
    if (_count <= 0) return -1;
    if (_count == 1) return _ids[0];
    const int a = Random::Range(_firstIndex, _lastIndex);
    const int result = _ids[a];
    if (!_backward) {
        _lastIndex -= 1;
        if (_lastIndex < 1) {
            _backward = true;
            _firstIndex = 1;
            _lastIndex = _count;
        } else {
            std::swap(_ids[a], _ids[_lastIndex]);
        }
    } else if (_firstIndex < _count - 1) {
        std::swap(_ids[a], _ids[_firstIndex]);
        _firstIndex += 1;
    } else {
        _backward = false;
        _firstIndex = 0;
        _lastIndex = _count - 1;
    }
    return result;
}

}  // namespace bauble::KR::Core
