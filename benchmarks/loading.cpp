/*
 * Starts server_loading.exe from this program's own folder and waits for it to end, so that the
 * next group does not run beside it.
 */
#include "benchmarks/measure.h"

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// In a process of its own, which writes its line where this one does.
void MeasureServerLoading()
{
    std::string path(MAX_PATH, '\0');
    // The call returns the length without the terminator, and the string is cut to that.
    path.resize(GetModuleFileNameA(nullptr, path.data(), MAX_PATH));
    std::string command = std::filesystem::path(path).replace_filename("server_loading.exe").string();
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION process{};
    // Text still in this process's buffer would otherwise come out after the lines of the child.
    std::fflush(stdout);
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::printf("  server_loading.exe could not be started\n");
        return;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

const BenchmarkGroup kLoading("loading", MeasureServerLoading);

} // namespace
