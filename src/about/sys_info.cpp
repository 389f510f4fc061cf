/*
 * Finds the tool's path through the registry and hands it to the launcher. Each lookup is one
 * open, query and close in GetKeyValue, which turns the stored bytes into text. StartSysInfo asks
 * for a complete path first and turns to the folder entry only when that read fails, so a path
 * that was read but did not start is not followed by a second try.
 */
#include "sys_info.h"

#include <array>

namespace quindo {

namespace {

constexpr std::uint32_t BufferLength = 1024;

struct Lookup {
    const char* keyPath;
    const char* valueName;
};

constexpr Lookup ToolPath{"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"};
constexpr Lookup ToolFolder{"SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO"};
constexpr char ToolFile[] = "\\MSINFO32.EXE";

}  // namespace

bool GetKeyValue(registry::Registry& registry, registry::RootKey root, const std::string& keyPath,
                 const std::string& valueName, std::string& value)
{
    registry::KeyHandle key = 0;
    // Reading needs read rights only; asking for more fails for a standard user.
    if (registry.openKey(root, keyPath, 0, registry::KeyRead, key) != registry::Success) {
        value.clear();
        return false;
    }

    std::array<char, BufferLength> buffer{};
    std::uint32_t length = BufferLength;
    std::uint32_t type = 0;
    const long result = registry.queryValue(key, valueName, type, buffer.data(), length);
    // The length is checked before the buffer is indexed: with 0, length - 1 would wrap round to a
    // huge index, and above 1024 the text would run past the array.
    if (result != registry::Success || length == 0 || length > BufferLength) {
        value.clear();
        registry.closeKey(key);
        return false;
    }

    // A string stored with its closing NUL loses exactly that NUL.
    std::string cut(buffer.data(), buffer[length - 1] == '\0' ? length - 1 : length);
    if (type == registry::String) {
        value = std::move(cut);
    } else if (type == registry::Number && length >= 4) {
        // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended over
        // the higher bytes.
        const auto byte = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(buffer[i])); };
        // The lowest byte comes first: bytes 1, 2, 0, 0 give 1 + 512, stored as "513".
        value = std::to_string(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
    }
    registry.closeKey(key);
    return true;
}

bool StartSysInfo(registry::Registry& registry, ProgramLauncher& launcher,
                  const std::function<void(const std::string& message)>& tellUser)
{
    std::string path;
    bool started = false;
    if (GetKeyValue(registry, registry::LocalMachine, ToolPath.keyPath, ToolPath.valueName, path)) {
        // The path the registry names is started as it stands, untested.
        started = launcher.launch(path);
    } else if (GetKeyValue(registry, registry::LocalMachine, ToolFolder.keyPath, ToolFolder.valueName, path)) {
        // ToolFile brings its own backslash, so a folder "C:\Info" becomes "C:\Info\MSINFO32.EXE".
        const std::string tool = path + ToolFile;
        started = launcher.fileExists(tool) && launcher.launch(tool);
    }
    if (!started)
        tellUser(SysInfoUnavailable);
    return started;
}

}  // namespace quindo
