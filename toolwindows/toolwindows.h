// The program's tool windows, for the shell and the tests.
#pragma once

#include "shell.h"

#include <vector>

namespace hirameki {

// ひづめっこ, くじらん and かぞえっこ, in the order of the menu: each with its
// design, its menu item and its maker.
std::vector<ToolWindow> ToolWindows();

}  // namespace hirameki
