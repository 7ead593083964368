/*
 * Keeps the roster of drawables to those that are enabled, and tests a node's layer against a
 * camera's culling mask.
 */
#include "platform/render/drawable.h"

#include "platform/render/camera.h"
#include "platform/scene/roster.h"

namespace bauble {

bool Drawable::IsSeenBy(const Camera& camera) const { return camera.cullingMask.Has(node->layer); }

void Drawable::OnEnable() { Roster<Drawable>::Join(this); }

void Drawable::OnDisable() { Roster<Drawable>::Leave(this); }

}  // namespace bauble
