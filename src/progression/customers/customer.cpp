/*
 * Plays one character's animations and walks her between places. The manager supplies the step
 * time, the shared animation data, her place in line and the way out. Walks are tweens that run on
 * by themselves, so a routine may end before its walk does.
 */
#include "progression/customers/customer.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/tweens/tween.h"
#include "progression/customers/customers_manager.h"

namespace bauble {
namespace {

constexpr const char* WAVE_STATE = "hi";
constexpr const char* IDLE_STATE = "Idle";
constexpr const char* WALK_STATE = "walk";

// Both in step times of the line.
constexpr float STEP_UP_TIME = 0.95f;
constexpr float WALK_OUT_TIME = 4;
constexpr float TURN_AWAY_SECONDS = 0.2f;
constexpr float LONGEST_REACTION_SECONDS = 2.8f;

float StepSeconds() { return CustomersManager::Instance()->m_cusomerMoveTime; }
Asset<CustomersGlobalData> GlobalData() { return CustomersManager::Instance()->GlobalData(); }

}  // namespace

void Customer::SetUpAnimator() {
    m_animator = node->GetOrAdd<Animator>();
    m_animator->applyRootMotion = true;
    m_animator->controller = GlobalData()->Controller;
}

void Customer::Start() {
    if (!m_animator) SetUpAnimator();
    if (isCurrent()) m_animator->Play(WAVE_STATE);
    PlayIdle();
}

void Customer::PlayIdle() {
    const CustomersGlobalData::BlendRange range = GlobalData()->IdleAnimBlendTree;
    // The upper bound is left out. With the range 0 to 4, the customer being served always gets 0
    // and the others get 0 to 3.
    const int blend = Random::Range(range.x, isCurrent() ? 1 : range.y);
    m_animator->SetFloat(IDLE_BLEND_PARAM_KEY, static_cast<float>(blend));
    m_animator->Play(IDLE_STATE);
}

void Customer::PlayEnter() {
    if (!m_animator) return;
    const float seconds = STEP_UP_TIME * StepSeconds();
    // At 0.95 of a step she arrives just before the manager's wait of one full step ends.
    walkTo(GetMoveToPosition(this), seconds, seconds);
}

void Customer::Retry() { m_animator->Play(WAVE_STATE); }

Routine Customer::PlayCurrentCustomerShow() {
    const Ref<Customer> self = this;
    co_await NextFrame();
    if (self) m_animator->Play(WAVE_STATE);
}

Routine Customer::PlaySkip() {
    walkTo(GetMoveOutPosition(), WALK_OUT_TIME * StepSeconds(), TURN_AWAY_SECONDS);
    // The walk lasts four steps but the wait only one, so the manager can move the line on while
    // she leaves. Nothing after the wait touches her, so no reference is held.
    co_await WaitSeconds(StepSeconds());
}

Routine Customer::PlayExit() {
    // The routine runs on the manager, which may outlive her.
    const Ref<Customer> self = this;
    const CustomersGlobalData::BlendRange range = GlobalData()->AcceptAnimBlendTree;
    const int blend = Random::Range(range.x, range.y);
    m_animator->SetFloat(ACCEPT_BLEND_PARAM_KEY, static_cast<float>(blend));
    m_animator->Play(CustomersManager::Instance()->GetShowAnimName());
    Log::Info("value:{}", blend);
    const Asset<AnimationClip> reaction = m_animator->CurrentClip();
    // Waits for the clip, but no longer than 2.8 seconds: a clip of 4 is cut at 2.8, one of 2
    // plays out, and without a clip there is no wait.
    co_await WaitSeconds(reaction ? std::min(LONGEST_REACTION_SECONDS, reaction->length) : 0);
    if (self) co_await PlaySkip();
}

bool Customer::isCurrent() const { return CustomersManager::Instance()->CurrentCustomer() == this; }

void Customer::walkTo(Ref<Node> point, float moveSeconds, float turnSeconds) {
    // A missing walk state is only logged; she still moves and turns.
    if (!m_animator->Play(WALK_STATE)) Log::Warning("请检查Animatior 是否正确");
    Tween::Move(node, point->Position(), moveSeconds);
    Tween::Rotate(node, point->EulerAngles(), turnSeconds);
}

}  // namespace bauble
