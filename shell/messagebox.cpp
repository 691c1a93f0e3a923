#include "messagebox.h"

#include <QAbstractButton>
#include <QPushButton>

namespace hirameki {

namespace {
MessageBoxes::Answerer& TestAnswerer()
{
    static MessageBoxes::Answerer answerer;
    return answerer;
}
}  // namespace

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
    if (TestAnswerer())
        return TestAnswerer()(*box);
    box->exec();
    // A box dismissed without a button (Esc, its frame) reports its escape button.
    return box->standardButton(box->clickedButton());
}

void MessageBoxes::SetAnswerer(Answerer answerer)
{
    TestAnswerer() = std::move(answerer);
}

}  // namespace hirameki
