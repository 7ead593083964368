/*
 * Spins nodes about z, by the frame or by the second.
 */
#include "shell/effects/rotate_image.h"

#include "platform/base/time.h"

namespace bauble {

void RotateImage::Update() { node->SetRotation(node->Rotation() * Euler(0, 0, rotateAnglePerFrame)); }

// At 30 degrees a second, a frame of 0.02 seconds turns 0.6.
void RotatePic::Update() { node->Rotate({0, 0, speed * Time::Delta()}); }

}  // namespace bauble
