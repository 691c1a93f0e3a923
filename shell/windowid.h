// The program's windows, each known by its design's name, and the menu bars
// they carry.
#pragma once

#include <string_view>

namespace hirameki {

struct WindowId {
    std::string_view name;

    friend constexpr bool operator==(const WindowId&, const WindowId&) = default;

    // The windows the shell opens by name: the main menu, its three tools and
    // the version window. (A tool window's design holds its id; the list of
    // tool windows in toolwindows/ is what the program has.)
    static const WindowId frmMenu, frmHizume, frmKujiran, frmKazoe, frmVer;
};

inline constexpr WindowId WindowId::frmMenu{"frmMenu"};
inline constexpr WindowId WindowId::frmHizume{"frmHizume"};
inline constexpr WindowId WindowId::frmKujiran{"frmKujiran"};
inline constexpr WindowId WindowId::frmKazoe{"frmKazoe"};
inline constexpr WindowId WindowId::frmVer{"frmVer"};

enum class MenuBarKind {
    None,
    MainMenu,  // メニュー with every tool and 終了, ヘルプ with バージョン情報
    ToolMenu,  // メニュー with every tool and 終了; the window's own tool greyed
};

}  // namespace hirameki
