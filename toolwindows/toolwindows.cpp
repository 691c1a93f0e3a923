#include "toolwindows.h"

#include "frmhizume.h"
#include "frmkazoe.h"
#include "frmkujiran.h"

namespace hirameki {

std::map<WindowId, FormFactory> ToolWindowFactories()
{
    return {
        {WindowId::frmHizume, [](Shell& s) { return std::make_unique<frmHizume>(s); }},
        {WindowId::frmKujiran, [](Shell& s) { return std::make_unique<frmKujiran>(s); }},
        {WindowId::frmKazoe, [](Shell& s) { return std::make_unique<frmKazoe>(s); }},
    };
}

std::vector<const WindowDesign*> ToolWindowDesigns()
{
    return {&frmHizume::kDesign, &frmKujiran::kDesign, &frmKazoe::kDesign};
}

}  // namespace hirameki
