#pragma once

#include "platform/scene/component.h"

namespace bauble {

// A handful of coins that fly to the counter one by one. It is only a show: its starter pays the coins.
class FlyCoin : public Component {
public:
    static constexpr const char* TEMPLATE_KEY = "Assets/DailyReward_ShellArt/Resources_moved/Cions.template";
    static constexpr int COIN_COUNT = 8;

    std::array<Ref<Node>, COIN_COUNT> coins;
    // Seconds until the first coin launched lands. Set as soon as the routine has been started.
    float FirstFlytoTime = 0;
    Event<> FlyEnd;
    float startTime = 0;

    COPIED_FIELDS(Component, coins)

    // `target` is in the world. Destroys this node at its end.
    Routine FlyCoinMethod(Vec3 target);

private:
    // The coins not launched yet.
    std::vector<int> indexs{0, 1, 2, 3, 4, 5, 6, 7};
    std::vector<float> timers;
    int flyCount = 0;
    bool first = false;
};

}  // namespace bauble
