/*
 * Builds application-modal boxes and returns the button that answered them. Show lets the current
 * answerer, if one is set, reply in place of the user; otherwise it runs the box and waits. The
 * scoped class swaps an answerer in and puts the earlier one back.
 */
#include "messagebox.h"

#include <QAbstractButton>
#include <QPushButton>

#include <utility>

namespace hirameki {

MessageBoxes::Answerer& MessageBoxes::CurrentAnswerer()
{
    static Answerer answerer;
    return answerer;
}

std::unique_ptr<QMessageBox> MessageBoxes::Build(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    auto box = std::make_unique<QMessageBox>(icon, QString::fromUtf8(kApplicationTitle), text, buttons, parent);
    box->setDefaultButton(defaultButton);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

QMessageBox::StandardButton MessageBoxes::Show(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    auto box = Build(parent, text, icon, buttons, defaultButton);
    // The box is fully built by now, so an answerer can inspect it, but it is never run.
    if (CurrentAnswerer())
        return CurrentAnswerer()(*box);
    box->exec();
    // A box dismissed without a button (Esc, its frame) reports its escape button.
    return box->standardButton(box->clickedButton());
}

// Keeps the replaced answerer for the destructor, so nested scopes must end in reverse order.
ScopedMessageBoxAnswerer::ScopedMessageBoxAnswerer(MessageBoxes::Answerer answerer)
    : previous_(std::exchange(MessageBoxes::CurrentAnswerer(), std::move(answerer)))
{
}

ScopedMessageBoxAnswerer::~ScopedMessageBoxAnswerer()
{
    MessageBoxes::CurrentAnswerer() = std::move(previous_);
}

}  // namespace hirameki
