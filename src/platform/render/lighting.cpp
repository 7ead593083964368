/*
 * Joins the roster of lightings when enabled and leaves it when disabled.
 */
#include "platform/render/lighting.h"

#include "platform/scene/roster.h"

namespace bauble {

void Lighting::OnEnable() { Roster<Lighting>::Join(this); }

void Lighting::OnDisable() { Roster<Lighting>::Leave(this); }

}  // namespace bauble
