#pragma once

#include "shell.h"

namespace hirameki {

// Makers for ひづめっこ, くじらん and かぞえっこ, handed to the shell.
std::map<WindowId, FormFactory> ToolWindowFactories();

// Their designs.
std::vector<const WindowDesign*> ToolWindowDesigns();

}  // namespace hirameki
