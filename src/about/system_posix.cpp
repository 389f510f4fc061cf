// Where there is no Windows registry: every key fails to open, so the about
// box reports the tool unavailable. The file test and the launch are the
// system's own.
#include "about/sys_info.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace quindo {

namespace registry {

namespace {

class NoRegistry final : public Registry {
public:
    long openKey(RootKey, const std::string&, std::uint32_t, std::uint32_t, KeyHandle& key) override
    {
        key = 0;
        return FileNotFound;
    }
    long queryValue(KeyHandle, const std::string&, std::uint32_t&, char*, std::uint32_t&) override
    {
        return FileNotFound;
    }
    void closeKey(KeyHandle) override {}
};

}  // namespace

std::unique_ptr<Registry> systemRegistry()
{
    return std::make_unique<NoRegistry>();
}

}  // namespace registry

namespace {

class PosixLauncher final : public ProgramLauncher {
public:
    bool fileExists(const std::string& path) override
    {
        struct stat status{};
        return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    }

    bool launch(const std::string& path) override
    {
        if (path.empty())
            return false;
        // The program alone, with no arguments and no shell. Nobody waits
        // for it but a thread that reaps it when it ends.
        char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv, environ) != 0)
            return false;
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
        return true;
    }
};

}  // namespace

std::unique_ptr<ProgramLauncher> systemLauncher()
{
    return std::make_unique<PosixLauncher>();
}

}  // namespace quindo
