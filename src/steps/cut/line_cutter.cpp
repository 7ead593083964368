/*
 * Moves the saw along a tween advanced by hand and decides from its height when the spoon is
 * through. Init has to come before the first press: it finds the curve's lowest value, on which
 * the height bands in onPass rest, and makes the tween. Presses and lifts set the tween's
 * direction, and Update advances it until onPassEnd brings it to rest. Progress and the cut itself
 * go out as events.
 */
#include "steps/cut/line_cutter.h"

#include <limits>

#include "platform/base/time.h"
#include "platform/input/haptics.h"
#include "platform/scene/assets.h"
#include "steps/cut/fire_shoot.h"

namespace bauble {
namespace {

constexpr float CURVE_STEP = 0.001f;
constexpr float RETURN_SPEED = 2;

}  // namespace

void LineCutter::Start() { cutParticle = node->GetInChildren<FireShootCtrl>(Search::All); }

void LineCutter::SetCutterModel(const std::string& modelKey) {
    const Ref<Node> original = Assets::LoadTemplate(modelKey);
    const Ref<Node> copy = Instantiate(original, node);
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalRotation(Quat());
    // The last model's loops end with it.
    if (sawSound) sawSound->HideToolSound();
    sawSound = node->GetOrAdd<ISawSound>();
    sawSound->InitSound(original->name, ISawSound::CutterType::LineCutter);
    sawSound->PlayToolIdleSound();
    if (lastCutter) lastCutter->Destroy();
    lastCutter = copy;
}

float LineCutter::getMinCurveValue(const Curve& curve, float step) {
    float lowest = std::numeric_limits<float>::max();
    const int samples = static_cast<int>(PASS_END / step);
    for (int i = 0; i < samples; ++i) lowest = std::min(lowest, curve.Evaluate(float(i) * step));
    return lowest;
}

void LineCutter::Init() {
    minMoveCurveValue = getMinCurveValue(moveCurve, CURVE_STEP);
    // onPass adds the curve's height to this place, so Init must be called while the saw stands at
    // its start.
    startPosition = node->Position();
    passTween.Cancel();
    passSign = 1;
    // Driven by hand from Update, so it stands still whenever the saw does.
    passTween = Tween::Value(node, 0, PASS_END, PASS_END, [this](float v) { onPass(v); })
                    .PingPong()
                    .OnPassEnd([this] { onPassEnd(); })
                    .Hold();
}

void LineCutter::BeginCutDown() {
    // passSign is plain 1 or -1, so a press runs at normal speed even after a fast return.
    passTween.SetDirection(passSign);
    needUpdateLT = true;
}

void LineCutter::EndCutDown() {
    if (isCutted) return;
    // Lifted at 1 in a forward pass, the saw gets direction -2 and is back at 0 after half a
    // second.
    passTween.SetDirection(-passSign * RETURN_SPEED);
}

void LineCutter::Update() {
    if (needUpdateLT) passTween.Advance(Time::Delta());
    if (isSawing) Haptics::Play(Haptic::MediumImpact);
}

void LineCutter::onPass(float value) {
    const Vec3 angles = node->LocalEulerAngles();
    node->SetLocalEulerAngles({angles.x, angles.y, rotationCurve.Evaluate(value)});
    const float height = moveCurve.Evaluate(value);
    node->SetPosition(startPosition + Vec3(0, height, 0));

    const float m = minMoveCurveValue;
    // For a lowest value of -0.1 the blade saws between -0.099 and -0.09 and is through below
    // -0.099. The direction plays no part, so progress also grows while the saw goes back through
    // the band. If the bottom comes first, CutOff is raised before the progress has reached 1.
    if (m + BOTTOM_BAND < height && height < m + CUTTING_BAND) {
        currectProcess += Time::Delta() * cutSpeed;
        cutProcess.Raise(currectProcess);
        onCutting();
        if (currectProcess >= 1) onCutOff();
    } else {
        onStopCut();
    }
    if (height < m + BOTTOM_BAND) onCutOff();
}

void LineCutter::onPassEnd() {
    // The tween has turned round: from its end the next pass runs backwards.
    passSign = passTween.Direction() < 0 ? -1.f : 1.f;
    if (isCutted) onCutFinished();
    needUpdateLT = false;
    onStopCut();
}

void LineCutter::onCutting() {
    // onPass calls this on each step in the band; the flag makes sparks and sound start once.
    if (isSawing) return;
    isSawing = true;
    if (cutParticle) cutParticle->Play();
    PlayCutteringSound();
}

void LineCutter::onStopCut() {
    if (!isSawing) return;
    isSawing = false;
    if (cutParticle) cutParticle->StopPlay();
    StopCutteringSound();
}

void LineCutter::onCutOff() {
    if (!isCutOffsetFired) {
        isCutOffsetFired = true;
        // Raised before isCutted is set, so a listener that asks IsCutted during this event still
        // gets false.
        cutEvent.Raise(LineCutterStatus::CutOff);
    }
    isCutted = true;
}

void LineCutter::PlayCutterIdleSound() {
    if (sawSound) sawSound->PlayToolIdleSound();
}

void LineCutter::PlayCutteringSound() {
    if (sawSound) sawSound->PlayToolWorkingSound();
}

void LineCutter::StopCutteringSound() {
    if (sawSound) sawSound->PlayToolEndSound();
}

void LineCutter::HideCuttingSound() {
    if (sawSound) sawSound->HideToolSound();
}

void LineCutter::OnDisable() {
    // Not done through onStopCut, which would play the end sound.
    HideCuttingSound();
    if (cutParticle) cutParticle->StopPlay();
    isSawing = false;
}

}  // namespace bauble
