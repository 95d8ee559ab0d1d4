// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The read-only registry, the Linux texts its view and the memory status are
// built from, and one look at the real services of this machine.
#include "Registry.h"
#include "SysServices.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>

using namespace lp;
using namespace lp::LinuxInfo;

namespace {

// Both paths start without a backslash and leave out the root, so the same text serves as the
// argument of OpenKey and as the value expected back from CurrentPath.
const QString ProcessorPath = QStringLiteral("Hardware\\Description\\System\\CentralProcessor\\0");
const QString OperatingSystemPath = QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");

// gtest builds a new fixture for every test, so each one starts from this same registry content
// and no test sees another's changes.
class RegistryTest : public ::testing::Test {
protected:
    // The view is filled completely before it is installed, and the view it replaces is kept so
    // that the destructor can put it back.
    RegistryTest()
    {
        // Cpu refers to a key held by View. It is last used before the next call of View.Key, so
        // nothing here depends on the reference staying valid when further keys are added.
        TRegKey& Cpu = View.Key(HKEY_LOCAL_MACHINE, ProcessorPath);
        Cpu.SetString(QStringLiteral("Identifier"), QStringLiteral("x86 Family 6 Model 8 Stepping 3"));
        Cpu.SetValue(QStringLiteral("Expandable"), {rdExpandString, QStringLiteral("%SystemRoot%")});
        // Three values whose types are not text. Their data is left empty because only the type
        // matters: reading any of them as a string must raise.
        Cpu.SetValue(QStringLiteral("Mhz"), {rdInteger, {}});
        Cpu.SetValue(QStringLiteral("Blob"), {rdBinary, {}});
        Cpu.SetValue(QStringLiteral("Odd"), {rdUnknown, {}});
        // This key lies above the processor key and has a value of its own, so reading "Level"
        // shows which of the two keys is open.
        View.Key(HKEY_LOCAL_MACHINE, QStringLiteral("Hardware\\Description")).SetString(QStringLiteral("Level"),
                                                                                       QStringLiteral("two"));
        // The same path exists under the other root with a different text. A read of "Identifier"
        // therefore tells which root was really used.
        View.Key(HKEY_CURRENT_USER, ProcessorPath).SetString(QStringLiteral("Identifier"), QStringLiteral("user"));
        Previous = SetRegistryView(&View);
    }
    // The destructor body runs before the members are destroyed, so the global pointer stops
    // referring to View while View still exists.
    ~RegistryTest() override { SetRegistryView(Previous); }

    TMemRegistryView View;
    // Not owned, and null if no view was installed before. It is only handed back to
    // SetRegistryView.
    const IRegistryView* Previous = nullptr;
};

// Without an open key a read answers with empty text instead of an error, and the same holds for a
// value that is missing from the open key. Callers cannot tell these cases apart by the result.
TEST_F(RegistryTest, ReadsTextValuesOfTheOpenKeyOnly)
{
    TRegistry Registry;
    EXPECT_EQ(Registry.ReadString(QStringLiteral("Identifier")), QString()) << "no key open";
    Registry.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(Registry.OpenKey(ProcessorPath.toUpper(), false)) << "key names ignore case";
    EXPECT_EQ(Registry.ReadString(QStringLiteral("IDENTIFIER")), QStringLiteral("x86 Family 6 Model 8 Stepping 3"));
    EXPECT_EQ(Registry.ReadString(QStringLiteral("Expandable")), QStringLiteral("%SystemRoot%"))
        << "read as stored, not expanded";
    EXPECT_EQ(Registry.ReadString(QStringLiteral("Missing")), QString());
    Registry.CloseKey();
    EXPECT_EQ(Registry.ReadString(QStringLiteral("Identifier")), QString());
}

// A value that exists but holds no text raises ERegistryException, unlike a missing one, which
// reads as empty.
TEST_F(RegistryTest, ValueOfAnotherTypeRaisesNamingIt)
{
    TRegistry Registry;
    Registry.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(Registry.OpenKey(ProcessorPath));
    // The last entry finds the value stored as "Mhz" under a different case, and the message must
    // then repeat the name as the caller wrote it, "mhz".
    for (const char* Name : {"Mhz", "Blob", "Odd", "mhz"}) {
        SCOPED_TRACE(Name);
        try {
            Registry.ReadString(QLatin1String(Name));
            // Reached only when ReadString returns normally. The failure is not fatal, so the
            // remaining names are still tried.
            ADD_FAILURE() << "no error";
        } catch (const ERegistryException& E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Invalid data type for '%1'").arg(QLatin1String(Name)));
        }
    }
}

TEST_F(RegistryTest, MissingKeyIsNeverMadeAndKeepsTheOpenKey)
{
    TRegistry Registry;
    Registry.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(Registry.OpenKey(ProcessorPath));
    // The second argument asks for a missing key to be created. The registry is read-only, so the
    // call fails just as it would with false.
    EXPECT_FALSE(Registry.OpenKey(QStringLiteral("\\SOFTWARE\\Nowhere"), true));
    // Asks the view directly, since a false result from OpenKey alone would not prove that no key
    // was added.
    EXPECT_FALSE(View.ReadKey(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Nowhere")).has_value());
    // A failed OpenKey must leave the earlier key open: both its path and its values are still
    // there.
    EXPECT_EQ(Registry.CurrentPath(), ProcessorPath);
    EXPECT_EQ(Registry.ReadString(QStringLiteral("Identifier")), QStringLiteral("x86 Family 6 Model 8 Stepping 3"));
}

TEST_F(RegistryTest, PathsResolveAgainstTheOpenKeyUnlessAbsolute)
{
    TRegistry Registry;
    Registry.SetRootKey(HKEY_LOCAL_MACHINE);
    // A trailing backslash is accepted and does not become part of the path.
    ASSERT_TRUE(Registry.OpenKey(QStringLiteral("Hardware\\Description\\")));
    EXPECT_EQ(Registry.ReadString(QStringLiteral("Level")), QStringLiteral("two"));
    // Appended to the open key: "Hardware\Description" plus "System\CentralProcessor\0" gives
    // exactly ProcessorPath, which the next check confirms.
    ASSERT_TRUE(Registry.OpenKey(QStringLiteral("System\\CentralProcessor\\0")));
    EXPECT_EQ(Registry.CurrentPath(), ProcessorPath);
    // With the processor key open, this looks for "Hardware\Description" below that key, where
    // nothing exists. The leading backslash two lines further on makes the same path start at the
    // root.
    EXPECT_FALSE(Registry.OpenKey(QStringLiteral("Hardware\\Description"))) << "relative to the open key";
    EXPECT_TRUE(Registry.OpenKey(QStringLiteral("\\Hardware\\Description")));
    EXPECT_EQ(Registry.ReadString(QStringLiteral("Level")), QStringLiteral("two"));
}

TEST_F(RegistryTest, ChangingTheRootClosesTheKey)
{
    TRegistry Registry;
    // A new TRegistry starts at the current user's root, which is why the other tests set the
    // local machine root before opening a key.
    EXPECT_EQ(Registry.RootKey(), HKEY_CURRENT_USER);
    ASSERT_TRUE(Registry.OpenKey(ProcessorPath));
    EXPECT_EQ(Registry.ReadString(QStringLiteral("Identifier")), QStringLiteral("user"));
    // The same path also exists under the new root with another Identifier. The empty results
    // below show that the key is closed, not reopened there.
    Registry.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_EQ(Registry.CurrentPath(), QString());
    EXPECT_EQ(Registry.ReadString(QStringLiteral("Identifier")), QString());
}

// ------------------------------------------------------------ /proc/cpuinfo

const char* const IntelCpuInfo = "processor\t: 0\n"
                                 "vendor_id\t: GenuineIntel\n"
                                 "cpu family\t: 6\n"
                                 "model\t\t: 85\n"
                                 "model name\t: Intel(R) Xeon(R) Gold 6248 CPU @ 2.50GHz\n"
                                 "stepping\t: 7\n"
                                 "flags\t\t: fpu vme de pse tsc msr mmx fxsr sse sse2\n"
                                 "\n"
                                 "processor\t: 1\n"
                                 "vendor_id\t: OtherVendor\n"
                                 "cpu family\t: 15\n"
                                 "model\t\t: 1\n"
                                 "stepping\t: 2\n"
                                 "flags\t\t: fpu\n";

// This text has no "vendor_id", "cpu family", "model", "stepping" or "flags" line, so the machine
// name is all that is left for the identifier.
const char* const ArmCpuInfo = "processor\t: 0\n"
                               "BogoMIPS\t: 50.00\n"
                               "Features\t: fp asimd evtstrm aes pmull sha1 sha2 crc32 cpuid\n"
                               "CPU implementer\t: 0x41\n"
                               "CPU architecture: 8\n"
                               "CPU variant\t: 0x3\n"
                               "CPU part\t: 0xd0c\n"
                               "CPU revision\t: 1\n";

// One cpuinfo text with the machine name and the three values expected from it. For the expected
// values nullopt means that the key must not hold the value at all, which differs from holding
// empty text.
struct CpuCase {
    const char* Name;
    // nullopt stands for a file that could not be read, as opposed to one that was read but has no
    // useful fields.
    std::optional<const char*> CpuInfo;
    const char* Machine;
    std::optional<const char*> Identifier;
    std::optional<const char*> Vendor;
    std::optional<const char*> Mmx;
};

// The second block of IntelCpuInfo gives family 15, model 1, stepping 2 and no mmx, yet the result
// stays 6, 85, 7 and MMX from the first. Parts that are missing are left out, with no stray blank
// when the machine is empty ("Model 2"). "mmxext" does not count as mmx, so flags are compared as
// whole words. An unreadable file gives no identifier even though the machine is known, while a
// readable one without fields still gives the machine.
const CpuCase CpuCases[] = {
    {"first processor speaks", IntelCpuInfo, "x86_64", "x86_64 Family 6 Model 85 Stepping 7", "GenuineIntel", "MMX"},
    {"no family, model or stepping", ArmCpuInfo, "aarch64", "aarch64", std::nullopt, std::nullopt},
    {"some parts only", "cpu family : 5\nstepping: 3\nflags: mmxext 3dnow\n", "i686", "i686 Family 5 Stepping 3",
     std::nullopt, std::nullopt},
    {"mmx last, no machine", "model : 2\nflags\t: sse mmx\n", "", "Model 2", std::nullopt, "MMX"},
    {"empty fields are absent", "vendor_id :\ncpu family:\n", "", std::nullopt, std::nullopt, std::nullopt},
    {"no colon, no field", "vendor_id GenuineIntel\n:\n", "x86_64", "x86_64", std::nullopt, std::nullopt},
    {"unreadable file", std::nullopt, "x86_64", std::nullopt, std::nullopt, std::nullopt},
};

// Keeps a missing value (nullopt) apart from an empty one, which ReadString of TRegistry would not
// do.
std::optional<QString> TextOf(const TRegKey& Key, const char* Name)
{
    const TRegData* Data = Key.Value(QLatin1String(Name));
    if (!Data)
        return std::nullopt;
    // An EXPECT, because the ASSERT macros return without a value and so cannot be used in a
    // function that returns one.
    EXPECT_EQ(Data->Type, rdString) << Name;
    return Data->Text;
}

// Turns a table entry into the optional text the tested functions take and return. nullopt stays
// nullopt, and "" becomes a text that is present but empty.
std::optional<QString> Q(std::optional<const char*> S)
{
    return S ? std::optional<QString>(QString::fromUtf8(*S)) : std::nullopt;
}

TEST(SysServicesCpuInfo, ProcessorKeyFromCpuInfo)
{
    for (const CpuCase& C : CpuCases) {
        SCOPED_TRACE(C.Name);
        const TRegKey Key = ProcessorKey(Q(C.CpuInfo), QLatin1String(C.Machine));
        EXPECT_EQ(TextOf(Key, "Identifier"), Q(C.Identifier));
        EXPECT_EQ(TextOf(Key, "VendorIdentifier"), Q(C.Vendor));
        EXPECT_EQ(TextOf(Key, "MMXIdentifier"), Q(C.Mmx));
    }
}

// --------------------------------------------------------------- os-release

struct OsReleaseCase {
    const char* Text;
    const char* Name;
    // nullopt means the name must not appear in the result, while "" means that it appears with an
    // empty value, as for "X=" and "X=\"\"".
    std::optional<const char*> Value;
};

// Single quotes keep everything as written. Within double quotes a backslash disappears only
// before a quote, backslash, dollar or backtick, so "\n" stays two characters. Unquoted, it goes
// and the next character is taken literally, and a bare blank ends the value. Adjacent pieces
// join: "run"'s'together gives runstogether. A backslash ending the text is kept inside double
// quotes but dropped outside them. A blank before the equals sign or a dash in the name voids the
// line, and the last of two assignments wins.
const OsReleaseCase OsReleaseCases[] = {
    {"NAME=Debian\n", "NAME", "Debian"},
    {"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n", "PRETTY_NAME", "Debian GNU/Linux 12 (bookworm)"},
    {"X='single \"kept\" \\n $HOME'\n", "X", "single \"kept\" \\n $HOME"},
    {"X=\"a \\\"q\\\" \\\\ \\$x \\`c\\` \\n\"\n", "X", "a \"q\" \\ $x `c` \\n"},
    {"X=unquoted\\ blank\\\"\n", "X", "unquoted blank\""},
    {"X=\"run\"'s'together\n", "X", "runstogether"},
    {"X=first second\n", "X", "first"},
    {"X=\"unterminated value\n", "X", "unterminated value"},
    {"X=\n", "X", ""},
    {"X=\"\"\n", "X", ""},
    {"  X = spaced\n", "X", std::nullopt},
    {"  X=indented\r\n", "X", "indented"},
    {"# X=comment\n", "X", std::nullopt},
    {"BAD-NAME=1\n", "BAD-NAME", std::nullopt},
    {"=nameless\n", "", std::nullopt},
    {"X=1\nX=2\n", "X", "2"},
    {"X=\"ends in backslash\\", "X", "ends in backslash\\"},
    {"X=\\", "X", ""},
    {"X=caf\xc3\xa9\n", "X", "caf\xc3\xa9"},
};

TEST(SysServicesOsRelease, AssignmentsWithShellQuoting)
{
    for (const OsReleaseCase& C : OsReleaseCases) {
        SCOPED_TRACE(C.Text);
        const QMap<QString, QString> Values = ParseOsRelease(QString::fromUtf8(C.Text));
        const QString Name = QString::fromUtf8(C.Name);
        // value() gives empty text for a name that is not in the map, so contains() is asked first
        // to keep "not assigned" apart from "assigned empty".
        EXPECT_EQ(Values.contains(Name) ? std::optional<QString>(Values.value(Name)) : std::nullopt, Q(C.Value));
    }
}

struct OsKeyCase {
    const char* Name;
    std::optional<const char*> OsRelease;
    std::optional<const char*> ProductName;
    std::optional<const char*> Version;
};

// VERSION is preferred to VERSION_ID: the full case gives "12 (bookworm)", not "12". VERSION_ID
// serves only when VERSION is missing, and NAME does not stand in for a missing PRETTY_NAME.
const OsKeyCase OsKeyCases[] = {
    {"full", "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_ID=\"12\"\nVERSION=\"12 (bookworm)\"\n",
     "Debian GNU/Linux 12 (bookworm)", "12 (bookworm)"},
    {"rolling release", "PRETTY_NAME=\"Arch Linux\"\nVERSION_ID=20240101\n", "Arch Linux", "20240101"},
    {"neither", "NAME=Minimal\n", std::nullopt, std::nullopt},
    {"unreadable", std::nullopt, std::nullopt, std::nullopt},
};

TEST(SysServicesOsRelease, OperatingSystemKey)
{
    for (const OsKeyCase& C : OsKeyCases) {
        SCOPED_TRACE(C.Name);
        // The kernel release and the owner do not come from os-release, so both values must be
        // there in every case, also when the file is unreadable.
        const TRegKey Key = OperatingSystemKey(Q(C.OsRelease), QStringLiteral("6.1.0-18-amd64"),
                                               QStringLiteral("Jane Doe"));
        EXPECT_EQ(TextOf(Key, "ProductName"), Q(C.ProductName));
        EXPECT_EQ(TextOf(Key, "Version"), Q(C.Version));
        EXPECT_EQ(TextOf(Key, "VersionNumber"), QStringLiteral("6.1.0-18-amd64"));
        EXPECT_EQ(TextOf(Key, "RegisteredOwner"), QStringLiteral("Jane Doe"));
        EXPECT_EQ(TextOf(Key, "RegisteredOrganization"), std::nullopt);
    }
    // An empty release or owner must leave its value out of the key instead of storing empty text,
    // hence a count of zero.
    const TRegKey Bare = OperatingSystemKey(std::nullopt, QString(), QString());
    EXPECT_EQ(Bare.ValueCount(), 0) << "nothing known, nothing answered";
}

// The full name is the text before the first comma, with blanks around it removed. If nothing
// remains, as with ",Room 12,," or three blanks, the login "jdoe" is used. An ampersand is kept as
// it is and not replaced by the login.
TEST(SysServicesAccounts, OwnerIsTheGecosFullNameOrElseTheLogin)
{
    const struct {
        const char* Gecos;
        const char* Owner;
    } Cases[] = {
        {"Jane Doe,Room 12,555-0100,555-0199,other", "Jane Doe"},
        {"Jane Doe", "Jane Doe"},
        {" Jane Doe ,,,", "Jane Doe"},
        {"Smith & Sons", "Smith & Sons"},
        {"J\xc3\xb6rg M\xc3\xbcller,,,", "J\xc3\xb6rg M\xc3\xbcller"},
        {",Room 12,,", "jdoe"},
        {"", "jdoe"},
        {"   ", "jdoe"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Gecos);
        EXPECT_EQ(OwnerName(QString::fromUtf8(C.Gecos), QStringLiteral("jdoe")), QString::fromUtf8(C.Owner));
    }
}

// ------------------------------------------------------------ memory status

constexpr uint64_t KiB = 1024;
// 1024 to the fourth power, or 2^40 bytes, so the 128 TiB used below is 2^47.
constexpr uint64_t TiB = KiB * KiB * KiB * KiB;

// MemFree and MemAvailable differ on purpose, so the result shows which one was used. The last
// line has no unit, as a plain count.
const char* const MemInfo = "MemTotal:       16318412 kB\n"
                            "MemFree:         1234567 kB\n"
                            "MemAvailable:    9876543 kB\n"
                            "Buffers:          345678 kB\n"
                            "SwapTotal:       2097148 kB\n"
                            "SwapFree:        1048576 kB\n"
                            "HugePages_Total:       0\n";

// The peak size is larger than the current one. Only VmSize, 812345 kB, may be taken off the
// address space.
const char* const ProcStatus = "Name:\tlabelpack_tests\n"
                               "Umask:\t0022\n"
                               "VmPeak:\t  900000 kB\n"
                               "VmSize:\t  812345 kB\n";

TEST(SysServicesMemory, SizeFieldsInBytes)
{
    // A field counts only as a name, a colon, one number and optionally "kB", which multiplies by
    // 1024; B has no unit and stays 2. Left out are C for its unit, D for its number, E for the
    // missing colon, F for its second number and H for having none.
    const QMap<QString, uint64_t> Fields =
        ParseSizeFields(QStringLiteral("A: 1 kB\nB:\t2\nC: 3 MB\nD: x kB\nE 5 kB\nF: 1 2 kB\n"
                                       "G: 18446744073709551615 kB\nH:\n"));
    EXPECT_EQ(Fields.value(QStringLiteral("A")), KiB);
    EXPECT_EQ(Fields.value(QStringLiteral("B")), 2u);
    EXPECT_EQ(Fields.value(QStringLiteral("G")), UINT64_MAX) << "held at the largest figure, not wrapped";
    for (const char* Skipped : {"C", "D", "E", "F", "H"})
        EXPECT_FALSE(Fields.contains(QLatin1String(Skipped))) << Skipped;
}

TEST(SysServicesMemory, StatusFromMemInfoAndProcessStatus)
{
    // Page file figures are memory plus swap: 16318412 + 2097148 = 18415560 kB in total and
    // 9876543 + 1048576 = 10925119 kB available. Available memory comes from MemAvailable, not
    // from the much smaller MemFree.
    const TMemoryStatus S = MemoryStatusFrom(QString::fromLatin1(MemInfo), QString::fromLatin1(ProcStatus), 128 * TiB);
    EXPECT_EQ(S.TotalPhys, 16318412 * KiB) << "more than 4 GiB, not cut to 32 bits";
    EXPECT_EQ(S.AvailPhys, 9876543 * KiB);
    EXPECT_EQ(S.TotalPageFile, (16318412 + 2097148) * KiB);
    EXPECT_EQ(S.AvailPageFile, (9876543 + 1048576) * KiB);
    EXPECT_EQ(S.TotalVirtual, 128 * TiB);
    EXPECT_EQ(S.AvailVirtual, 128 * TiB - 812345 * KiB);
    // The used share in whole percent, rounded down: 6441869 of 16318412 kB is about 39.5 percent
    // and gives 39.
    EXPECT_EQ(S.MemoryLoad, 100 * (16318412 - 9876543) / 16318412);
}

TEST(SysServicesMemory, MissingOrOddTexts)
{
    // Without MemAvailable, MemFree takes its place: (1000 - 250) of 1000 kB used is a load of 75.
    // A total of zero gives load 0 and no division. Differences stop at zero: 2 kB available of 1
    // kB gives load 0, and 200 kB used of 100 kB leaves no address space, though the available
    // figure itself stays at 2 kB. Sums stop at UINT64_MAX, as when 5 bytes of swap are added to
    // it, and the load is still 100 there, where multiplying the total by 100 first would
    // overflow.
    const struct {
        const char* Name;
        std::optional<const char*> MemInfo;
        std::optional<const char*> ProcStatus;
        uint64_t AddressSpace;
        // Filled by position: load, total and available memory, total and available page file,
        // total and available address space. Reordering the members of TMemoryStatus would
        // silently change what these rows mean.
        TMemoryStatus Expected;
    } Cases[] = {
        {"old kernel without MemAvailable", "MemTotal: 1000 kB\nMemFree: 250 kB\n", "VmSize: 10 kB\n", 100 * KiB,
         {75, 1000 * KiB, 250 * KiB, 1000 * KiB, 250 * KiB, 100 * KiB, 90 * KiB}},
        {"unreadable files", std::nullopt, std::nullopt, 100 * KiB, {0, 0, 0, 0, 0, 100 * KiB, 100 * KiB}},
        {"empty meminfo", "", "", 100, {0, 0, 0, 0, 0, 100, 100}},
        {"available above total", "MemTotal: 1 kB\nMemAvailable: 2 kB\n", "VmSize: 200 kB\n", 100 * KiB,
         {0, KiB, 2 * KiB, KiB, 2 * KiB, 100 * KiB, 0}},
        {"nothing available", "MemTotal: 3 kB\nMemAvailable: 0 kB\n", "", 0, {100, 3 * KiB, 0, 3 * KiB, 0, 0, 0}},
        {"tabs, carriage returns and a field given twice, the last one counting",
         "MemTotal:\t 500 kB\r\nMemTotal: 1000 kB\nMemAvailable:\t250\tkB\r\n", "VmSize:  10 kB\r\n", 100 * KiB,
         {75, 1000 * KiB, 250 * KiB, 1000 * KiB, 250 * KiB, 100 * KiB, 90 * KiB}},
        {"figures beyond any machine", "MemTotal: 18446744073709551615\nMemAvailable: 0\nSwapTotal: 5\n", "", 0,
         {100, UINT64_MAX, 0, UINT64_MAX, 0, 0, 0}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TMemoryStatus S = MemoryStatusFrom(Q(C.MemInfo), Q(C.ProcStatus), C.AddressSpace);
        EXPECT_EQ(S.MemoryLoad, C.Expected.MemoryLoad);
        EXPECT_EQ(S.TotalPhys, C.Expected.TotalPhys);
        EXPECT_EQ(S.AvailPhys, C.Expected.AvailPhys);
        EXPECT_EQ(S.TotalPageFile, C.Expected.TotalPageFile);
        EXPECT_EQ(S.AvailPageFile, C.Expected.AvailPageFile);
        EXPECT_EQ(S.TotalVirtual, C.Expected.TotalVirtual);
        EXPECT_EQ(S.AvailVirtual, C.Expected.AvailVirtual);
    }
}

// The argument is the process's own limit, and nullopt means there is none. The smaller of limit
// and architecture counts: 2^30 is returned as given, while UINT64_MAX cannot raise the result
// above the architecture's size.
TEST(SysServicesMemory, AddressSpaceIsTheArchitecturesUnlessLimitedBelowIt)
{
    const uint64_t Architecture = AddressSpaceSize(std::nullopt);
#if defined(__x86_64__)
    EXPECT_EQ(Architecture, 128 * TiB);
#endif
    EXPECT_GT(Architecture, 0u);
    EXPECT_EQ(AddressSpaceSize(uint64_t(1) << 30), uint64_t(1) << 30);
    EXPECT_EQ(AddressSpaceSize(UINT64_MAX), Architecture);
}

// A regular file hands a read as much as it asks for (4096 bytes at first):
// the text grows past that, and a stop ends the reading with the read that
// brought it, also when its two characters come in two reads.
TEST(SysServicesFiles, ReadsWholeTextsOrStopsAfterTheReadHoldingTheStop)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const struct {
        const char* Name;
        // At 4095 the first line feed is the last byte of the first read and the second one opens
        // the next read, so a search within single reads would miss the stop.
        qsizetype StopAt;  // where "\n\n" starts; -1: nowhere
        const char* Until;
        // Length of the text returned. It is not cut at the stop: one at 100 still yields the full
        // first 4096 bytes, and one at 5000 yields both reads, 8192 bytes.
        qsizetype Expected;
    } Cases[] = {
        {"whole", -1, nullptr, 10000},
        {"no stop in the text", -1, "\n\n", 10000},
        {"stop in the first read", 100, "\n\n", 4096},
        {"stop in the second read", 5000, "\n\n", 8192},
        {"stop across two reads", 4095, "\n\n", 8192},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        QByteArray Text(10000, 'x');
        // Two characters replace two, so the text stays 10000 bytes long in every case.
        if (C.StopAt >= 0)
            Text.replace(C.StopAt, 2, "\n\n");
        const QString Path = Dir.filePath(QString::fromLatin1(C.Name));
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Text);
        // Closing writes out what QFile still buffers. Without it ReadTextFile could see a shorter
        // file.
        File.close();
        const std::optional<QString> Read = ReadTextFile(Path, C.Until);
        ASSERT_TRUE(Read.has_value());
        EXPECT_EQ(*Read, QString::fromLatin1(Text.left(C.Expected)));
    }
    EXPECT_FALSE(ReadTextFile(Dir.filePath(QStringLiteral("missing"))).has_value());
}

// A file put over one the reader serves cannot hold it up or take the memory:
// what is not a regular file is not read, and a long one is read up to the
// bound.
TEST(SysServicesFiles, RefusesWhatIsNoRegularFileAndBoundsWhatItReads)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Fifo = Dir.filePath(QStringLiteral("fifo"));
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    // A reader that simply opened it would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(Fifo).constData(), 0600), 0);
    const QString Zero = Dir.filePath(QStringLiteral("zero"));
    // A symbolic link to a device that never reaches an end. It must be judged by what it leads
    // to, not by being a link.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Zero));
    // Covers a pipe, a link to a device, the device itself and a directory. Each is refused with
    // and without a stop text.
    for (const QString& Path : {Fifo, Zero, QStringLiteral("/dev/zero"), Dir.path()}) {
        SCOPED_TRACE(Path.toStdString());
        EXPECT_FALSE(ReadTextFile(Path).has_value());
        EXPECT_FALSE(ReadTextFile(Path, "\n\n").has_value());
    }

    const QString Long = Dir.filePath(QStringLiteral("long"));
    QFile File(Long);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    // 5000 bytes more than the bound, so that a reader without one would return a longer text.
    File.write(QByteArray(MaxTextFileSize + 5000, 'x'));
    File.close();
    const std::optional<QString> Read = ReadTextFile(Long);
    ASSERT_TRUE(Read.has_value());
    // A file that is too long is not an error: its first MaxTextFileSize bytes come back as a
    // normal result.
    EXPECT_EQ(Read->size(), MaxTextFileSize);
}

// ---------------------------------------------------- this machine, for real

TEST(SysServicesLinux, RegistryViewAnswersTheLabelsKeys)
{
    // Passing null returns to the machine's own view, and the result is the view installed until
    // now. Anything but null there means an earlier test did not restore it, and the checks below
    // would have started from a false state.
    ASSERT_EQ(SetRegistryView(nullptr), nullptr) << "a test left its view installed";
    TRegistry Registry;
    Registry.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(Registry.OpenKey(ProcessorPath));
    // The file is read here as well, because which values must exist depends on the processor.
    // Each check below applies only if its field is in the text.
    const std::optional<QString> CpuInfo = ReadTextFile(QStringLiteral("/proc/cpuinfo"));
    ASSERT_TRUE(CpuInfo.has_value());
    EXPECT_FALSE(Registry.ReadString(QStringLiteral("Identifier")).isEmpty());
    if (CpuInfo->contains(QLatin1String("vendor_id"))) {
        EXPECT_FALSE(Registry.ReadString(QStringLiteral("VendorIdentifier")).isEmpty());
    }
    // The blanks on both sides keep "mmxext" from matching. If mmx is the last flag on its line
    // the check is merely skipped.
    if (CpuInfo->contains(QLatin1String(" mmx "))) {
        EXPECT_EQ(Registry.ReadString(QStringLiteral("MMXIdentifier")), QStringLiteral("MMX"));
    }
    // Needed before the next OpenKey: OperatingSystemPath has no leading backslash and would
    // otherwise be looked up below the processor key.
    Registry.CloseKey();

    ASSERT_TRUE(Registry.OpenKey(OperatingSystemPath));
    // A missing os-release counts as empty text, so the product name is then not required.
    if (ReadTextFile(QStringLiteral("/etc/os-release")).value_or(QString()).contains(QLatin1String("PRETTY_NAME="))) {
        EXPECT_FALSE(Registry.ReadString(QStringLiteral("ProductName")).isEmpty());
    }
    EXPECT_FALSE(Registry.ReadString(QStringLiteral("VersionNumber")).isEmpty());
    EXPECT_FALSE(Registry.ReadString(QStringLiteral("RegisteredOwner")).isEmpty());
    EXPECT_EQ(Registry.ReadString(QStringLiteral("RegisteredOrganization")), QString());
    // The leading backslash makes this a lookup from the root. A path that is only the beginning
    // of a known key is not itself a key in this view.
    EXPECT_FALSE(Registry.OpenKey(QStringLiteral("\\SOFTWARE\\Microsoft")));
}

TEST(SysServicesLinux, QueriesAnswer)
{
    // As with the registry view, null selects the real services, and the returned pointer shows
    // whether a test left its own in place.
    ASSERT_EQ(SetSysServices(nullptr), nullptr) << "a test left its services installed";
    const ISysServices& Sys = SysServices();
    EXPECT_EQ(Sys.PlatformId(), VER_PLATFORM_WIN32_NT);
    for (const QString& Dir : {Sys.WindowsDirectory(), Sys.SystemDirectory()}) {
        EXPECT_FALSE(Dir.isEmpty());
        EXPECT_TRUE(QFileInfo(Dir).isDir()) << Dir.toStdString();
    }
    // The real figures change from run to run, so only relations that hold on a running machine
    // are checked, such as page file totals that include the memory and so cannot be smaller.
    const TMemoryStatus S = Sys.MemoryStatus();
    EXPECT_GT(S.TotalPhys, 0u);
    EXPECT_LE(S.AvailPhys, S.TotalPhys);
    EXPECT_GE(S.TotalPageFile, S.TotalPhys);
    EXPECT_GT(S.TotalVirtual, 0u);
    EXPECT_LT(S.AvailVirtual, S.TotalVirtual) << "this process takes some address space";
    EXPECT_LE(S.MemoryLoad, 100u);
}

}  // namespace
