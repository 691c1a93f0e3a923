// Built only by check_twips_compile.sh: a design table holds whole pixels,
// and a value that would be cut to the pixel does not compile.
#include "twips.h"

#ifdef HIRAMEKI_OFF_PIXEL
constexpr hirameki::Twips kWidth = 1000;
#else
constexpr hirameki::Twips kWidth = 1005;
static_assert(hirameki::TwipsToPixels(kWidth) == 67);
#endif
