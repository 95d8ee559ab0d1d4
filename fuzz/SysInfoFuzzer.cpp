// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes, as the files the Linux services read, to every text
// parser behind the system-information label.
#include "Registry.h"
#include "SysServices.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    using namespace lp;
    const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));

    const TRegKey Cpu = LinuxInfo::ProcessorKey(Text, QStringLiteral("x86_64"));
    if (const TRegData* Mmx = Cpu.Value(QStringLiteral("MMXIdentifier")); Mmx && Mmx->Text != QLatin1String("MMX"))
        abort();

    LinuxInfo::ParseOsRelease(Text);
    LinuxInfo::OperatingSystemKey(Text, QStringLiteral("6.1.0"), LinuxInfo::OwnerName(Text, QStringLiteral("login")));

    // The same bytes as both files, against a small and the largest space.
    for (const uint64_t Space : {uint64_t(1) << 20, UINT64_MAX}) {
        const TMemoryStatus S = LinuxInfo::MemoryStatusFrom(Text, Text, Space);
        if (S.MemoryLoad > 100 || S.AvailVirtual > S.TotalVirtual || S.TotalPageFile < S.TotalPhys)
            abort();
    }
    return 0;
}
