// What a screen reader is told of the windows' push buttons.
#pragma once

class QPushButton;

namespace hirameki {

// A push button of a window (not of a message box) as a native Windows
// button tells itself to a screen reader: its name, that it can be pressed,
// and no key of its own. Return and Enter press whichever button has the
// focus, which makes Qt call that button the default one and report Enter as
// its accelerator, said after the name of every button a screen reader lands
// on. The button itself is left as it is, its look included. Called before
// Qt is told anything of the button (its caption included): an interface Qt
// made for it before would stay.
void TellAsCommandButton(QPushButton* button);

}  // namespace hirameki
