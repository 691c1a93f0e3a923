#include "messagebox.h"

#include "keepsize.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>

#include <utility>

namespace hirameki {

namespace {
// What a title bar needs beside its text: the window's icon, a close button
// and the margins between them, with room to spare.
constexpr int kTitleBarDecorations = 120;
}  // namespace

MessageBoxes::Words& MessageBoxes::CurrentWords()
{
    static Words words;
    return words;
}

void MessageBoxes::SetWords(const QString& title, std::vector<ButtonText> buttons)
{
    CurrentWords() = {title, std::move(buttons)};
}

MessageBoxes::Answerer& MessageBoxes::CurrentAnswerer()
{
    static Answerer answerer;
    return answerer;
}

std::unique_ptr<QMessageBox> MessageBoxes::Build(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    const Words& words = CurrentWords();
    auto box = std::make_unique<QMessageBox>(icon, words.title, text, buttons, parent);
    // The buttons' own words, without access keys, whatever the desktop's
    // theme would call them or whether Qt's translations are installed.
    for (const auto& [button, text] : words.buttons)
        if (QAbstractButton* b = box->button(button))
            b->setText(text);
    box->setDefaultButton(defaultButton);
    box->setWindowModality(Qt::ApplicationModal);
    // A title and a close button, nothing to minimise or maximise: minimising
    // the exit question would hide the whole program behind it. On Windows a
    // dialog frame, with no border to size the box by, as QMessageBox has of
    // its own before its flags are set.
    box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                        | Qt::MSWindowsFixedSizeDialogHint);
    KeepItsSize(box.get());
    // Wide enough for a window manager to draw the whole title in its own,
    // often larger and bold, title font beside its buttons: Qt itself only
    // allows for its own font.
    QFont titleFont = box->font();
    titleFont.setBold(true);
    if (titleFont.pointSizeF() > 0)
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    else
        titleFont.setPixelSize(titleFont.pixelSize() * 3 / 2);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box->windowTitle()) + kTitleBarDecorations;
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                      1, grid->columnCount());
    return box;
}

QMessageBox::StandardButton MessageBoxes::Show(QWidget* parent, const QString& text, QMessageBox::Icon icon,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    auto box = Build(parent, text, icon, buttons, defaultButton);
    if (CurrentAnswerer())
        return CurrentAnswerer()(*box);
    box->exec();
    // A box dismissed without a button (Esc, its frame) reports its escape button.
    return box->standardButton(box->clickedButton());
}

ScopedMessageBoxAnswerer::ScopedMessageBoxAnswerer(MessageBoxes::Answerer answerer)
    : previous_(std::exchange(MessageBoxes::CurrentAnswerer(), std::move(answerer)))
{
}

ScopedMessageBoxAnswerer::~ScopedMessageBoxAnswerer()
{
    MessageBoxes::CurrentAnswerer() = std::move(previous_);
}

}  // namespace hirameki
