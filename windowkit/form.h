// One of the program's windows. The instance lives for the whole run; its
// on-screen window and controls exist only while it is loaded.
#pragma once

#include "design.h"
#include "formhost.h"

#include <QMainWindow>
#include <QObject>
#include <QPointer>

namespace hirameki {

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
    // Finds the controls just built from the design and connects the handlers.
    virtual void Bind() = 0;
    virtual void Load() = 0;

    // The control of that name and class, which the design built. A name or
    // class that does not match stops the program at once, naming both.
    template <typename T>
    T* Control(const char* name) const
    {
        T* control = window_->findChild<T*>(QString::fromLatin1(name));
        if (!control)
            MissingControl(T::staticMetaObject.className(), name);
        return control;
    }

    // Connects the menu bar items every window shares to the host.
    void BindMenuBar();

    FormHost& host_;

private:
    [[noreturn]] void MissingControl(const char* className, const char* name) const;

    const WindowDesign& design_;
    QPointer<QMainWindow> window_;
};

}  // namespace hirameki
