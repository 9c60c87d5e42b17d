// Loads and frees the server, with the six libraries that it loads, in turns with seven bare DLLs, once the
// platform's DLLs are loaded: what is left is what ours cost the loader. A program of its own, since the
// benchmarks' program keeps our libraries loaded.
#include "benchmarks/measure.h"

#include <windows.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* kPlatform[] = {"advapi32.dll", "comctl32.dll",     "comdlg32.dll", "gdi32.dll",
                                     "ole32.dll",    "oleaut32.dll",     "user32.dll",   "winmm.dll",
                                     "msvcrt.dll",   "windowscodecs.dll"};
constexpr const char* kOurs[] = {"QXRDE14N.dll", "QXR14N.dll",   "QXRIO14N.dll",       "QXRPR14N.dll",
                                 "QXRDK14N.dll", "QXRDF14N.dll", "QXRasterKrnDlgn.dll"};
constexpr int kBareLibraries = std::size(kOurs);
constexpr double kLoadingLimit = 1.15;

HMODULE Load(const std::string& name)
{
    const HMODULE module = LoadLibraryA(name.c_str());
    if (!module) throw std::runtime_error(name + " could not be loaded");
    return module;
}

} // namespace

int main()
try {
    for (const char* name : kPlatform)
        Load(name);
    for (const char* name : kOurs)
        if (GetModuleHandleA(name)) throw std::runtime_error(std::string(name) + " is loaded already");

    const auto server = [] { FreeLibrary(Load(kOurs[0])); };
    const auto bare = [] {
        std::array<HMODULE, kBareLibraries> libraries{};
        for (int index = 0; index < kBareLibraries; ++index)
            libraries[index] = Load("bare_library_" + std::to_string(index + 1) + ".dll");
        for (const HMODULE library : libraries)
            FreeLibrary(library);
    };
    Report("loading the server and its six libraries", Ratio(server, bare), "bare DLLs", kLoadingLimit);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return EXIT_FAILURE;
}
