// The Windows registry as the about box reads it: the open, query and close
// calls of the ANSI functions, behind an interface so that the lookups can be
// tested against any registry.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quindo::registry {

// A root key as its 32-bit handle value.
using RootKey = std::uint32_t;
inline constexpr RootKey LocalMachine = 0x80000002;

// An opened key; 0 is no key.
using KeyHandle = std::uintptr_t;

inline constexpr std::uint32_t KeyRead = 0x20019;

// Value types.
inline constexpr std::uint32_t String = 1;  // REG_SZ
inline constexpr std::uint32_t Number = 4;  // REG_DWORD

// Results are Win32 error codes: 0 is success.
inline constexpr long Success = 0;
inline constexpr long FileNotFound = 2;
inline constexpr long MoreData = 234;

class Registry {
public:
    virtual ~Registry() = default;
    virtual long openKey(RootKey root, const std::string& path, std::uint32_t options, std::uint32_t access,
                         KeyHandle& key) = 0;
    // Reads into data, whose size `length` gives; sets the type and replaces
    // length by the number of bytes stored.
    virtual long queryValue(KeyHandle key, const std::string& name, std::uint32_t& type, char* data,
                            std::uint32_t& length) = 0;
    virtual void closeKey(KeyHandle key) = 0;
};

// The registry of this system: advapi32 on Windows; elsewhere there is none,
// and every key fails to open.
std::unique_ptr<Registry> systemRegistry();

}  // namespace quindo::registry
