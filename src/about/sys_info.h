// Finding and starting the operating system's system-information tool.
#pragma once

#include "about/registry.h"

#include <functional>
#include <memory>
#include <string>

namespace quindo {

// The file test and the program launch the launcher needs.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    virtual bool fileExists(const std::string& path) = 0;
    // Starts the program at `path` on its own, with no arguments and no shell,
    // and does not wait for it. False when it could not be started.
    virtual bool launch(const std::string& path) = 0;
};

std::unique_ptr<ProgramLauncher> systemLauncher();

inline constexpr char SysInfoUnavailable[] = "System Information Is Unavailable At This Time";

// Reads one value. True when it was read: a string as its text (without the
// closing NUL it was stored with), a 32-bit number as its decimal text, and
// any other type leaves `value` as it was. False when the key or the value
// cannot be read, or the value has no bytes at all or more than 1024; `value`
// is then empty. Every key it opens it closes.
bool GetKeyValue(registry::Registry& registry, registry::RootKey root, const std::string& keyPath,
                 const std::string& valueName, std::string& value);

// Starts the tool from the path the registry gives, or from the folder it
// gives followed by "\MSINFO32.EXE"; otherwise tells the user it is
// unavailable. True when the tool was started.
bool StartSysInfo(registry::Registry& registry, ProgramLauncher& launcher,
                  const std::function<void(const std::string& message)>& tellUser);

}  // namespace quindo
