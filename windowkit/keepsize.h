// A window of fixed size that stays at its size whatever the window system
// asks of it.
#pragma once

class QWidget;

namespace hirameki {

// Keeps the top-level `window`, whose size is fixed, at that size: a
// maximise or full screen is taken back at once, and so is a size a
// compositor gives it by dragging an edge.
void KeepItsSize(QWidget* window);

// Keeps the open lists of the window's drop-down boxes within the window
// on Wayland, where the program cannot know where the compositor put the
// window, and where weston places a popup exactly where it is asked to, on
// the screen or not: a list longer than the room scrolls. Elsewhere a list
// opens where Qt puts it, on the screen it can see.
void KeepListsInside(QWidget* window);

}  // namespace hirameki
