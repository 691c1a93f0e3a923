// Built only by check_design_compile.sh: a window whose control list is
// sound compiles, and each fault of the list given by HIRAMEKI_FAULT is
// refused by the compiler.
#include "form.h"

#ifndef HIRAMEKI_FAULT
#define HIRAMEKI_FAULT 0
#endif

// A push button and a second row: sound, or with one fault.
// clang-format off
#if HIRAMEKI_FAULT == 1  // two rows with one name
#define SECOND_ROW(CONTROL) CONTROL(PushButton, btnOne, "二", 0, 300, 300, 300, 1, Click)
#elif HIRAMEKI_FAULT == 2  // two rows at one tab position
#define SECOND_ROW(CONTROL) CONTROL(Label, lblOne, "名", 0, 300, 300, 300, 0, none)
#elif HIRAMEKI_FAULT == 3  // a label of a control the window lacks
#define SECOND_ROW(CONTROL) CONTROL(Label, lblOne, "名", 0, 300, 300, 300, 1, none, Labels{"btnTwo"})
#elif HIRAMEKI_FAULT == 4  // an option bound to no handler
#define SECOND_ROW(CONTROL) CONTROL(OptionButton, optOne, "二", 0, 300, 300, 300, 1, none)
#elif HIRAMEKI_FAULT == 5  // a Click whose handler the window does not have
#define SECOND_ROW(CONTROL) CONTROL(OptionButton, optTwo, "二", 0, 300, 300, 300, 1, Click)
#elif HIRAMEKI_FAULT == 6  // a place that is not a whole pixel
#define SECOND_ROW(CONTROL) CONTROL(Label, lblOne, "名", 0, 310, 300, 300, 1, none)
#else
#define SECOND_ROW(CONTROL) CONTROL(Label, lblOne, "名", 0, 300, 300, 300, 1, none, Labels{"btnOne"})
#endif
#define PROBE_CONTROLS(CONTROL) CONTROL(PushButton, btnOne, "一", 0, 0, 300, 300, 0, Click) SECOND_ROW(CONTROL)
// clang-format on

namespace hirameki {

class frmProbe final : public Form {
    HIRAMEKI_CONTROLS(PROBE_CONTROLS)

public:
    using Form::Form;

protected:
    void Load() override {}

private:
    void btnOne_Click() {}
};

static_assert(std::size(frmProbe::kControls) == 2);

}  // namespace hirameki
