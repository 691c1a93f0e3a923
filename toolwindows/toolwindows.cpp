/*
 * Lists the tool windows, each with a maker that builds it on demand.
 */
#include "toolwindows.h"

#include "frmhizume.h"
#include "frmkazoe.h"
#include "frmkujiran.h"

namespace hirameki {

namespace {
template <typename Window>
std::unique_ptr<Form> Make(Shell& shell)
{
    // One signature for every window type lets a single table hold all the makers; the caller owns
    // the new window.
    return std::make_unique<Window>(shell);
}
}  // namespace

std::vector<ToolWindow> ToolWindows()
{
    return {
        {&frmHizume::kDesign, "Men_Hizume", "ひづめっこ", Make<frmHizume>},
        {&frmKujiran::kDesign, "Men_Kujiran", "くじらん", Make<frmKujiran>},
        {&frmKazoe::kDesign, "Men_Kazoe", "かぞえっこ", Make<frmKazoe>},
    };
}

}  // namespace hirameki
