// Every place and size in a window's design is in twips. Fifteen twips make
// one device-independent pixel (1440 to the inch at 96 dots per inch), which
// is Qt's logical pixel, so the windows scale with the desktop.
#pragma once

#include <cmath>

namespace hirameki {

inline constexpr int kTwipsPerPixel = 15;

// Not constexpr: reaching it while a design table is compiled stops the build.
void TwipsValueIsNotAWholePixel();

// A place or size in a window's design. Only whole pixels compile, so no
// value of a table is ever cut when it is converted.
class Twips {
public:
    consteval Twips(int twips) : twips_(twips)  // NOLINT(google-explicit-constructor): tables list plain numbers
    {
        if (twips % kTwipsPerPixel != 0)
            TwipsValueIsNotAWholePixel();
    }
    constexpr int value() const { return twips_; }

private:
    int twips_;
};

constexpr int TwipsToPixels(Twips twips)
{
    return twips.value() / kTwipsPerPixel;
}

constexpr float PixelsToTwips(int pixels)
{
    return static_cast<float>(pixels * kTwipsPerPixel);
}

// A position that may end in a fraction of a twip: Qt places windows on whole
// logical pixels, so this is the one place a position is rounded.
inline int TwipPositionToPixels(float twips)
{
    return static_cast<int>(std::lround(twips / static_cast<float>(kTwipsPerPixel)));
}

}  // namespace hirameki
