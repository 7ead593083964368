#include "bench.h"
#include "platform/scene/component.h"
#include "platform/tweens/tween.h"

namespace bauble {
namespace {

// 2,000 nodes, 200 routines that all resume and 200 tweens, undrawn. The target is 0.3 ms.
void CoreFrame(benchmark::State& state) {
    constexpr int TREES = 200;
    constexpr int NODES_PER_TREE = 10;
    for (int tree = 0; tree < TREES; ++tree) {
        const Ref<Node> root = Node::Create("Root");
        for (int i = 1; i < NODES_PER_TREE; ++i) Node::Create("Child", root);
        const Ref<Spinner> spinner = root->Add<Spinner>();
        spinner->StartRoutine(spinner->Spin());
        Tween::MoveLocal(root, UP, 1).SetEase(Ease::OutBack).PingPong();
    }
    MeasureFrames(state, Frame::Draw::No);
}
BENCHMARK(CoreFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace bauble
