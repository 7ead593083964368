/*
 * Coroutines that suspend on one kind of wait and then call the action through Run.
 */
#include "core/utilities/wait_util.h"

namespace bauble::KR::Core::WaitUtil {
namespace {

// An empty std::function throws when called, so the default action `{}` is skipped here.
void Run(const Action& action) {
    if (action) action();
}

}  // namespace

Routine WaitForTime(float time, Action action) {
    co_await WaitSeconds(time);
    Run(action);
}

Routine WaitForRealTime(float time, Action action) {
    co_await WaitUnscaledSeconds(time);
    Run(action);
}

Routine WaitForFrame(int frameCount, Action action) {
    for (int i = 0; i < frameCount; ++i) co_await WaitEndOfFrame();
    Run(action);
}

Routine WaitWhile(Predicate predicate, Action action) {
    // The reference stays valid across the wait because the parameter lives in the coroutine's own
    // frame. The `bauble::` prefix is needed, as the plain name would find this namespace's
    // WaitUntil.
    co_await bauble::WaitUntil([&predicate] { return !predicate(); });
    Run(action);
}

Routine WaitUntil(Predicate predicate, Action action) {
    co_await bauble::WaitUntil(predicate);
    Run(action);
}

Routine WaitForYield(Routine enumerator, Action action) {
    co_await enumerator;
    Run(action);
}

Routine WaitForYield(Wait yieldInst, Action action) {
    co_await yieldInst;
    Run(action);
}

}  // namespace bauble::KR::Core::WaitUtil
