#pragma once

class QApplication;

namespace hirameki {

// What every run needs before its first window: the UI font, Qt's own
// Japanese texts and the program icon.
void SetUpApplication(QApplication& app);

}  // namespace hirameki
