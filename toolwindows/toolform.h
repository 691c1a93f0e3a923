// What the tool windows share: result boxes filled from the left, as many
// shown as the chosen kind has, and each pick said to a screen reader.
#pragma once

#include "announcer.h"
#include "form.h"

#include <QStringList>

#include <vector>

namespace hirameki {

class ToolForm : public Form {
    Q_OBJECT

protected:
    using Form::Form;

    // Makes the window's announcer; a window that adds to Bind calls this first.
    void Bind() override;

    // The result boxes, from the left.
    virtual std::vector<QLineEdit*> resultBoxes() const = 0;

    // The first `count` boxes shown and the rest hidden, all of them empty.
    void ShowBoxes(std::size_t count);
    // A pick's texts in the boxes, from the left.
    void ShowPick(const QStringList& texts);
    // Says a pick, its parts one after another.
    void SayPick(const QStringList& parts);
    // Says a text to a screen reader without moving the focus.
    void Say(const QString& text);
    // The window says this control's value itself (Announcer::SaysValueOf).
    void SaysValueOf(QWidget* control);

private:
    QPointer<Announcer> announcer;
};

}  // namespace hirameki
