#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bauble {

// One day's cell of the daily window: its coins, and whether it is claimed, next or later.
class DailyRewardItem : public Component {
public:
    Ref<Image> Image_icon;
    Ref<Image> Image_itembg;
    Ref<Text> Text_num;
    Ref<Node> Tran_content_coin;
    Ref<Node> Tran_Content_skin;
    Ref<Node> Tran_mask;
    Ref<Node> Tran_ok;
    Ref<Node> Tran_star;
    Ref<Node> Tran_starbg;
    // Parts of the cell that its look is made of, which nothing changes at run time.
    OptionalRef<Image> Image_mask;
    OptionalRef<Image> Image_ok;
    OptionalRef<Image> Image_skin;
    OptionalRef<Node> Tran_bg;

    COPIED_FIELDS(Component, Image_icon, Image_itembg, Text_num, Tran_content_coin, Tran_Content_skin,
                  Tran_mask, Tran_ok, Tran_star, Tran_starbg, Image_mask, Image_ok, Image_skin, Tran_bg)

    static constexpr float PULSE_SCALE = 1.1f;
    static constexpr float PULSE_SECONDS = 1;

    // The next day's cell swells and shrinks until it is claimed.
    void PlayAnim();
    // A claim stops the pulse and brings the cell back to its size.
    void ListenClaimEvent(bool claimed);
    std::string activateImageName() const { return "daily_items_bg_01"; }

private:
    Routine pulse();
    RoutineHandle anim;
    Vec3 initScale = ONE;
};

// The day and the coins of a cell, added to it when the window fills.
class SignDay : public Component {
public:
    int Day = 0;
    int CoinNum = 0;
};

}  // namespace bauble
