// A registry of values of every type and length, and a launcher that records
// what it was asked, for the about box's lookups.
#pragma once

#include "about/sys_info.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace quindo::test {

class FakeRegistry final : public registry::Registry {
public:
    struct Value {
        std::uint32_t type;
        std::string bytes;
    };

    // A string value as the system stores it, with its closing NUL.
    void setString(const std::string& key, const std::string& name, const std::string& text)
    {
        keys[key][name] = {registry::String, text + '\0'};
    }
    void setRaw(const std::string& key, const std::string& name, std::uint32_t type, std::string bytes)
    {
        keys[key][name] = {type, std::move(bytes)};
    }

    long openKey(registry::RootKey root, const std::string& path, std::uint32_t, std::uint32_t access,
                 registry::KeyHandle& key) override
    {
        accessMasks.push_back(access);
        const auto found = keys.find(path);
        if (root != registry::LocalMachine || found == keys.end()) {
            key = 0;
            return registry::FileNotFound;
        }
        key = nextHandle++;
        openKeys[key] = path;
        return registry::Success;
    }

    long queryValue(registry::KeyHandle key, const std::string& name, std::uint32_t& type, char* data,
                    std::uint32_t& length) override
    {
        const auto& values = keys.at(openKeys.at(key));
        const auto found = values.find(name);
        if (found == values.end())
            return registry::FileNotFound;
        type = found->second.type;
        const std::string& bytes = found->second.bytes;
        if (bytes.size() > length) {
            length = static_cast<std::uint32_t>(bytes.size());
            return registry::MoreData;
        }
        std::memcpy(data, bytes.data(), bytes.size());
        length = static_cast<std::uint32_t>(bytes.size());
        return registry::Success;
    }

    void closeKey(registry::KeyHandle key) override
    {
        if (openKeys.erase(key) == 0)
            badCloses.push_back(key);
    }

    std::map<std::string, std::map<std::string, Value>> keys;
    std::map<registry::KeyHandle, std::string> openKeys;  // opened and not yet closed
    std::vector<registry::KeyHandle> badCloses;           // closes of keys that were not open
    std::vector<std::uint32_t> accessMasks;

private:
    registry::KeyHandle nextHandle = 0x100;
};

class FakeLauncher final : public ProgramLauncher {
public:
    bool fileExists(const std::string& path) override
    {
        tested.push_back(path);
        return files.contains(path);
    }
    bool launch(const std::string& path) override
    {
        launched.push_back(path);
        return programs.contains(path);
    }

    std::set<std::string> files;     // what exists
    std::set<std::string> programs;  // what can be started
    std::vector<std::string> tested;
    std::vector<std::string> launched;
};

}  // namespace quindo::test
