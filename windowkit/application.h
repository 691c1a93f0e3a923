#pragma once

class QApplication;

namespace hirameki {

// What every run needs before its first window: the UI font, Qt's own
// Japanese texts and the program icon. Each piece has a file of its own.
void SetUpApplication(QApplication& app);

// The names that tie the running windows to their desktop entry, and the icon.
void SetProgramIdentity();

// Fusion (Windows' own style there), under the program's own boundaries and
// button order, whatever the desktop's theme sets.
void SetProgramStyle();

// The UI font, fitted to the design's lines.
void SetProgramFont();

// Qt's own Japanese texts, and over them the few the program's windows show.
void InstallProgramTexts(QApplication& app);

}  // namespace hirameki
