/*
 * Puts the typed name on the ring, then uncovers its engraved copy through a mask whose fill grows
 * while a finger is held. StartStep runs the stages in order: it checks the mesh, hangs the
 * lettering, waits for Done, then calls engrave once a frame until the fill reaches its end, and
 * complete tidies up. The mask's fill amount is the one measure of progress, and both the tool's
 * place on its spline and the slider are set from it. Update follows the hold that engrave reads.
 */
#include "steps/signature/signature_step.h"

#include "platform/base/time.h"
#include "platform/input/haptics.h"
#include "platform/input/input.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/mask.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/ui_manager.h"
#include "steps/framework/objectives.h"

namespace bauble {
namespace {

constexpr char ENGRAVE_SOUND[] = "Engrave-02";

}  // namespace

// The range widens from the middle by 0.1 a side for each two characters, and an odd one adds
// nothing. Five characters give half = 2 and 0.2 to 0.8; eight or more give the whole 0 to 1; none
// or one gives 0.4 to 0.6.
SignatureStep::FillRange SignatureStep::FillRangeOf(int characters) {
    const int half = std::max(characters, 0) / 2;
    return {std::clamp(0.4f - 0.1f * half, 0.f, 0.4f), std::clamp(0.6f + 0.1f * half, 0.6f, 1.f)};
}

void SignatureStep::OnDestroy() {
    // The lettering hangs under the ring's mesh and not under this step, so it is destroyed by
    // hand.
    if (signatureGo) signatureGo->Destroy();
}

Routine SignatureStep::StartStep() {
    const Ref<Node> ring = target;
    const Ref<MeshRenderer> renderer = ring->GetInChildren<MeshRenderer>(Search::All);
    // A ring without a mesh, or too shallow for lettering, ends the step here, before the
    // hand-over and before a window is loaded.
    if (!renderer || !renderer->mesh || renderer->mesh->GetBounds().Size().z < min) co_return;
    OnTargetChanged(ring, HAND_OVER_SECONDS);

    const Ref<Node> asset = Assets::LoadTemplate(SIGNATURE_GO);
    co_await NextFrame();
    const Ref<Node> lettering = Instantiate(asset, renderer->node);
    signatureGo = lettering;
    const Ref<BaseObjective> objective = ring->Get<BaseObjective>();
    const bool spoon = objective && objective->ObjectiveType() == ObjectiveType::Line;
    lettering->SetLocalPosition(spoon ? Vec3(renderer->mesh->GetBounds().Center().x, 0, 0)
                                      : LETTERING_POSITION);
    lettering->SetLocalEulerAngles(spoon ? SPOON_LETTERING_ANGLES : LETTERING_ANGLES);
    lettering->SetLocalScale(ONE);
    lettering->SetActive(true);

    mainWindow = UIManager::Instance()->GetMainWindow().As<MainWindow>();
    const Ref<SignatureWindow> window = mainWindow->LoadWindow<SignatureWindow>("UI_SignatureWindow");
    signatureWindow = window;
    Flag done;
    window->SetDoneButtonClickAction(done.Setter());
    window->SetTexts(lettering->Find("Canvas/normal")->Get<Text>(),
                     lettering->Find("Canvas/mask/sculptureText")->Get<Text>());
    mask = lettering->Find("Canvas/mask")->Get<Image>();
    follower = lettering->Find("SculptureRoot")->Get<SplineFollower>();
    tool = lettering->Find("SculptureRoot/sculpture")->Get<ParticleSystem>();
    wobble = tool->node->Get<SculptureMove>();
    co_await done;
    isDone = true;

    const FillRange range = FillRangeOf(window->inputField->Length());
    mask->fillAmount = range.start;
    window->ShowSlider(true);
    // The slider spans the same range as the fill, so fill amounts go to it unscaled. For 0.2 to
    // 0.8 at a speed of 0.5, the finger must be held 1.2 s in all.
    window->SetSliderScope(range.start, range.end);
    window->SetSlider(range.start);
    window->ShowTapTip(true, TAP_TIP, false);
    window->CloseInputField();
    follower->node->SetActive(true);
    // The tool stays off for a frame while its follower is put at the start, so it first shows
    // there.
    tool->node->SetActive(false);
    follower->SetPosition(mask->fillAmount);
    co_await NextFrame();

    tool->node->SetActive(true);
    // The comparison is sure to end the loop: engrave caps the fill at this very value.
    while (mask->fillAmount < range.end) {
        engrave(range.end);
        co_await NextFrame();
    }
    co_await complete();
}

void SignatureStep::engrave(float end) {
    follower->SetPosition(mask->fillAmount);
    if (hold.IsHeld()) {
        wobble->isPlay = true;
        // Never backwards, and no further than the end.
        mask->fillAmount = std::min(mask->fillAmount + sculptureSpeed * Time::Delta(), end);
        follower->SetPosition(mask->fillAmount);
        Haptics::Play(Haptic::Warning);
        signatureWindow->SetSlider(mask->fillAmount);
        signatureWindow->ShowTapTip(false, TAP_TIP, true);
        // The sound is started again only once it has run out, so a long hold doesn't start it
        // anew each frame.
        if (!SoundManager::Instance->IsPlayingSFX(ENGRAVE_SOUND))
            SoundManager::Instance->PlaySFX(ENGRAVE_SOUND, false);
    }
    if (Input::PointerReleased()) {
        wobble->isPlay = false;
        SoundManager::Instance->StopSFX(ENGRAVE_SOUND);
    }
}

// The fill can reach its end with the finger still down, when engrave has seen no release, so the
// sound and the wobble are stopped here too.
Routine SignatureStep::complete() {
    SoundManager::Instance->StopSFX(ENGRAVE_SOUND);
    wobble->isPlay = false;
    tool->Stop();
    const Ref<Node> toolRoot = follower->node;
    // The call captures the node alone and is bound to it, so it doesn't need the step to be
    // alive.
    Tween::DelayedCall(toolRoot, TOOL_OFF_DELAY, [toolRoot] { toolRoot->SetActive(false); });
    signatureWindow->Destroy();
    if (const Ref<Node> burst = signatureGo->Find("complete")) {
        if (const Ref<ParticleSystem> particles = burst->Get<ParticleSystem>()) particles->Play();
    }
    // The whole name shows from now on.
    const Ref<Node> maskNode = mask->node;
    // The node was taken first because the Mask beside the image is still to be reached through
    // it.
    mask->DestroyComponent();
    if (const Ref<Mask> clip = maskNode->Get<Mask>()) clip->SetEnabled(false);
    co_await WaitSeconds(END_WAIT);
}

}  // namespace bauble
