// Horse-race pick: two (馬単) or three (三連単) different runners, in order.
#pragma once

#include "draw.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hirameki {

enum class HorseBet { Umatan, Sanrentan };

// The sizes of field a race may have: its window offers each, and the
// program's description states them.
inline constexpr std::int16_t kFewestRunners = 5;
inline constexpr std::int16_t kMostRunners = 18;

// Runners for a field of n (kFewestRunners..kMostRunners), different from one another by drawing
// again; the first runner first.
std::vector<std::int16_t> PickHorses(std::int16_t fieldSize, HorseBet bet,
                                     DrawSource& source = ProgramDraws());

// "7", "18": decimal digits only.
std::string RunnerText(std::int16_t runner);

}  // namespace hirameki
