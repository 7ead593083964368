#pragma once

namespace bauble {

class Camera;

// Gathers, culls, sorts and draws what the camera sees, shadows first. Does nothing without graphics.
// `mayShowLastPicture` lets a camera that wipes the screen show again the picture that it drew last, when
// nothing that it draws has changed since; the picture comes back without its depth, so it is for a camera
// after which every other camera on the screen wipes the depth.
void DrawCameraPass(const Camera& camera, bool mayShowLastPicture = false);

}  // namespace bauble
