// The about box's registry lookups and program launch on Windows itself,
// against the real registry: run under Wine by run_windows_test.sh, which
// writes the values with `wine reg add` first. Plain C++, since the toolkit
// is not built for Windows here.
//
//   tst_sys_info_windows.exe values TESTKEY     the lookups of every kind of value
//   tst_sys_info_windows.exe start MARKFILE     the tool starts, with no arguments, and leaves MARKFILE
//   tst_sys_info_windows.exe unavailable        the tool is reported unavailable
#include "about/sys_info.h"

#include <windows.h>

#include <cstdio>
#include <string>

using namespace quindo;

namespace {

int passed = 0;
int failed = 0;

void check(bool ok, const std::string& what)
{
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what.c_str());
    ++(ok ? passed : failed);
}

void lookup(registry::Registry& reg, const std::string& key, const std::string& name, bool found,
            const std::string& expected, const std::string& what)
{
    std::string value = "before";
    const bool result = GetKeyValue(reg, registry::LocalMachine, key, name, value);
    check(result == found && value == expected,
          what + " (returned " + (result ? "true" : "false") + ", value \"" + value.substr(0, 40) + "\")");
}

// Waits for the started tool's mark and returns its first line, or "" when
// no mark appears within ten seconds.
std::string waitForMark(const std::string& path)
{
    for (int i = 0; i < 100; ++i, Sleep(100)) {
        FILE* file = std::fopen(path.c_str(), "r");
        if (!file)
            continue;
        char line[128] = {};
        const bool read = std::fgets(line, sizeof line, file) != nullptr;
        std::fclose(file);
        // The tool may still be writing: a mark counts once its line is whole.
        if (read && std::string(line).find('\n') != std::string::npos)
            return line;
    }
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string phase = argc > 1 ? argv[1] : "";
    auto reg = registry::systemRegistry();
    auto launcher = systemLauncher();

    if (phase == "values" && argc == 3) {
        const std::string key = argv[2];
        lookup(*reg, key, "Text", true, "C:\\Program Files\\Tool\\tool.exe", "a string loses its closing NUL");
        lookup(*reg, key, "Number", true, "305419896", "a DWORD reads as its decimal text");
        lookup(*reg, key, "Binary", true, "before", "another type is found and leaves the value");
        lookup(*reg, key, "Empty", true, "", "an empty string is found, empty");
        lookup(*reg, key, "Fits", true, std::string(1023, 'a'), "1023 characters fit the buffer");
        lookup(*reg, key, "TooLong", false, "", "1024 characters do not fit");
        lookup(*reg, key, "Missing", false, "", "a missing value");
        lookup(*reg, key + "\\NoSuchKey", "Text", false, "", "a missing key");
        check(!launcher->launch("C:\\no such folder\\tool.exe"), "a launch of a missing program fails");
        check(launcher->fileExists("C:\\windows\\system32\\kernel32.dll"), "an existing file is found");
        check(!launcher->fileExists("C:\\windows"), "a folder is not a file");
    } else if (phase == "start" && argc == 3) {
        std::string shown;
        const bool started = StartSysInfo(*reg, *launcher, [&](const std::string& message) { shown = message; });
        check(started && shown.empty(), "the tool the registry locates starts");
        const std::string mark = waitForMark(argv[2]);
        check(!mark.empty(), "the started tool left its mark");
        // Started by its path alone, as the whole command line.
        check(mark == "started with 0 argument(s)\n",
              "the tool was started without arguments (its mark: \"" + mark + "\")");
    } else if (phase == "unavailable" && argc == 2) {
        std::string shown;
        const bool started = StartSysInfo(*reg, *launcher, [&](const std::string& message) { shown = message; });
        check(!started && shown == SysInfoUnavailable, "without the tool the user is told it is unavailable");
    } else {
        std::fprintf(stderr, "usage: %s values TESTKEY | start MARKFILE | unavailable\n", argv[0]);
        return 2;
    }

    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
