// The level data assets: an authored record of what each level makes, which no live flow reads.
#pragma once

#include <string>

#include "platform/ui/sprite.h"
#include "progression/flow/delivery_type.h"

namespace bauble {

struct Level {};

// The ring that a level asks for.
struct FinalRing {
    // The key of a picture of it.
    std::string ReferenceSprite;
    int SprayId = 0;
    int PedestalId = 0;
    int JewelId = 0;

    // Loaded at the first call and kept; empty when there is no such picture.
    Asset<Sprite> GetReferenceSprite();

private:
    OptionalAsset<Sprite> referenceSpriteInstance;
};

struct NutFinalRing : FinalRing {
    int MaterialId = 0;
    float LeftCutOffset = 0;
    float RightCutOffset = 0;
    float AbraseOffset = 0;
};

struct FinalJewel {
    // The key of the template of the holder that carries it.
    std::string JewelHolder;
};

struct LevelConfig {
    // Followed by the level, counted from 1.
    static constexpr const char* KEY = "LevelConfig";

    bauble::NutFinalRing NutFinalRing;
    bauble::DeliveryType DeliveryType = bauble::DeliveryType::None;
    std::string AdditionalLevelName;
};

}  // namespace bauble
