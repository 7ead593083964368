// What canvases show, in the order in which it is drawn. Drawing and raycasts both go by it.
#pragma once

#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"

namespace bauble {

// What a node takes over from the groups and masks above it.
struct UiInheritance {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool greyed = false;
    // Outermost first.
    std::vector<const Mask*> masks;
};

// The elements of a root canvas, or of a nested one with its own order. Good until the end of the frame.
struct CanvasSheet {
    // One of the two is set.
    struct Element {
        Graphic* graphic;
        Drawable* model;
        UiInheritance inherited;
    };

    Canvas* canvas;
    Canvas* root;
    std::vector<Element> elements;
};

// From the bottom to the top: canvases in the world, those with a camera by its depth, then overlays.
std::vector<CanvasSheet> AllCanvasSheets();
std::vector<CanvasSheet> SheetsOf(Canvas& root);

}  // namespace bauble
