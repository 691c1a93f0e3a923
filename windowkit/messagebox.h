// The one place the program shows a message box. Every box carries the
// program's title as its caption and the program's words on its buttons.
#pragma once

#include <QMessageBox>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace hirameki {

class MessageBoxes {
public:
    using Answerer = std::function<QMessageBox::StandardButton(QMessageBox& box)>;
    using ButtonText = std::pair<QMessageBox::StandardButton, QString>;

    // The caption of every box and the text of each button, set by the
    // program before its first box.
    static void SetWords(const QString& title, std::vector<ButtonText> buttons);

    // Shows an application-modal box and returns the button pressed; a box
    // closed through its frame or by Esc answers with its escape button.
    static QMessageBox::StandardButton Show(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton);

    // The box exactly as Show() would put it on the screen.
    static std::unique_ptr<QMessageBox> Build(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton);

private:
    friend class ScopedMessageBoxAnswerer;
    static Answerer& CurrentAnswerer();
    struct Words {
        QString title;
        std::vector<ButtonText> buttons;
    };
    static Words& CurrentWords();
};

// Tests answer boxes here instead of on the screen, for as long as this
// lives: the answerer gets the real box, built but not shown, and returns the
// button to press. Afterwards boxes go to the screen again.
class ScopedMessageBoxAnswerer {
public:
    explicit ScopedMessageBoxAnswerer(MessageBoxes::Answerer answerer);
    ~ScopedMessageBoxAnswerer();
    ScopedMessageBoxAnswerer(const ScopedMessageBoxAnswerer&) = delete;
    ScopedMessageBoxAnswerer& operator=(const ScopedMessageBoxAnswerer&) = delete;

private:
    MessageBoxes::Answerer previous_;
};

}  // namespace hirameki
