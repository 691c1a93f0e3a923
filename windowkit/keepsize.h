// A window of fixed size that stays at its size whatever the window system
// asks of it.
#pragma once

class QWidget;

namespace hirameki {

// Keeps the top-level `window`, whose size is fixed, at that size: a
// maximise or full screen is taken back at once, and so is a size a
// compositor gives it by dragging an edge.
void KeepItsSize(QWidget* window);

}  // namespace hirameki
