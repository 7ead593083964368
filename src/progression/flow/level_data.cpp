/*
 * Fetches a ring's reference picture by its key.
 */
#include "progression/flow/level_data.h"

namespace bauble {

Asset<Sprite> FinalRing::GetReferenceSprite() {
    // A load that finds nothing leaves the field empty, so the next call tries again.
    if (!referenceSpriteInstance) referenceSpriteInstance = Assets::Load<Sprite>(ReferenceSprite);
    return referenceSpriteInstance;
}

}  // namespace bauble
