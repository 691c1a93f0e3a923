// How a screen reader presents a window.
#pragma once

class QWidget;

namespace hirameki {

// A window that only tells something and is left by its one button (an
// about box): a screen reader reads its texts as it opens, as it does for a
// dialog, instead of only its title and the focused button.
void ReadTextsOnOpen(QWidget* window);

}  // namespace hirameki
