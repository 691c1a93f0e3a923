#pragma once

class QWidget;

namespace hirameki {

struct Origin {
    float left;
    float top;
};

// Left and top of a window centred on a screen, all in twips, in single
// precision and without clamping: a window larger than the screen gets a
// negative coordinate, an odd difference a half twip.
Origin CentredOrigin(float screenWidth, float screenHeight, float windowWidth, float windowHeight);

// Moves a window so that its outer frame is centred on the primary screen,
// wherever that screen lies in the virtual desktop.
// Where the window manager tells the frame only after the window is mapped
// (X11), the window is centred again as soon as the real frame is known.
void CentreOnScreen(QWidget* window);

}  // namespace hirameki
