// Writes the clock-reseeded generator's raw 32-bit words, one full reseed and
// draw per word, little-endian, to standard output until it is closed.
#include "draw.h"

#include <array>
#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main()
{
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    hirameki::ClockReseededGenerator generator;
    std::array<unsigned char, 4096> buffer{};
    for (;;) {
        for (std::size_t i = 0; i < buffer.size(); i += 4) {
            const std::uint32_t w = generator.NextWord();
            buffer[i] = static_cast<unsigned char>(w);
            buffer[i + 1] = static_cast<unsigned char>(w >> 8);
            buffer[i + 2] = static_cast<unsigned char>(w >> 16);
            buffer[i + 3] = static_cast<unsigned char>(w >> 24);
        }
        if (std::fwrite(buffer.data(), 1, buffer.size(), stdout) != buffer.size())
            return 0;  // the reader has gone
    }
}
