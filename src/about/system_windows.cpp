// The registry, file test and launch of Windows, through advapi32 and kernel32.
#include "about/sys_info.h"

#include <windows.h>

namespace quindo {

namespace registry {

namespace {

// A predefined root key is a sign-extended 32-bit value in a handle.
HKEY rootHandle(RootKey root)
{
    return reinterpret_cast<HKEY>(static_cast<INT_PTR>(static_cast<LONG>(root)));
}

class WindowsRegistry final : public Registry {
public:
    long openKey(RootKey root, const std::string& path, std::uint32_t options, std::uint32_t access,
                 KeyHandle& key) override
    {
        HKEY opened = nullptr;
        const LONG result = RegOpenKeyExA(rootHandle(root), path.c_str(), options, access, &opened);
        key = result == ERROR_SUCCESS ? reinterpret_cast<KeyHandle>(opened) : 0;
        return result;
    }

    long queryValue(KeyHandle key, const std::string& name, std::uint32_t& type, char* data,
                    std::uint32_t& length) override
    {
        DWORD valueType = 0;
        DWORD size = length;
        const LONG result = RegQueryValueExA(reinterpret_cast<HKEY>(key), name.c_str(), nullptr, &valueType,
                                             reinterpret_cast<BYTE*>(data), &size);
        type = valueType;
        length = size;
        return result;
    }

    void closeKey(KeyHandle key) override { RegCloseKey(reinterpret_cast<HKEY>(key)); }
};

}  // namespace

std::unique_ptr<Registry> systemRegistry()
{
    return std::make_unique<WindowsRegistry>();
}

}  // namespace registry

namespace {

class WindowsLauncher final : public ProgramLauncher {
public:
    bool fileExists(const std::string& path) override
    {
        const DWORD attributes = GetFileAttributesA(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    }

    bool launch(const std::string& path) override
    {
        if (path.empty())
            return false;
        // The program is named as the application itself, so the path is
        // never parsed as a command line: spaces work, nothing can be added.
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(path.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
            return false;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }
};

}  // namespace

std::unique_ptr<ProgramLauncher> systemLauncher()
{
    return std::make_unique<WindowsLauncher>();
}

}  // namespace quindo
