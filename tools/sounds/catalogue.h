// A file in recipes/ adds its sounds with a constant at namespace scope:
//
//     const Recipes recipes([] {
//         OneShot("ding", [] { return Chime(Pitch("C6")); });
//     });
//
// Every sound is brought to one loudness, so a recipe need not mind its level. A `trim`, in decibels, is for
// the sound that should stand back because it piles up or drones on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sounds/synth.h"

namespace bauble::sounds {

struct Recipes {
    explicit Recipes(void (*add)()) { add(); }
};

void OneShot(std::string name, std::function<Signal()> make, double trim = 0);
// Names `prefix` + n for n from `first` to `last`.
void Family(const std::string& prefix, int first, int last, std::function<Signal(int n)> make,
            double trim = 0);
// A steady sound that repeats after `period`. It is asked for more seconds than that, and the surplus is
// blended into its beginning; whatever swings in it should do so a whole number of times per period.
void Loop(std::string name, double period, std::function<Signal(double seconds)> make, double trim = 0);
// Notes or events that repeat after `period`. What rings on past the end sounds over the beginning.
void Round(std::string name, double period, std::function<Signal()> make, double trim = 0);

struct Sound {
    std::string name;
    // Gives the finished sound.
    std::function<Signal()> make;
};
const std::vector<Sound>& Catalogue();

}  // namespace bauble::sounds
