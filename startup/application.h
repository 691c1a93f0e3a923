#pragma once

#include <span>

class QApplication;
class QString;
class QTranslator;

namespace hirameki {

struct WindowDesign;

// What every run needs before its first window: the UI font, Qt's own
// Japanese texts and the program icon. Each piece has a file of its own.
// The font is fitted to the captions of every window the program has.
void SetUpApplication(QApplication& app, std::span<const WindowDesign* const> designs);

// The names that tie the running windows to their desktop entry, and the icon.
void SetProgramIdentity();

// The UI font, fitted to the captions of those windows.
void SetProgramFont(std::span<const WindowDesign* const> designs);

// Qt's own Japanese texts, and over them the few the program's windows show;
// the message boxes' title and button words.
void InstallProgramTexts(QApplication& app);

// Loads Qt's own Japanese from a translations folder as either Qt's packages
// or windeployqt lay it out; false where there is none.
bool LoadQtTranslation(QTranslator& translator, const QString& directory);

}  // namespace hirameki
