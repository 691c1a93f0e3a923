/*
 * Handles the result boxes and the speech of the tool windows; Bind must run before Say or
 * SaysValueOf, as both use the announcer it makes.
 */
#include "toolform.h"

namespace hirameki {

void ToolForm::Bind()
{
    announcer = new Announcer(window());
}

void ToolForm::ShowBoxes(std::size_t count)
{
    const std::vector<QLineEdit*> boxes = resultBoxes();
    // isVisibleTo leaves out whether the window itself is shown, so this also works before the
    // window appears.
    for (std::size_t k = 0; k < boxes.size(); ++k)
        if (const bool shown = k < count; boxes[k]->isVisibleTo(window()) != shown)
            boxes[k]->setVisible(shown);
    for (QLineEdit* box : boxes)
        box->clear();
}

void ToolForm::ShowPick(const QStringList& texts)
{
    const std::vector<QLineEdit*> boxes = resultBoxes();
    // at() throws if there are more texts than boxes.
    for (qsizetype k = 0; k < texts.size(); ++k)
        boxes.at(static_cast<std::size_t>(k))->setText(texts[k]);
}

void ToolForm::SayPick(const QStringList& parts)
{
    Say(parts.join(QString::fromUtf8("、")));
}

void ToolForm::Say(const QString& text)
{
    announcer->Say(text);
}

void ToolForm::SaysValueOf(QWidget* control)
{
    announcer->SaysValueOf(control);
}

}  // namespace hirameki
