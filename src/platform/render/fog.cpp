/*
 * Keeps enabled fogs in a roster and turns a distance into a share of fog.
 */
#include "platform/render/fog.h"

#include "platform/scene/roster.h"

namespace bauble {

Ref<Fog> Fog::Latest() {
    const auto& all = Roster<Fog>::Members();
    return all.empty() ? nullptr : Ref<Fog>(all.back());
}

float Fog::Amount(float distance) const {
    // Without a span to divide by, fog sets in fully at the end distance.
    if (endDistance <= startDistance) return distance >= endDistance ? 1.f : 0.f;
    // With 5 and 30, a distance of 17.5 gives 0.5.
    return glm::clamp((distance - startDistance) / (endDistance - startDistance), 0.f, 1.f);
}

void Fog::OnEnable() { Roster<Fog>::Join(this); }

void Fog::OnDisable() { Roster<Fog>::Leave(this); }

}  // namespace bauble
