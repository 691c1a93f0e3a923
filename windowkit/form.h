// One of the program's windows. The instance lives for the whole run; its
// on-screen window and controls exist only while it is loaded.
#pragma once

#include "design.h"
#include "formhost.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <span>
#include <vector>

namespace hirameki {

// The class of the control each kind of design row builds.
template <ControlKind> struct WidgetOfKind;
template <> struct WidgetOfKind<ControlKind::Label> { using type = QLabel; };
template <> struct WidgetOfKind<ControlKind::PushButton> { using type = QPushButton; };
template <> struct WidgetOfKind<ControlKind::OptionButton> { using type = QRadioButton; };
template <> struct WidgetOfKind<ControlKind::TextBox> { using type = QLineEdit; };
template <> struct WidgetOfKind<ControlKind::DropDownList> { using type = QComboBox; };
template <> struct WidgetOfKind<ControlKind::SortedList> { using type = QListWidget; };
template <ControlKind kind> using WidgetOf = typename WidgetOfKind<kind>::type;

class Form : public QObject {
    Q_OBJECT

public:
    Form(FormHost& host, const WindowDesign& design);
    ~Form() override;

    WindowId id() const { return design_.id; }
    const WindowDesign& design() const { return design_; }
    bool isLoaded() const { return !window_.isNull(); }
    QMainWindow* window() const { return window_; }

    // Loads the window if it is unloaded (controls from the design, then its
    // Load) and shows it; the focus goes to the first control in tab order.
    void Show();

    // Takes the window off the screen and destroys it with every control.
    // Safe from inside one of its own handlers: Qt deletes it as soon as the
    // handler has returned.
    void Unload();

protected:
    // Puts each control just built from the design, given in the order of
    // the design's rows, into its member, and connects each Click to its
    // handler. HIRAMEKI_CONTROLS writes it from the window's rows.
    virtual void FillControls(std::span<QWidget* const> built) = 0;
    // What a window adds to its controls once they are filled, before Load.
    virtual void Bind() {}
    virtual void Load() = 0;

    // The control of the design's row `row`, as the class its kind builds.
    template <typename T>
    T* Built(std::span<QWidget* const> built, std::size_t row) const
    {
        auto* control = qobject_cast<T*>(built[row]);
        if (!control)
            MissingControl(T::staticMetaObject.className(), design_.controls[row].name);
        return control;
    }

    // A click runs the handler. Options: toggled on, not clicked, so that
    // keyboard, mouse and an assistive tool's toggle action all select an
    // option and each runs its handler.
    template <typename Handler>
    void OnClick(QRadioButton* option, Handler handler)
    {
        connect(option, &QRadioButton::toggled, this, [handler](bool on) {
            if (on)
                handler();
        });
    }
    template <typename Handler>
    void OnClick(QPushButton* button, Handler handler)
    {
        connect(button, &QPushButton::clicked, this, [handler] { handler(); });
    }

    FormHost& host_;

private:
    // Connects the menu bar items every window shares to the host.
    void BindMenuBar();
    [[noreturn]] void MissingControl(const char* className, const char* name) const;

    const WindowDesign& design_;
    QPointer<QMainWindow> window_;
    std::vector<QWidget*> inTabOrder_;  // the controls in tab order, while loaded
};

}  // namespace hirameki

// A window's controls are declared once, as rows of a list macro, one
// CONTROL(...) a line (each line ending in a backslash):
//
//   CONTROL(PushButton, btnChoice, "選択！", 2760, 1200, 735, 495, 2, Click)
//   CONTROL(Label, lblType, "種類：", 240, 240, 495, 255, 7, none, Labels{"opt4"})
//
// kind, name, caption, left, top, width, height (twips), tab position, the
// event it handles (Click or none), then settings: Labels{control} (the
// label names that control; a label that names an option names the option
// group), AccessibleName{text}, OwnFont{}. HIRAMEKI_CONTROLS(LIST) inside the
// window's class makes of the rows the design's table kControls, a member of
// the kind's class for each row (QPointer<QPushButton> btnChoice), and
// FillControls, which puts the built controls into those members and
// connects the Click of each row that handles one to the member function of
// the design's name (btnChoice_Click). The compiler refuses a design whose
// twips are not whole pixels, whose names or tab positions repeat, whose
// label names a control the window lacks, or whose push button or option is
// bound to no handler.
#define HIRAMEKI_CLICK_none false
#define HIRAMEKI_CLICK_Click true
#define HIRAMEKI_ON_none(name)
#define HIRAMEKI_ON_Click(name) OnClick(name, [this] { name##_Click(); });

#define HIRAMEKI_DESIGN_ROW(kind, name, caption, left, top, width, height, tab, event, ...)                   \
    ::hirameki::WithSettings(::hirameki::ControlDesign{::hirameki::ControlKind::kind, #name, caption, left,    \
                                                       top, width, height, tab, HIRAMEKI_CLICK_##event}        \
                                 __VA_OPT__(, ) __VA_ARGS__),
#define HIRAMEKI_CONTROL_MEMBER(kind, name, ...) QPointer<::hirameki::WidgetOf<::hirameki::ControlKind::kind>> name;
#define HIRAMEKI_CONTROL_FILL(kind, name, caption, left, top, width, height, tab, event, ...) \
    name = Built<::hirameki::WidgetOf<::hirameki::ControlKind::kind>>(built, row++);            \
    HIRAMEKI_ON_##event(name)

#define HIRAMEKI_CONTROLS(CONTROLS)                                                                            \
public:                                                                                                        \
    static constexpr ::hirameki::ControlDesign kControls[] = {CONTROLS(HIRAMEKI_DESIGN_ROW)};                 \
    static_assert(::hirameki::design_check::NamesAreUnique(kControls), "two controls share a name");          \
    static_assert(::hirameki::design_check::TabPositionsAreUnique(kControls),                                 \
                  "two controls share a tab position");                                                        \
    static_assert(::hirameki::design_check::LabelsNameControlsOfTheWindow(kControls),                         \
                  "a label names a control the window does not have");                                        \
    static_assert(::hirameki::design_check::EveryClickIsBound(kControls),                                     \
                  "every push button and option, and nothing else, is bound to its Click handler");           \
                                                                                                               \
protected:                                                                                                     \
    void FillControls(std::span<QWidget* const> built) override                                               \
    {                                                                                                          \
        std::size_t row = 0;                                                                                   \
        CONTROLS(HIRAMEKI_CONTROL_FILL)                                                                        \
    }                                                                                                          \
                                                                                                               \
private:                                                                                                       \
    CONTROLS(HIRAMEKI_CONTROL_MEMBER)
