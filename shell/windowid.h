// The program's five windows.
#pragma once

#include <cstddef>

namespace hirameki {

enum class WindowId { frmMenu, frmHizume, frmKujiran, frmKazoe, frmVer };  // frmVer stays last
inline constexpr std::size_t kWindowCount = static_cast<std::size_t>(WindowId::frmVer) + 1;

}  // namespace hirameki
