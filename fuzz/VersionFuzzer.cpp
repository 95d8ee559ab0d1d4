// Feeds arbitrary bytes to the two readers behind the version label: the
// sub-block query, taking the input as a version-information block, and the
// ELF section search, taking it as a file (and the section it finds, if any,
// as a block). Besides the sanitizers' own checks, every value found must lie
// inside the input, and no read of the file may be asked for outside it.
//
//   cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DLABELPACK_FUZZ=ON -DLABELPACK_TESTS=OFF
//   cmake --build build-fuzz --target version_fuzzer
//   build-fuzz/fuzz/version_fuzzer -max_total_time=180 fuzz/corpus/version
#include "VersionInfo.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    QueryBlock(Data, Size);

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
