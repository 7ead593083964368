// The names of the sounds, which are their paths.
#pragma once

namespace bauble::SoundsClip {

// SoundManager::PlayBgmLoop starts this one on the BGM layer. A name given to the player does two
// jobs: LoadSoundClip loads the asset by it, and Carries compares it with the loaded clip's name.
inline constexpr char bgm[] = "bgm";

// Cutting and grinding.
inline constexpr char auto_grind[] = "auto_grind";
// The ending "_loop" has no effect by itself; a sound repeats only when the caller asks PlaySFX or
// PlaySound for a loop.
inline constexpr char hand_grinder_loop[] = "hand_grinder_loop";
inline constexpr char hand_saw_lift[] = "hand_saw_lift";
inline constexpr char hand_saw_cut_loop[] = "hand_saw_cut_loop";
inline constexpr char hand_saw_short_cut[] = "hand_saw_short_cut";
inline constexpr char hand_saw_after_cut[] = "hand_saw_after_cut";
inline constexpr char hand_cut[] = "hand_cut";
inline constexpr char laser_standby_loop[] = "laser_standby_loop";
inline constexpr char laser_cut_loop[] = "laser_cut_loop";
inline constexpr char chainsaw_loop[] = "chainsaw_loop";
inline constexpr char chainsaw_cut_loop[] = "chainsaw_cut_loop";
inline constexpr char chainsaw_end[] = "chainsaw_end";
inline constexpr char electronic_knife_loop[] = "electronic_knife_loop";
inline constexpr char laser_loop[] = "laser_loop";

// Finishing.
inline constexpr char glass_polish_loop[] = "glass_polish_loop";
inline constexpr char spray_paint_loop[] = "spray_paint_loop";
// The text is what gets loaded, not the constant's name, so look for this asset as "pelk_Dryer".
inline constexpr char dry__loop[] = "pelk_Dryer";
inline constexpr char woosh[] = "Marble/woosh";
// The number is a fixed part of this name; callers append nothing.
inline constexpr char Engrave[] = "Engrave-02";
inline constexpr char pop_decoration[] = "pop_decoration";

// Results and menus.
inline constexpr char small_success[] = "small_success";
inline constexpr char glow[] = "glow";
inline constexpr char score_heart[] = "score_heart";
inline constexpr char score_rank[] = "score_rank";
inline constexpr char level_success[] = "level_success";
inline constexpr char next_level_button[] = "next_level_button";
inline constexpr char fail[] = "fail";
inline constexpr char new_item_unlocked[] = "new_item_unlocked";
inline constexpr char choose_paint_type[] = "choose_paint_type";
inline constexpr char choose_item[] = "choose_item";
inline constexpr char woman_reaction_unhappy[] = "woman_reaction_unhappy";
inline constexpr char pelk_coin[] = "pelk_coin";
inline constexpr char pelk_upgrade_decoration[] = "pelk_upgrade_decoration";
inline constexpr char pelk_legendary_skin[] = "pelk_legendary_skin";

// Families: the caller appends a number.
inline constexpr char metal_hit[] = "metal_hit_";
// Appending 2 gives "glass_brake_2"; the underscore is already here, so the caller adds only the
// digits.
inline constexpr char glass_brake[] = "glass_brake_";
// "woman_reaction_unhappy" above starts the same way but is a complete name of its own.
inline constexpr char woman_reaction[] = "woman_reaction_";
// A format that takes the number.
inline constexpr char DipSfx[] = "Marble/nail_polish_drops_into_the_tank_{0}";

// The preference keys of the music and effects switches.
inline constexpr char IsBGM[] = "IsBGM";
// SoundManager exposes both keys under the same names and reads them with a default of 1. With a
// changed text the saved choice would no longer be found, and the switch would be on again.
inline constexpr char IsSFX[] = "IsSFX";

}  // namespace bauble::SoundsClip
