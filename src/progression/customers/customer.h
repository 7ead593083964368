#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/component.h"

namespace bauble {

class Animator;

// One character in the line at the counter.
class Customer : public Component {
public:
    static constexpr const char* IDLE_BLEND_PARAM_KEY = "IdleBlend";
    static constexpr const char* ACCEPT_BLEND_PARAM_KEY = "AcceptBlend";
    static constexpr const char* CURRENT_BLEND_PARAM_KEY = "CurrentIdleBlend";

    // Where customers leave to, and a customer's place in line. Set while there is a manager.
    static inline std::function<Ref<Node>()> GetMoveOutPosition;
    static inline std::function<Ref<Node>(Ref<Customer>)> GetMoveToPosition;

    Ref<Animator> m_animator;

    // Called when she is made, since in a hidden shop she does not start and is animated all the same.
    void SetUpAnimator();

    void PlayIdle();
    // Walks to her place in line.
    void PlayEnter();
    void Retry();
    Routine PlayCurrentCustomerShow();
    // Both end while she is still walking away. PlayExit reacts to her jewel first.
    Routine PlaySkip();
    Routine PlayExit();

protected:
    void Start() override;

private:
    bool isCurrent() const;
    void walkTo(Ref<Node> point, float moveSeconds, float turnSeconds);
};

}  // namespace bauble
