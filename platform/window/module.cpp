#include "platform/window/module.h"

#include <commctrl.h>

#include <atomic>

extern "C" IMAGE_DOS_HEADER __ImageBase; // NOLINT(bugprone-reserved-identifier): the linker's name

namespace wnd {
namespace {

constinit std::atomic<HINSTANCE> startedModule = nullptr;

} // namespace

bool Start(HINSTANCE module)
{
    startedModule = module;
    const INITCOMMONCONTROLSEX controls{.dwSize = sizeof controls, .dwICC = ICC_WIN95_CLASSES};
    return InitCommonControlsEx(&controls);
}

HINSTANCE Module()
{
    const HINSTANCE module = startedModule;
    return module ? module : reinterpret_cast<HINSTANCE>(&__ImageBase);
}

} // namespace wnd
