// The level data assets, "LevelConfig1" to "LevelConfig13" and "ObjectiveConfig": a record of what each level
// makes, for developers. No live flow reads them.
#include "progression/flow/level_data.h"

#include <fmt/format.h>

#include "content/workpieces/nuts.h"
#include "steps/cut/cut_step.h"

namespace bauble {
namespace {

constexpr int LEVELS = 13;
constexpr int NUTS = 3, SPRAYS = 22, HOLDERS = 6, GEMS = 8;

Asset<LevelConfig> Config(int level) {
    Asset<LevelConfig> config = MakeAsset<LevelConfig>();
    NutFinalRing& ring = config->NutFinalRing;
    ring.ReferenceSprite = "ui/ring";
    ring.MaterialId = (level - 1) % NUTS;
    ring.SprayId = (level * 5) % SPRAYS;
    ring.PedestalId = (level - 1) % HOLDERS;
    ring.JewelId = (level - 1) % GEMS;
    ring.LeftCutOffset = -workpieces::CUT_OFFSET;
    ring.RightCutOffset = workpieces::CUT_OFFSET;
    // Every third level past the first few would end with a hand-over, were it played.
    config->DeliveryType = level < 4 || level % 3 == 1 ? DeliveryType::None
                           : level % 3 == 2            ? DeliveryType::OnlyGirl
                                                       : DeliveryType::GirlAndBoy;
    return config;
}

Asset<ObjectiveConfig> Objectives() {
    Asset<ObjectiveConfig> config = MakeAsset<ObjectiveConfig>();
    config->nut = Assets::Load<NutConfig>(NutConfig::KEY)->Items;
    config->Cut = {
        .LeftOffset = -workpieces::CUT_OFFSET, .RightOffset = workpieces::CUT_OFFSET, .ErrorRange = 0.0025f};
    return config;
}

const Registration content([] {
    for (int level = 1; level <= LEVELS; ++level) {
        Assets::Add<LevelConfig>(fmt::format("{}{}", LevelConfig::KEY, level),
                                 [level] { return Config(level); });
    }
    Assets::Add<ObjectiveConfig>(ObjectiveConfig::KEY, Objectives);
});

}  // namespace
}  // namespace bauble
