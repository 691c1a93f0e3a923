#include "horses.h"

#include <algorithm>

namespace hirameki {

std::vector<std::int16_t> PickHorses(std::int16_t fieldSize, HorseBet bet, DrawSource& source)
{
    const std::size_t count = bet == HorseBet::Sanrentan ? 3 : 2;
    std::vector<std::int16_t> runners;
    runners.reserve(count);
    while (runners.size() < count) {
        const std::int16_t runner = DrawFrom1To(fieldSize, source);
        // A runner already picked is dropped and a wholly new draw made.
        if (std::find(runners.begin(), runners.end(), runner) == runners.end())
            runners.push_back(runner);
    }
    return runners;
}

std::string RunnerText(std::int16_t runner)
{
    return std::to_string(runner);
}

}  // namespace hirameki
