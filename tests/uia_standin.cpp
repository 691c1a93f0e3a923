// A stand-in for Windows' uiautomationcore.dll, for reading a program as a
// screen reader's client reads it where the real core cannot (Wine 8's walks
// no further than the top window, and tells the program no client listens).
// It says clients are listening; each time a client asks a window for its
// UI Automation root (WM_GETOBJECT with UiaRootObjectId), it takes the
// provider the program hands over and writes down the window's tree, walked
// there and then on the program's own thread: every element in the order a
// client navigating it meets them, with its control type, name, value,
// selection, focus and keys. It also writes down every event the program
// raises, notifications included. Nothing is marshalled and nothing is sent
// on: it is no proof of what a screen reader says, only of what the program
// gives a core to say.
//
// The log goes to the file named by HIRAMEKI_UIA_LOG, in UTF-8, one line each:
//   tree TITLE / (two spaces a level) TYPE 'NAME' [value='…'] [selected] [focused] [key='…'] / end
//   (a value only where it is not empty)
//   event EVENT TYPE 'NAME'
//   property PROPERTY TYPE 'NAME' = VALUE
//   notification TYPE 'NAME' 'TEXT'
#include <windows.h>
#include <ole2.h>
#include <oleauto.h>
#include <uiautomationcore.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The few pattern interfaces read here, as Windows' SDK declares them.
MIDL_INTERFACE("c7935180-6fb3-4201-b174-7df73adbf64a")
IValueProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR * value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL * readOnly) = 0;
};
MIDL_INTERFACE("2acad808-b2d4-452d-a407-91ff1ad167b2")
ISelectionItemProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Select() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddToSelection() = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveFromSelection() = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsSelected(BOOL * selected) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SelectionContainer(IRawElementProviderSimple * *container) = 0;
};
const IID kValueProvider = {0xc7935180, 0x6fb3, 0x4201, {0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb, 0xf6, 0x4a}};
const IID kSelectionItemProvider = {0x2acad808, 0xb2d4, 0x452d, {0xa4, 0x07, 0x91, 0xff, 0x1a, 0xd1, 0x67, 0xb2}};
const IID kSimple = {0xd6dd68d1, 0x86fd, 0x4332, {0x86, 0x66, 0x9a, 0xbe, 0xde, 0xa2, 0xd2, 0x4c}};
const IID kFragment = {0xf7063da8, 0x8359, 0x439c, {0x92, 0x97, 0xbb, 0xc5, 0x29, 0x9a, 0x7d, 0x87}};

constexpr int kValuePattern = 10002, kSelectionItemPattern = 10010;
constexpr int kControlType = 30003, kName = 30005, kAcceleratorKey = 30006, kAccessKey = 30007,
              kHasKeyboardFocus = 30008;

const char* ControlTypeName(int type)
{
    static const char* const names[] = {
        "Button",  "Calendar", "CheckBox",  "ComboBox", "Edit",    "Hyperlink",   "Image",    "ListItem",
        "List",    "Menu",     "MenuBar",   "MenuItem", "ProgressBar", "RadioButton", "ScrollBar", "Slider",
        "Spinner", "StatusBar", "Tab",      "TabItem",  "Text",    "ToolBar",     "ToolTip",  "Tree",
        "TreeItem", "Custom",  "Group",     "Thumb",    "DataGrid", "DataItem",   "Document", "SplitButton",
        "Window",  "Pane",     "Header",    "HeaderItem", "Table", "TitleBar",    "Separator"};
    const int i = type - 50000;
    return i >= 0 && i < int(sizeof names / sizeof *names) ? names[i] : "?";
}

const char* EventName(int id)
{
    switch (id) {
    case 20002: return "StructureChanged";
    case 20003: return "MenuOpened";
    case 20005: return "FocusChanged";
    case 20007: return "MenuClosed";
    case 20009: return "Invoked";
    case 20010: return "ElementAddedToSelection";
    case 20011: return "ElementRemovedFromSelection";
    case 20012: return "ElementSelected";
    case 20013: return "SelectionInvalidated";
    case 20014: return "TextSelectionChanged";
    case 20015: return "TextChanged";
    case 20016: return "WindowOpened";
    case 20017: return "WindowClosed";
    case 20018: return "MenuModeStart";
    case 20019: return "MenuModeEnd";
    default: return nullptr;
    }
}

const char* PropertyName(int id)
{
    switch (id) {
    case kName: return "Name";
    case 30045: return "Value";
    case 30047: return "RangeValue";
    case 30079: return "IsSelected";
    case 30086: return "ToggleState";
    default: return nullptr;
    }
}

std::string Utf8(const wchar_t* text, int length = -1)
{
    if (!text)
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size : 0, '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    if (length < 0 && !out.empty())
        out.pop_back();  // the terminating zero
    return out;
}

std::string Text(const VARIANT& v)
{
    switch (v.vt) {
    case VT_BSTR: return "'" + Utf8(v.bstrVal, int(SysStringLen(v.bstrVal))) + "'";
    case VT_I4: return std::to_string(v.lVal);
    case VT_BOOL: return v.boolVal ? "true" : "false";
    case VT_R8: return std::to_string(v.dblVal);
    case VT_EMPTY: return "(empty)";
    default: return "(type " + std::to_string(v.vt) + ")";
    }
}

void Log(const std::string& line)
{
    static FILE* log = [] {
        const char* path = std::getenv("HIRAMEKI_UIA_LOG");
        return path ? std::fopen(path, "ab") : nullptr;
    }();
    if (!log)
        return;
    std::fputs((line + "\n").c_str(), log);
    std::fflush(log);
}

VARIANT Property(IRawElementProviderSimple* element, int id)
{
    VARIANT v;
    VariantInit(&v);
    if (FAILED(element->GetPropertyValue(id, &v)))
        VariantInit(&v);
    return v;
}

std::string StringProperty(IRawElementProviderSimple* element, int id)
{
    VARIANT v = Property(element, id);
    std::string s = v.vt == VT_BSTR ? Utf8(v.bstrVal, int(SysStringLen(v.bstrVal))) : std::string();
    VariantClear(&v);
    return s;
}

bool BoolProperty(IRawElementProviderSimple* element, int id)
{
    VARIANT v = Property(element, id);
    const bool b = v.vt == VT_BOOL && v.boolVal;
    VariantClear(&v);
    return b;
}

// "TYPE 'NAME'": what a screen reader says first of an element.
std::string Element(IRawElementProviderSimple* element)
{
    if (!element)
        return "(none) ''";
    VARIANT type = Property(element, kControlType);
    std::string s = std::string(type.vt == VT_I4 ? ControlTypeName(type.lVal) : "?") + " '" +
                    StringProperty(element, kName) + "'";
    VariantClear(&type);
    return s;
}

template <typename Pattern>
Pattern* PatternOf(IRawElementProviderSimple* element, int id, const IID& iid)
{
    IUnknown* unknown = nullptr;
    if (FAILED(element->GetPatternProvider(id, &unknown)) || !unknown)
        return nullptr;
    Pattern* pattern = nullptr;
    unknown->QueryInterface(iid, reinterpret_cast<void**>(&pattern));
    unknown->Release();
    return pattern;
}

std::string Details(IRawElementProviderSimple* element)
{
    std::string s = Element(element);
    if (auto* value = PatternOf<IValueProvider>(element, kValuePattern, kValueProvider)) {
        BSTR text = nullptr;
        // (Qt gives every element a value, most of them empty.)
        if (SUCCEEDED(value->get_Value(&text)) && SysStringLen(text) > 0)
            s += " value='" + Utf8(text, int(SysStringLen(text))) + "'";
        SysFreeString(text);
        value->Release();
    }
    if (auto* item = PatternOf<ISelectionItemProvider>(element, kSelectionItemPattern, kSelectionItemProvider)) {
        BOOL selected = FALSE;
        if (SUCCEEDED(item->get_IsSelected(&selected)) && selected)
            s += " selected";
        item->Release();
    }
    if (BoolProperty(element, kHasKeyboardFocus))
        s += " focused";
    for (int key : {kAccessKey, kAcceleratorKey}) {
        const std::string k = StringProperty(element, key);
        if (!k.empty())
            s += " key='" + k + "'";
    }
    return s;
}

// Depth first, as a client's navigation meets the elements: first child,
// then each next sibling.
void Walk(IRawElementProviderFragment* parent, int depth)
{
    if (depth > 12)
        return;
    IRawElementProviderFragment* child = nullptr;
    parent->Navigate(NavigateDirection_FirstChild, &child);
    for (int n = 0; child && n < 500; ++n) {
        IRawElementProviderSimple* simple = nullptr;
        child->QueryInterface(kSimple, reinterpret_cast<void**>(&simple));
        if (simple) {
            Log(std::string(2 * depth, ' ') + Details(simple));
            simple->Release();
        }
        Walk(child, depth + 1);
        IRawElementProviderFragment* next = nullptr;
        child->Navigate(NavigateDirection_NextSibling, &next);
        child->Release();
        child = next;
    }
}

}  // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

__declspec(dllexport) LRESULT WINAPI UiaReturnRawElementProvider(HWND window, WPARAM, LPARAM lParam,
                                                                  IRawElementProviderSimple* root)
{
    constexpr LONG kUiaRootObjectId = -25;
    if (static_cast<LONG>(lParam) != kUiaRootObjectId || !root)
        return 0;
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    Log("tree " + Utf8(title));
    IRawElementProviderFragment* fragment = nullptr;
    root->QueryInterface(kFragment, reinterpret_cast<void**>(&fragment));
    if (fragment) {
        Walk(fragment, 1);
        fragment->Release();
    }
    Log("end");
    return 1;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple** provider)
{
    if (provider)
        *provider = nullptr;
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple* element, int id)
{
    const char* name = EventName(id);
    Log("event " + (name ? std::string(name) : std::to_string(id)) + " " + Element(element));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* element, int id,
                                                                            VARIANT, VARIANT now)
{
    const char* name = PropertyName(id);
    Log("property " + (name ? std::string(name) : std::to_string(id)) + " " + Element(element) + " = " + Text(now));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple* element, int, int,
                                                               BSTR text, BSTR)
{
    Log("notification " + Element(element) + " '" + Utf8(text, int(SysStringLen(text))) + "'");
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseStructureChangedEvent(IRawElementProviderSimple* element, int, int*, int)
{
    Log("event StructureChanged " + Element(element));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaDisconnectProvider(IRawElementProviderSimple*)
{
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaDisconnectAllProviders()
{
    return S_OK;
}

}  // extern "C"
