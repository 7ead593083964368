// The showcase: the wraps that hold the jewel during the show, and the sparkle that greets it.
#include "content/kit/effects.h"
#include "content/kit/parts.h"
#include "content/stage/stage.h"
#include "steps/show/ring_show_step.h"

namespace bauble {
namespace {

using namespace kit;

// About the reach of a ring at the show's scale.
constexpr float SPARKLE_REACH = 0.05f;

Ref<Node> RingShowStepTemplate() {
    Ref<Node> root = Node::Create(RingShowStep::TEMPLATE_KEY);
    root->SetActive(false);
    Ref<RingShowStep> step = root->Add<RingShowStep>();
    // The wraps stand at the world's origin, so the jewel's poses and the sparkle's are the world's.
    step->ringWrap = AddNode(root, "RingWrap");
    step->necklaceWrap =
        AddNode(root, "NecklaceWrap", {{stage::SHOW_POSITION.x, stage::BENCH_TOP, stage::SHOW_POSITION.z}});
    step->ringCaptureSlot = AddNode(root, "RingCaptureSlot", {stage::SHOW_POSITION});
    step->finishRingParticle = AddSparkles(root, SPARKLE_REACH);
    AddSparkles(step->finishRingParticle->node, SPARKLE_REACH * 0.6f);
    return root;
}

const Registration content([] { Assets::AddTemplate(RingShowStep::TEMPLATE_KEY, RingShowStepTemplate); });

}  // namespace
}  // namespace bauble
