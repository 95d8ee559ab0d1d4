// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "SysServices.h"

#include "Service.h"

#include <QFile>
#include <QFileInfo>

#include <sys/resource.h>

#include <array>
#include <limits>
#include <string_view>

namespace lp {

namespace {

// Where a user looks for what the Windows and System directories held: the
// system's configuration, and its shared libraries.
const QString ConfigurationDirectory = QStringLiteral("/etc");
const QString LibraryDirectory = QStringLiteral("/usr/lib");

QString ExistingDirectory(const QString& Path)
{
    return QFileInfo(Path).isDir() ? Path : QString();
}

std::optional<uint64_t> AddressSpaceRLimit()
{
    rlimit Limit{};
    if (getrlimit(RLIMIT_AS, &Limit) != 0 || Limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return static_cast<uint64_t>(Limit.rlim_cur);
}

class TLinuxSysServices : public ISysServices {
public:
    uint32_t PlatformId() const override { return VER_PLATFORM_WIN32_NT; }
    QString WindowsDirectory() const override { return ExistingDirectory(ConfigurationDirectory); }
    QString SystemDirectory() const override { return ExistingDirectory(LibraryDirectory); }
    TMemoryStatus MemoryStatus() const override
    {
        return LinuxInfo::MemoryStatusFrom(LinuxInfo::ReadTextFile(QStringLiteral("/proc/meminfo")),
                                           LinuxInfo::ReadTextFile(QStringLiteral("/proc/self/status")),
                                           LinuxInfo::AddressSpaceSize(AddressSpaceRLimit()));
    }
};

constexpr uint64_t KiB = 1024;
constexpr uint64_t GiB = KiB * KiB * KiB;
constexpr uint64_t TiB = GiB * KiB;

// The kernel's default user address space (TASK_SIZE) per architecture.
constexpr uint64_t ArchitectureAddressSpace()
{
#if defined(__x86_64__) || defined(__powerpc64__)
    return 128 * TiB;
#elif defined(__aarch64__)
    return 256 * TiB;
#else
    return sizeof(void*) == 8 ? 128 * TiB : 3 * GiB;
#endif
}

uint64_t SaturatingMultiply(uint64_t A, uint64_t B)
{
    if (A != 0 && B > std::numeric_limits<uint64_t>::max() / A)
        return std::numeric_limits<uint64_t>::max();
    return A * B;
}

uint64_t SaturatingAdd(uint64_t A, uint64_t B)
{
    return B > std::numeric_limits<uint64_t>::max() - A ? std::numeric_limits<uint64_t>::max() : A + B;
}

uint64_t LessOrZero(uint64_t A, uint64_t B) { return A > B ? A - B : 0; }

}  // namespace

namespace {

TService<const ISysServices>& Installed()
{
    static const TLinuxSysServices Linux;
    static TService<const ISysServices> Service(Linux);
    return Service;
}

}  // namespace

const ISysServices& SysServices() { return Installed().Get(); }

const ISysServices* SetSysServices(const ISysServices* Services) { return Installed().Install(Services); }

namespace LinuxInfo {

std::optional<QString> ReadTextFile(const QString& Path, const char* Until)
{
    // Asked before opening: opening a FIFO waits for a writer.
    if (!QFileInfo(Path).isFile())
        return std::nullopt;
    QFile File(Path);
    // Unbuffered: read straight into the text, without a buffer of the
    // device's own, and without growing the text by its large steps.
    if (!File.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    const std::string_view Stop = Until ? std::string_view(Until) : std::string_view();
    QByteArray Bytes(4096, Qt::Uninitialized);
    qsizetype Held = 0;
    for (;;) {
        const qint64 Got = File.read(Bytes.data() + Held, Bytes.size() - Held);
        if (Got < 0)
            return std::nullopt;
        if (Got == 0)
            break;
        // The stop may straddle two reads.
        const qsizetype From = std::max<qsizetype>(0, Held - qsizetype(Stop.size()));
        Held += Got;
        const std::string_view Read(Bytes.constData(), size_t(Held));
        if (!Stop.empty() && Read.find(Stop, size_t(From)) != std::string_view::npos)
            break;
        if (Held == MaxTextFileSize)
            break;
        if (Held == Bytes.size())
            Bytes.resize(std::min(Bytes.size() * 2, MaxTextFileSize));
    }
    Bytes.truncate(Held);
    return QString::fromUtf8(Bytes);
}

namespace {

// Calls Use(Name, Bytes) for each "Name: value [kB]" line of Text, in order.
// Walked in place: the memory label reads these files at every caption it
// builds, one of them as the demo window starts.
template <class F>
void ForEachSizeField(QStringView Text, F Use)
{
    for (const QStringView Line : Text.split(QLatin1Char('\n'))) {
        const qsizetype Colon = Line.indexOf(QLatin1Char(':'));
        if (Colon <= 0)
            continue;
        // The kernel pads with tabs in one file and spaces in the other: any
        // run of blanks parts the words.
        QStringView Words[3];
        int Count = 0;
        qsizetype I = Colon + 1;
        while (Count < 3) {
            while (I < Line.size() && Line[I].isSpace())
                ++I;
            if (I == Line.size())
                break;
            const qsizetype Start = I;
            while (I < Line.size() && !Line[I].isSpace())
                ++I;
            Words[Count++] = Line.mid(Start, I - Start);
        }
        if (Count == 0 || Count > 2)
            continue;
        bool Ok = false;
        const uint64_t Number = Words[0].toULongLong(&Ok);
        if (!Ok)
            continue;
        uint64_t Scale = 1;
        if (Count == 2) {
            if (Words[1] != QLatin1String("kB"))
                continue;
            Scale = KiB;
        }
        Use(Line.left(Colon).trimmed(), SaturatingMultiply(Number, Scale));
    }
}

// The last value of each of Names in Text, as ParseSizeFields keeps them, in
// one walk.
template <size_t N>
std::array<std::optional<uint64_t>, N> SizeFields(QStringView Text, const std::array<QLatin1String, N>& Names)
{
    std::array<std::optional<uint64_t>, N> Found;
    ForEachSizeField(Text, [&](QStringView Field, uint64_t Bytes) {
        for (size_t I = 0; I < N; ++I)
            if (Field == Names[I])
                Found[I] = Bytes;
    });
    return Found;
}

}  // namespace

QMap<QString, uint64_t> ParseSizeFields(const QString& Text)
{
    QMap<QString, uint64_t> Fields;
    ForEachSizeField(Text, [&](QStringView Name, uint64_t Bytes) { Fields.insert(Name.toString(), Bytes); });
    return Fields;
}

uint64_t AddressSpaceSize(std::optional<uint64_t> AddressSpaceLimit)
{
    const uint64_t Architecture = ArchitectureAddressSpace();
    return AddressSpaceLimit && *AddressSpaceLimit < Architecture ? *AddressSpaceLimit : Architecture;
}

TMemoryStatus MemoryStatusFrom(const std::optional<QString>& MemInfo, const std::optional<QString>& ProcStatus,
                               uint64_t AddressSpace)
{
    TMemoryStatus Status;
    if (MemInfo) {
        const auto [Total, Available, Free, SwapTotal, SwapFree] = SizeFields(
            *MemInfo, std::array{QLatin1String("MemTotal"), QLatin1String("MemAvailable"), QLatin1String("MemFree"),
                                 QLatin1String("SwapTotal"), QLatin1String("SwapFree")});
        Status.TotalPhys = Total.value_or(0);
        Status.AvailPhys = Available ? *Available : Free.value_or(0);
        Status.TotalPageFile = SaturatingAdd(Status.TotalPhys, SwapTotal.value_or(0));
        Status.AvailPageFile = SaturatingAdd(Status.AvailPhys, SwapFree.value_or(0));
        if (Status.TotalPhys > 0) {
            const uint64_t Used = LessOrZero(Status.TotalPhys, Status.AvailPhys);
            // Used * 100 could overflow only for totals beyond any machine,
            // but the texts come from outside.
            Status.MemoryLoad = Used <= std::numeric_limits<uint64_t>::max() / 100
                ? Used * 100 / Status.TotalPhys
                : Used / (Status.TotalPhys / 100);
        }
    }
    Status.TotalVirtual = AddressSpace;
    const uint64_t VmSize = ProcStatus ? SizeFields(*ProcStatus, std::array{QLatin1String("VmSize")})[0].value_or(0) : 0;
    Status.AvailVirtual = LessOrZero(AddressSpace, VmSize);
    return Status;
}

}  // namespace LinuxInfo

}  // namespace lp
