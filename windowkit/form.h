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

#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

namespace hirameki {

class Form : public QObject {
    Q_OBJECT

public:
    Form(FormHost& host, const WindowDesign& design);
    ~Form() override;

    const WindowId& id() const { return design_.id; }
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
    // What a window adds to its controls once they are filled, before Load.
    virtual void Bind() {}
    virtual void Load() = 0;

    FormHost& host_;

private:
    // Connects the items of the window's menu bar to the host.
    void BindMenuBar(std::span<const MenuDesign> menuBar);

    const WindowDesign& design_;
    QPointer<QMainWindow> window_;
    std::vector<QWidget*> inTabOrder_;  // the controls in tab order, while loaded
};

// A click runs the handler. Options: toggled on, not clicked, so that
// keyboard, mouse and an assistive tool's toggle action all select an option
// and each runs its handler.
template <typename Handler>
void OnClick(QObject* context, QRadioButton* option, Handler handler)
{
    QObject::connect(option, &QRadioButton::toggled, context, [handler](bool on) {
        if (on)
            handler();
    });
}
template <typename Handler>
void OnClick(QObject* context, QPushButton* button, Handler handler)
{
    QObject::connect(button, &QPushButton::clicked, context, [handler] { handler(); });
}

// A window's design names each control by its member, a plain
//
//   QPointer<QPushButton> btnChoice;
//
// declared before the table, and its Click by the member function that
// handles it:
//
//   static constexpr ControlDesign kControls[] = {
//       Control<&frmKazoe::btnChoice>("btnChoice", "選択！", {2760, 1200, 735, 495}, 2,
//                                     Click<&frmKazoe::btnChoice_Click>),
//       Control<&frmKazoe::lblType>("lblType", "種類：", {240, 240, 495, 255}, 7, Labels{"opt4"}),
//   };
//
// the member, the control's name, its caption (nullptr for none), its place
// and size in twips within the client area, its tab position, then settings:
// Click<handler>, Labels{control} (the label names that control; a label that
// names an option names the option group), AccessibleName{text}, OwnFont{}.
// The member's class gives the kind of control built. When the window loads,
// each built control goes into its member and each Click is connected to its
// handler. The design (WindowDesign) is refused by the compiler when a
// place is not a whole pixel, two names or tab positions repeat, a label names
// a control the window lacks, or a push button or option has no handler.
template <auto Handler>
struct ClickHandler {};
template <auto Handler>
inline constexpr ClickHandler<Handler> Click{};

namespace design_binding {

template <typename M>
struct MemberOf;
template <typename W, typename T>
struct MemberOf<QPointer<T> W::*> {
    using Window = W;
    using Widget = T;
};

// The kind of control each class of member is built as.
template <typename T>
consteval ControlKind KindOf()
{
    if constexpr (std::is_same_v<T, QLabel>)
        return ControlKind::Label;
    else if constexpr (std::is_same_v<T, QPushButton>)
        return ControlKind::PushButton;
    else if constexpr (std::is_same_v<T, QRadioButton>)
        return ControlKind::OptionButton;
    else if constexpr (std::is_same_v<T, QLineEdit>)
        return ControlKind::TextBox;
    else if constexpr (std::is_same_v<T, QComboBox>)
        return ControlKind::DropDownList;
    else {
        static_assert(std::is_same_v<T, QListWidget>, "a design's member is a control the kit builds");
        return ControlKind::SortedList;
    }
}

// Puts the built control into its member and connects its Click. A form that
// stands in for a window with that window's design holds none of its
// members and is left as it is.
template <auto Member, auto Handler>
void Fill(Form& form, QWidget* built)
{
    using Bound = MemberOf<decltype(Member)>;
    auto* window = dynamic_cast<typename Bound::Window*>(&form);
    if (!window)
        return;
    auto* control = static_cast<typename Bound::Widget*>(built);
    window->*Member = control;
    if constexpr (!std::is_null_pointer_v<decltype(Handler)>)
        OnClick(window, control, [window] { (window->*Handler)(); });
}

// The handler among a row's settings, or nullptr.
template <typename... Settings>
struct FirstClick {
    static constexpr std::nullptr_t handler = nullptr;
};
template <auto Handler, typename... Rest>
struct FirstClick<ClickHandler<Handler>, Rest...> {
    static constexpr auto handler = Handler;
};
template <typename Setting, typename... Rest>
struct FirstClick<Setting, Rest...> : FirstClick<Rest...> {};

}  // namespace design_binding

template <auto Handler>
constexpr void Apply(ControlDesign&, ClickHandler<Handler>)
{
}

// One row of a window's design (see above).
template <auto Member, typename... Settings>
consteval ControlDesign Control(const char* name, const char* caption, TwipsRect place, int tabPosition,
                                Settings... settings)
{
    using Bound = design_binding::MemberOf<decltype(Member)>;
    constexpr auto handler = design_binding::FirstClick<Settings...>::handler;
    ControlDesign d{design_binding::KindOf<typename Bound::Widget>(),
                    name,
                    caption,
                    place.left,
                    place.top,
                    place.width,
                    place.height,
                    tabPosition,
                    !std::is_null_pointer_v<std::remove_cv_t<decltype(handler)>>};
    d.fill = &design_binding::Fill<Member, handler>;
    (Apply(d, settings), ...);
    return d;
}

}  // namespace hirameki
