// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the two readers behind the version label: the
// sub-block query, taking the input as a version-information block, and the
// ELF section search, taking it as a file (and the section it finds, if any,
// as a block). Besides the sanitizers' own checks, every value found must lie
// inside the input, and no read of the file may be asked for outside it.
// Each block is also read cut short by a byte and with its root claiming more
// than there is: whatever lies wholly inside the bytes that remain must be
// found there as in the whole block, and nothing may be read past them.
//
//   cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DLABELPACK_FUZZ=ON -DLABELPACK_TESTS=OFF
//   cmake --build build-fuzz --target version_fuzzer
//   build-fuzz/fuzz/version_fuzzer -max_total_time=180 fuzz/corpus/version
#include "VersionInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

void Check(bool Condition)
{
    if (!Condition)
        std::abort();
}

// The label's queries: the fixed part, the translation, then the strings
// under the table the translation names, plus a few fixed paths.
void QueryBlock(const uint8_t* Data, size_t Size)
{
    if (Size > std::numeric_limits<uint32_t>::max())
        return;
    const uint32_t N = uint32_t(Size);
    const auto Inside = [&](const void* Value, size_t Bytes) {
        const auto* V = static_cast<const uint8_t*>(Value);
        return V >= Data && V <= Data + Size && Bytes <= size_t(Data + Size - V);
    };

    lp::VerQueryFixedFileInfo(Data, N);

    QString Table = QStringLiteral("041904E3");
    const void* Value = nullptr;
    uint32_t Length = 0;
    if (lp::VerQueryValue(Data, N, QStringLiteral("\\VarFileInfo\\Translation"), Value, Length)) {
        Check(Inside(Value, Length));
        if (Length >= 4) {
            const auto* P = static_cast<const uint8_t*>(Value);
            const uint32_t Entry = uint32_t(P[0]) | uint32_t(P[1]) << 8 | uint32_t(P[2]) << 16 | uint32_t(P[3]) << 24;
            Table = QStringLiteral("%1").arg((Entry & 0xFFFF) << 16 | Entry >> 16, 8, 16, QLatin1Char('0')).toUpper();
        }
    }
    static const char* const Keys[] = {"Comments",       "CompanyName",      "FileDescription", "FileVersion",
                                       "InternalName",   "LegalCopyright",   "LegalTrademarks", "OriginalFilename",
                                       "ProductVersion", "ProductName",      "SpecialBuild",    "PrivateBuild"};
    for (const char* Key : Keys) {
        const QString Path = QStringLiteral("\\StringFileInfo\\%1\\%2").arg(Table, QLatin1String(Key));
        if (lp::VerQueryValue(Data, N, Path, Value, Length))
            Check(Inside(Value, Length));  // at least the bytes of a binary value
        lp::VerQueryString(Data, N, Path);
    }
    for (const char* Path : {"\\", "\\StringFileInfo", "\\VarFileInfo", "\\stringfileinfo\\041904e3\\comments"}) {
        if (lp::VerQueryValue(Data, N, QLatin1String(Path), Value, Length))
            Check(Inside(Value, Length));
    }
}

// Paths the cut copies are compared on.
const char* const ComparedPaths[] = {"\\", "\\VarFileInfo\\Translation", "\\StringFileInfo\\041904E3\\CompanyName",
                                     "\\StringFileInfo\\041904E3\\Comments", "\\StringFileInfo\\040904B0\\ProductName"};

// The block cut by a byte, in a buffer of its own so a read past it is
// caught, and the same cut with the root's length raised past the bytes.
void QueryDamagedShapes(const uint8_t* Data, size_t Size)
{
    if (Size < 3 || Size > std::numeric_limits<uint16_t>::max())
        return;
    std::vector<uint8_t> Cut(Data, Data + Size - 1);
    for (int Shape = 0; Shape < 2; ++Shape) {
        if (Shape == 1) {
            const uint16_t Claimed = uint16_t(std::max<size_t>(Size, uint16_t(Cut[0] | Cut[1] << 8)));
            Cut[0] = uint8_t(Claimed);
            Cut[1] = uint8_t(Claimed >> 8);
        }
        QueryBlock(Cut.data(), Cut.size());
    }
    // A value the whole block gives, wholly inside the first Size - 1 bytes
    // and with the root's length unchanged, is given by the cut copy too.
    std::vector<uint8_t> Same(Data, Data + Size - 1);
    for (const char* Path : ComparedPaths) {
        const void* Value = nullptr;
        uint32_t Length = 0;
        if (!lp::VerQueryValue(Data, uint32_t(Size), QLatin1String(Path), Value, Length))
            continue;
        const auto* V = static_cast<const uint8_t*>(Value);
        const auto Whole = lp::VerQueryString(Data, uint32_t(Size), QLatin1String(Path));
        const auto InCut = lp::VerQueryString(Same.data(), uint32_t(Same.size()), QLatin1String(Path));
        // Bytes of the value, whichever way its length counts.
        if (size_t(V - Data) + size_t(Length) * 2 <= Same.size()) {
            Check(InCut.has_value());
            Check(*InCut == *Whole);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    QueryBlock(Data, Size);
    QueryDamagedShapes(Data, Size);

    const auto ReadAt = [&](uint64_t Offset, uint64_t Count, void* Out) {
        Check(Offset <= Size && Count <= Size - Offset);
        std::memcpy(Out, Data + Offset, Count);
        return true;
    };
    if (const auto Span = lp::FindElfSection(Size, ReadAt, lp::VersionSectionName)) {
        Check(Span->Offset <= Size && Span->Size <= Size - Span->Offset);
        QueryBlock(Data + Span->Offset, Span->Size);
    }
    return 0;
}
