#pragma once

#include "platform/ui/graphic.h"

namespace bauble {

// An invisible graphic that only catches touches.
class CommonMarkRaycast : public Graphic {
public:
    void FillMesh(UiMesh&) override {}
};

}  // namespace bauble
