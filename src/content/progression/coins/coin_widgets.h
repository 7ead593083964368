#pragma once

#include "content/kit/widgets.h"
#include "progression/coins/coin_asset_bar.h"

namespace bauble {

// The coin counter, in its parent's top right corner.
Ref<CoinAssetBar> AddCoinCounter(Ref<Node> parent);

}  // namespace bauble
