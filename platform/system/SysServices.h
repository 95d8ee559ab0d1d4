// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The operating system's queries behind the system-information label: the
// platform identifier, the system directories and the memory status. Linux
// answers them by default; a test installs its own answers.
#pragma once

#include "labelpack_export.h"

#include <QMap>
#include <QString>

#include <cstdint>
#include <optional>

namespace lp {

// A PlatformId of the 16-bit system with 32-bit extensions.
constexpr uint32_t VER_PLATFORM_WIN32s = 0;
// A PlatformId of the consumer 32-bit systems.
constexpr uint32_t VER_PLATFORM_WIN32_WINDOWS = 1;
// A PlatformId of the NT line, which Linux answers.
constexpr uint32_t VER_PLATFORM_WIN32_NT = 2;

// Every figure in bytes, 64 bits wide, except the load in percent.
struct LABELPACK_EXPORT TMemoryStatus {
    // The share of physical memory in use, 0 to 100.
    uint64_t MemoryLoad = 0;
    // Physical memory in all.
    uint64_t TotalPhys = 0;
    // Physical memory free for use.
    uint64_t AvailPhys = 0;
    // Physical memory plus swap, in all.
    uint64_t TotalPageFile = 0;
    // Physical memory plus swap, free for use.
    uint64_t AvailPageFile = 0;
    // The user address space of the process.
    uint64_t TotalVirtual = 0;
    // The part of the address space not yet mapped.
    uint64_t AvailVirtual = 0;
};

// The system queries the system-information label asks; SetSysServices installs
// others.
class LABELPACK_EXPORT ISysServices {
public:
    virtual ~ISysServices() = default;
    // VER_PLATFORM_WIN32_NT on Linux: the system whose registry keys the
    // Linux registry view answers.
    virtual uint32_t PlatformId() const = 0;
    // Full paths of any length; "" when the query fails.
    virtual QString WindowsDirectory() const = 0;
    // The system library directory; "" when it does not exist.
    virtual QString SystemDirectory() const = 0;
    // A fresh snapshot on every call.
    virtual TMemoryStatus MemoryStatus() const = 0;
};

// Linux unless a test installed other services.
LABELPACK_EXPORT const ISysServices& SysServices();
// Installs Services (not owned; nullptr: Linux again) and gives back the ones
// installed before, so a test can put them back.
LABELPACK_EXPORT const ISysServices* SetSysServices(const ISysServices* Services);

namespace LinuxInfo {

// The most of a text file ReadTextFile reads: the files it serves hold a few
// kilobytes, and one put over them must not take the memory.
constexpr qsizetype MaxTextFileSize = qsizetype(1) << 20;
// The whole of a text file (UTF-8), also of /proc files that report a size of
// 0, up to its first MaxTextFileSize bytes; none when it cannot be read or is
// no regular file (a FIFO would block the caller, a device never end). With
// Until, reading stops once the text read holds it (and what followed it in
// the same read).
std::optional<QString> ReadTextFile(const QString& Path, const char* Until = nullptr);

// The Linux memory status, as pure functions of the texts read:

// "Name: value [kB]" lines of /proc/meminfo or /proc/<pid>/status, in bytes;
// lines without a number are left out.
QMap<QString, uint64_t> ParseSizeFields(const QString& Text);

// The user address space of this architecture (128 TiB on x86-64), capped by
// a finite RLIMIT_AS.
uint64_t AddressSpaceSize(std::optional<uint64_t> AddressSpaceLimit);

// Physical: MemTotal and MemAvailable (MemFree on kernels before 3.14); page
// file: physical plus swap; virtual: AddressSpace, less the process's VmSize;
// load: the share of physical memory in use. An unreadable text gives zeros.
TMemoryStatus MemoryStatusFrom(const std::optional<QString>& MemInfo, const std::optional<QString>& ProcStatus,
                               uint64_t AddressSpace);

}  // namespace LinuxInfo

}  // namespace lp
