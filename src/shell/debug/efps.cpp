/*
 * Measures the frame rate by counting frames over a stretch of time and writes it into a label
 * that it builds itself. Start makes the label and opens the first stretch; Update counts, and
 * closes a stretch once it has outlasted mUpdateTime.
 */
#include "shell/debug/efps.h"

#include "platform/base/time.h"
#include "platform/ui/canvas.h"

namespace bauble {
namespace {

constexpr int FONT_SIZE = 20;
constexpr Vec2 LABEL_CORNER{20, 20};
constexpr Vec2 LABEL_SIZE{200, 200};
constexpr int OVER_EVERYTHING = 1000;

}  // namespace

void EFPS::Start() {
    const Ref<Node> screen = Node::Create("FPS", node);
    screen->layer = Layer::UI;
    screen->Add<Canvas>()->sortingOrder = OVER_EVERYTHING;

    // Pixels from the top left of the screen.
    const Ref<UiRect> area = UiRect::Create("Label", screen);
    area->SetAnchor({0, 1});
    area->SetPivot({0, 1});
    area->SetSize(LABEL_SIZE);
    // The anchor is the top edge and y grows upwards, so the offset is negated to move the label
    // down.
    area->SetAnchoredPosition({LABEL_CORNER.x, -LABEL_CORNER.y});
    mStyle = area->node->Add<Text>();
    mStyle->fontSize = FONT_SIZE;
    mStyle->color = Color::Hex(0x00FF00);
    mStyle->alignment = TextAlign::TopLeft;

    Time::SetTargetFrameRate(TARGET_FRAME_RATE);
    mStartTimer = static_cast<float>(Time::UnscaledNow());
    mFrames = 0;
}

void EFPS::Update() {
    ++mFrames;
    const float now = static_cast<float>(Time::UnscaledNow());
    if (now > mStartTimer + mUpdateTime) {
        // Divides by the time that really passed, not by mUpdateTime: 30 frames in 0.6 seconds
        // give 50.
        mFPS = static_cast<float>(mFrames) / (now - mStartTimer);
        mFrames = 0;
        mStartTimer = now;
    }
    // Shows 0.00 until the first stretch has closed.
    if (mStyle) mStyle->text = fmt::format("FPS:{:.2f}", mFPS);
}

}  // namespace bauble
