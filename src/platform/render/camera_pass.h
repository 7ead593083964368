#pragma once

namespace bauble {

class Camera;

// Gathers, culls, sorts and draws what the camera sees, shadows first. Does nothing without graphics.
void DrawCameraPass(const Camera& camera);

}  // namespace bauble
