// Built only by check_design_compile.sh: a window whose design is sound
// compiles, and each fault of the design given by HIRAMEKI_FAULT is refused
// by the compiler.
#include "form.h"

#ifndef HIRAMEKI_FAULT
#define HIRAMEKI_FAULT 0
#endif

namespace hirameki {

// The program defines its windows' ids and kinds of menu bar; the probe has its own.
struct WindowId {};
enum class MenuBarKind { None };
inline constexpr WindowId kProbe{};

class frmProbe final : public Form {
public:
    using Form::Form;

protected:
    void Load() override {}

private:
    void btnOne_Click() {}

    QPointer<QPushButton> btnOne;
    QPointer<QLabel> lblOne;
    QPointer<QRadioButton> optOne;

    // A push button and a second row: sound, or with one fault.
    // clang-format off
    static constexpr ControlDesign kControls[] = {
        Control<&frmProbe::btnOne>("btnOne", "一", {0, 0, 300, 300}, 0, Click<&frmProbe::btnOne_Click>),
#if HIRAMEKI_FAULT == 1  // two rows with one name
        Control<&frmProbe::lblOne>("btnOne", "二", {0, 300, 300, 300}, 1),
#elif HIRAMEKI_FAULT == 2  // two rows at one tab position
        Control<&frmProbe::lblOne>("lblOne", "名", {0, 300, 300, 300}, 0),
#elif HIRAMEKI_FAULT == 3  // a label of a control the window lacks
        Control<&frmProbe::lblOne>("lblOne", "名", {0, 300, 300, 300}, 1, Labels{"btnTwo"}),
#elif HIRAMEKI_FAULT == 4  // an option bound to no handler
        Control<&frmProbe::optOne>("optOne", "二", {0, 300, 300, 300}, 1),
#elif HIRAMEKI_FAULT == 5  // a Click whose handler the window does not have
        Control<&frmProbe::optOne>("optOne", "二", {0, 300, 300, 300}, 1, Click<&frmProbe::optTwo_Click>),
#elif HIRAMEKI_FAULT == 6  // a place that is not a whole pixel
        Control<&frmProbe::lblOne>("lblOne", "名", {0, 310, 300, 300}, 1),
#elif HIRAMEKI_FAULT == 7  // a member the window does not have
        Control<&frmProbe::lblTwo>("lblTwo", "名", {0, 300, 300, 300}, 1),
#else
        Control<&frmProbe::lblOne>("lblOne", "名", {0, 300, 300, 300}, 1, Labels{"btnOne"}),
#endif
    };
    // clang-format on

public:
    static constexpr WindowDesign kDesign{kProbe, "frmProbe", "試し", 600, 600, MenuBarKind::None, kControls};
};

static_assert(frmProbe::kDesign.controls.size() == 2);

}  // namespace hirameki
