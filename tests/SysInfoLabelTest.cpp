// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The system-information label through prepared registry values and system
// answers: what its caption says for every item, when it reads again, and how
// it takes odd values and short title lists.
#include "Forms.h"
#include "Registry.h"
#include "SysInfoLabel.h"
#include "SysServices.h"

#include <gtest/gtest.h>

using namespace lp;

namespace {

// Checks the label's captions against an in-memory registry and a fake set of system answers, both
// reached through process-wide hooks. The fixture fills the two fakes, installs them before a test
// body runs and puts the previous ones back afterwards. A label picks up its registry texts and
// directories while it is constructed, so a test must change those before calling NewLabel. Memory
// figures are fetched again whenever the item or the title switch is written, so they can be
// changed later. One table of items, titles and values drives the checks that walk over every
// item.
const QString ProcessorPath = QStringLiteral("Hardware\\Description\\System\\CentralProcessor\\0");
const QString NtPath = QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");
const QString WindowsPath = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion");

// Answers from plain public fields, so a test changes what the system reports by assigning to
// them, even after a label exists.
class TFakeSysServices : public ISysServices {
public:
    uint32_t PlatformId() const override { return Platform; }
    QString WindowsDirectory() const override { return WindowsDir; }
    QString SystemDirectory() const override { return SystemDir; }
    TMemoryStatus MemoryStatus() const override
    {
        // Counted so that tests can tell a caption rebuild from a mere repaint; the counter is
        // mutable because the interface method is const.
        ++MemoryReads;
        return Memory;
    }

    // The platform decides which registry key supplies the product and version texts: this value
    // selects NtPath, VER_PLATFORM_WIN32_WINDOWS selects WindowsPath.
    uint32_t Platform = VER_PLATFORM_WIN32_NT;
    QString WindowsDir = QStringLiteral("/etc");
    QString SystemDir = QStringLiteral("/usr/lib");
    // Filled by position: load, physical total and available, page file total and available,
    // virtual total and available. The item table lists the virtual figures before the page file
    // ones, so the two orders must not be confused. All seven numbers differ, which makes a
    // swapped field show up as a wrong caption.
    TMemoryStatus Memory{37,
                         17179869184,  // 16 GiB: beyond 32 bits
                         4294967295,   // the largest 32-bit figure
                         21474836480,
                         6442450944,
                         140737488355328,
                         140737354137600};
    mutable int MemoryReads = 0;
};

// Counts repaint requests and then passes them on, so the label behaves as usual. A repaint made
// inside the base constructor is not counted, because the override is not yet in effect there.
class CountingSysInfoLabel : public TSysInfoLabel {
public:
    using TSysInfoLabel::TSysInfoLabel;
    void Repaint() override
    {
        ++Repaints;
        TSysInfoLabel::Repaint();
    }
    int Repaints = 0;
};

class SysInfoLabelTest : public ::testing::Test {
protected:
    // The fakes are filled before they are installed, and each setter hands back the view it
    // replaced, which is kept for the destructor.
    SysInfoLabelTest()
    {
        Prepare();
        PreviousRegistry = SetRegistryView(&Registry);
        PreviousServices = SetSysServices(&Sys);
    }
    // Runs before the members are destroyed, so the hooks no longer point at Registry and Sys when
    // those go away.
    ~SysInfoLabelTest() override
    {
        SetRegistryView(PreviousRegistry);
        SetSysServices(PreviousServices);
    }

    // A system that answers everything, as a test starts with.
    void Prepare()
    {
        // Both fakes are assigned in place rather than replaced, so the installed pointers stay
        // valid and a test may call Prepare again midway. The assignment also sets MemoryReads
        // back to zero.
        Registry = TMemRegistryView();
        Sys = TFakeSysServices();
        TRegKey& Cpu = Registry.Key(HKEY_LOCAL_MACHINE, ProcessorPath);
        Cpu.SetString(QStringLiteral("Identifier"), QStringLiteral("x86_64 Family 6 Model 85 Stepping 7"));
        Cpu.SetString(QStringLiteral("VendorIdentifier"), QStringLiteral("GenuineIntel"));
        Cpu.SetString(QStringLiteral("MMXIdentifier"), QStringLiteral("MMX"));
        TRegKey& Nt = Registry.Key(HKEY_LOCAL_MACHINE, NtPath);
        Nt.SetString(QStringLiteral("ProductName"), QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
        Nt.SetString(QStringLiteral("RegisteredOrganization"), QStringLiteral("Smith & Sons"));
        Nt.SetString(QStringLiteral("RegisteredOwner"), QStringLiteral("Jane Doe"));
        Nt.SetString(QStringLiteral("Version"), QStringLiteral("12 (bookworm)"));
        Nt.SetString(QStringLiteral("VersionNumber"), QStringLiteral("6.1.0-18-amd64"));
        // This key deliberately has no owner or organization and holds different texts from the NT
        // key, so a read from the wrong key is noticed.
        TRegKey& Windows = Registry.Key(HKEY_LOCAL_MACHINE, WindowsPath);
        Windows.SetString(QStringLiteral("ProductName"), QStringLiteral("Windows 98"));
        Windows.SetString(QStringLiteral("VersionNumber"), QStringLiteral("4.10.1998"));
    }

    // The label belongs to Owner, which frees it; tests must not delete it.
    CountingSysInfoLabel* NewLabel() { return new CountingSysInfoLabel(&Owner); }

    TMemRegistryView Registry;
    TFakeSysServices Sys;
    const IRegistryView* PreviousRegistry = nullptr;
    const ISysServices* PreviousServices = nullptr;
    // Declared last and therefore destroyed first, so the labels it owns are gone before Registry
    // and Sys are.
    TComponent Owner{nullptr};
};

struct ItemCase {
    TViewSysInfo Item;
    const char* Title;
    const char* Value;
};

// Must stay in the order of the TViewSysInfo values, because a test indexes it by item:
// svProductName is 7 and has to be the eighth row. The leading space in the second title is part
// of the expected text.
const ItemCase Items[] = {
    {svTotalPhysicalMemory, "Total Physical Memory:", "17179869184"},
    {svAvailPhysicalMemory, " Available Physical Memory:", "4294967295"},
    {svTotalVirtualMemory, "Total Virtual Memory:", "140737488355328"},
    {svAvailVirtualMemory, "Available Virtual Memory:", "140737354137600"},
    {svTotalPageFile, "Total Page File:", "21474836480"},
    {svAvailPageFile, "Available Page File:", "6442450944"},
    {svMemoryLoad, "Memory Load:", "37"},
    {svProductName, "Product Name:", "Debian GNU/Linux 12 (bookworm)"},
    {svRegisteredOrganization, "Registered Organization:", "Smith & Sons"},
    {svRegisteredOwner, "Registered Owner:", "Jane Doe"},
    {svWindowsDir, "WindowsDir:", "/etc"},
    {svSystemDir, "System Dir:", "/usr/lib"},
    {svVersion, "Version:", "12 (bookworm)"},
    {svVersionNumber, "Version Number:", "6.1.0-18-amd64"},
    {svCPUIdentifier, "CPU Identifier:", "x86_64 Family 6 Model 85 Stepping 7"},
    {svCPUMMXIdentifier, "CPU MMX Identifier:", "MMX"},
    {svCPUVendorIdentifier, "CPU Vendor Identifier:", "GenuineIntel"},
};

TEST_F(SysInfoLabelTest, StartsWithTheTotalPhysicalMemoryAfterItsTitle)
{
    TSysInfoLabel* Label = NewLabel();
    EXPECT_EQ(Label->Caption(), QStringLiteral("Total Physical Memory: 17179869184"));
    EXPECT_EQ(Label->VeiwSysInfo(), svTotalPhysicalMemory);
    EXPECT_TRUE(Label->ShowTitle());
    // Fatal on a mismatch, since the loop below reads titles by index and a shorter list would
    // raise instead of failing cleanly.
    ASSERT_EQ(Label->Comments().Count(), 17);
    for (const ItemCase& C : Items)
        EXPECT_EQ(Label->Comments().Strings(C.Item), QString::fromLatin1(C.Title));
}

TEST_F(SysInfoLabelTest, EveryItemWithAndWithoutItsTitle)
{
    TSysInfoLabel* Label = NewLabel();
    for (const ItemCase& C : Items) {
        SCOPED_TRACE(C.Title);
        // The switch is turned back on in each round because the previous round left it off; both
        // setters rebuild the caption, so the order of these two calls does not matter here.
        Label->SetShowTitle(true);
        Label->SetVeiwSysInfo(C.Item);
        EXPECT_EQ(Label->Caption(), QString::fromLatin1(C.Title) + QLatin1Char(' ') + QString::fromLatin1(C.Value));
        Label->SetShowTitle(false);
        EXPECT_EQ(Label->Caption(), QString::fromLatin1(C.Value));
    }
}

// Each way a text can be missing leaves its value empty: the title and one
// space with the title, nothing without.
TEST_F(SysInfoLabelTest, MissingTextsShowAsEmptyValues)
{
    const struct {
        const char* Name;
        // Damages the freshly prepared fakes in one way, before the label is built.
        std::function<void(TMemRegistryView&, TFakeSysServices&)> Break;
        // The items expected to lose their value. It must name at least one, as the check at the
        // end of the loop looks at the first.
        std::vector<TViewSysInfo> Empty;
    } Cases[] = {
        {"value missing",
         [](TMemRegistryView& Registry, TFakeSysServices&) {
             // Removing the key and creating it again with Identifier alone leaves the key present
             // but the other two values absent, unlike the later case where the whole key is gone.
             Registry.RemoveKey(HKEY_LOCAL_MACHINE, ProcessorPath);
             Registry.Key(HKEY_LOCAL_MACHINE, ProcessorPath)
                 .SetString(QStringLiteral("Identifier"), QStringLiteral("x86_64 Family 6 Model 85 Stepping 7"));
         },
         {svCPUMMXIdentifier, svCPUVendorIdentifier}},
        {"value empty",
         [](TMemRegistryView& Registry, TFakeSysServices&) {
             Registry.Key(HKEY_LOCAL_MACHINE, NtPath).SetString(QStringLiteral("RegisteredOwner"), QString());
         },
         {svRegisteredOwner}},
        {"processor key missing",
         [](TMemRegistryView& Registry, TFakeSysServices&) { Registry.RemoveKey(HKEY_LOCAL_MACHINE, ProcessorPath); },
         {svCPUIdentifier, svCPUMMXIdentifier, svCPUVendorIdentifier}},
        {"unknown platform", [](TMemRegistryView&, TFakeSysServices& Sys) { Sys.Platform = VER_PLATFORM_WIN32s; },
         {svProductName, svRegisteredOrganization, svRegisteredOwner, svVersion, svVersionNumber}},
        {"directory queries fail",
         [](TMemRegistryView&, TFakeSysServices& Sys) {
             Sys.WindowsDir.clear();
             Sys.SystemDir.clear();
         },
         {svWindowsDir, svSystemDir}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Undoes the damage of the previous case, so that each one is tested alone.
        Prepare();
        C.Break(Registry, Sys);
        // Has to come after Break, because the texts are read during construction and a label made
        // earlier would still show the intact ones.
        TSysInfoLabel* Label = NewLabel();
        for (const TViewSysInfo Item : C.Empty) {
            Label->SetShowTitle(true);
            Label->SetVeiwSysInfo(Item);
            EXPECT_EQ(Label->Caption(), QString::fromLatin1(Items[Item].Title) + QLatin1Char(' '));
            Label->SetShowTitle(false);
            EXPECT_EQ(Label->Caption(), QString());
        }
        // Only the broken texts are gone.
        Label->SetVeiwSysInfo(svWindowsDir == C.Empty.front() ? svCPUIdentifier : svWindowsDir);
        // The title is still off from the loop, so a lost value would give a wholly empty caption.
        // The Windows directory serves as the intact item, except in the directory case, where the
        // processor identifier takes its place.
        EXPECT_FALSE(Label->Caption().isEmpty());
    }
}

TEST_F(SysInfoLabelTest, OlderPlatformReadsItsOwnKey)
{
    Sys.Platform = VER_PLATFORM_WIN32_WINDOWS;
    TSysInfoLabel* Label = NewLabel();
    Label->SetShowTitle(false);
    Label->SetVeiwSysInfo(svProductName);
    EXPECT_EQ(Label->Caption(), QStringLiteral("Windows 98"));
    Label->SetVeiwSysInfo(svVersionNumber);
    EXPECT_EQ(Label->Caption(), QStringLiteral("4.10.1998"));
    Label->SetVeiwSysInfo(svRegisteredOwner);
    // The owner exists only under the NT key, so an empty caption shows that the label does not
    // fall back to it.
    EXPECT_EQ(Label->Caption(), QString());
}

TEST_F(SysInfoLabelTest, ValueOfAnotherTypeIsTakenAsEmpty)
{
    // Replaces the prepared string under the same name with a value of another type, one in each
    // of the two keys the label reads on this platform.
    Registry.Key(HKEY_LOCAL_MACHINE, NtPath).SetValue(QStringLiteral("RegisteredOwner"), {rdInteger, {}});
    Registry.Key(HKEY_LOCAL_MACHINE, ProcessorPath).SetValue(QStringLiteral("Identifier"), {rdBinary, {}});

    // The registry itself still raises; the label is created regardless.
    TRegistry Reader;
    Reader.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(Reader.OpenKey(NtPath));
    try {
        Reader.ReadString(QStringLiteral("RegisteredOwner"));
        // Reached only if the read did not raise; without it the test would pass silently.
        ADD_FAILURE() << "no error";
    } catch (const ERegistryException& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Invalid data type for 'RegisteredOwner'"));
    }

    TSysInfoLabel* Label = nullptr;
    // Declared outside the macro so that the pointer can be used after the check, and fatal
    // because everything below needs the label.
    ASSERT_NO_THROW(Label = NewLabel());
    Label->SetVeiwSysInfo(svRegisteredOwner);
    EXPECT_EQ(Label->Caption(), QStringLiteral("Registered Owner: "));
    Label->SetVeiwSysInfo(svCPUIdentifier);
    EXPECT_EQ(Label->Caption(), QStringLiteral("CPU Identifier: "));
    // The values read after the odd ones are still there.
    Label->SetVeiwSysInfo(svRegisteredOrganization);
    EXPECT_EQ(Label->Caption(), QStringLiteral("Registered Organization: Smith & Sons"));
    Label->SetVeiwSysInfo(svCPUVendorIdentifier);
    EXPECT_EQ(Label->Caption(), QStringLiteral("CPU Vendor Identifier: GenuineIntel"));
}

TEST_F(SysInfoLabelTest, EveryWriteReadsTheMemoryAgain)
{
    TSysInfoLabel* Label = NewLabel();
    Label->SetVeiwSysInfo(svProductName);
    // Taken as a baseline, so the test does not depend on how many reads construction and the
    // first write cost.
    const int Reads = Sys.MemoryReads;
    Label->SetVeiwSysInfo(svProductName);
    // The title is already on, and the write above repeats the current item: writing an unchanged
    // value still rebuilds the caption, hence two more reads.
    Label->SetShowTitle(true);
    EXPECT_EQ(Sys.MemoryReads, Reads + 2) << "also for an item that is not a memory figure";

    Label->SetVeiwSysInfo(svMemoryLoad);
    EXPECT_EQ(Label->Caption(), QStringLiteral("Memory Load: 37"));
    Sys.Memory.MemoryLoad = 0;
    Label->SetVeiwSysInfo(svMemoryLoad);
    EXPECT_EQ(Label->Caption(), QStringLiteral("Memory Load: 0"));
    Sys.Memory.MemoryLoad = 100;
    Label->SetShowTitle(true);
    EXPECT_EQ(Label->Caption(), QStringLiteral("Memory Load: 100"));
}

TEST_F(SysInfoLabelTest, SystemChangesAfterConstructionAreNotShown)
{
    TSysInfoLabel* Label = NewLabel();
    // All three sources are altered after the label has taken its copies: one value changed, one
    // key removed and one directory replaced.
    Registry.Key(HKEY_LOCAL_MACHINE, NtPath).SetString(QStringLiteral("ProductName"), QStringLiteral("Changed"));
    Registry.RemoveKey(HKEY_LOCAL_MACHINE, ProcessorPath);
    Sys.WindowsDir = QStringLiteral("/elsewhere");
    Label->SetShowTitle(false);
    Label->SetVeiwSysInfo(svProductName);
    EXPECT_EQ(Label->Caption(), QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    Label->SetVeiwSysInfo(svCPUVendorIdentifier);
    EXPECT_EQ(Label->Caption(), QStringLiteral("GenuineIntel"));
    Label->SetVeiwSysInfo(svWindowsDir);
    EXPECT_EQ(Label->Caption(), QStringLiteral("/etc"));
}

TEST_F(SysInfoLabelTest, EmptiedTitlesRefillRepaintAndKeepTheCaption)
{
    CountingSysInfoLabel* Label = NewLabel();
    Label->SetVeiwSysInfo(svAvailPhysicalMemory);
    const QString Shown = Label->Caption();
    const int Reads = Sys.MemoryReads;
    Label->Repaints = 0;

    // Assigning an empty list does not leave the label without titles; the 17 default ones come
    // back.
    Label->SetComments(TStringList());
    ASSERT_EQ(Label->Comments().Count(), 17);
    for (const ItemCase& C : Items)
        EXPECT_EQ(Label->Comments().Strings(C.Item), QString::fromLatin1(C.Title));
    EXPECT_GE(Label->Repaints, 1);
    EXPECT_EQ(Label->Caption(), Shown);
    // The caption text alone could not prove this, since a rebuild from the default titles would
    // give the same words; the unchanged read count does.
    EXPECT_EQ(Sys.MemoryReads, Reads) << "not rebuilt";

    // Clearing the label's own list in place, without going through SetComments, refills it as
    // well.
    Label->Comments().Clear();
    EXPECT_EQ(Label->Comments().Count(), 17);
}

TEST_F(SysInfoLabelTest, ChangedTitleShowsAtTheNextWrite)
{
    CountingSysInfoLabel* Label = NewLabel();
    Label->Repaints = 0;
    Label->Comments().SetStrings(svTotalPhysicalMemory, QStringLiteral("RAM:"));
    // Editing one title asks for exactly one repaint but leaves the caption text alone, so the old
    // title is still shown until a property is written.
    EXPECT_EQ(Label->Repaints, 1);
    EXPECT_EQ(Label->Caption(), QStringLiteral("Total Physical Memory: 17179869184"));
    Label->SetShowTitle(true);
    EXPECT_EQ(Label->Caption(), QStringLiteral("RAM: 17179869184"));
}

TEST_F(SysInfoLabelTest, ShortTitlesListRaisesAndKeepsTheCaption)
{
    TSysInfoLabel* Label = NewLabel();
    TStringList Three;
    Three.SetLines({QStringLiteral("A:"), QStringLiteral("B:"), QStringLiteral("C:")});
    // Accepted without an error although 14 titles are missing; the list is only indexed when a
    // caption with a title is built.
    Label->SetComments(Three);
    const QString Shown = Label->Caption();
    try {
        Label->SetVeiwSysInfo(svProductName);
        ADD_FAILURE() << "no error";
    } catch (const EStringListError& E) {
        // The number is the value of svProductName, used as an index into a list whose last valid
        // index is 2.
        EXPECT_EQ(E.Message(), QStringLiteral("List index out of bounds (7)"));
    }
    EXPECT_EQ(Label->Caption(), Shown);
    EXPECT_EQ(Label->VeiwSysInfo(), svProductName) << "stored before the caption failed";
    // The stored item is still svProductName, so every rebuild that wants a title fails again.
    EXPECT_THROW(Label->SetShowTitle(true), EStringListError);

    // Without a title the list is not consulted, so the label recovers even though the list is
    // still short.
    Label->SetShowTitle(false);
    EXPECT_EQ(Label->Caption(), QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    // Chosen while the title is off, because switching the title on first would raise for item 7.
    // This item has index 2 and so gets the last of the three titles.
    Label->SetVeiwSysInfo(svTotalVirtualMemory);
    Label->SetShowTitle(true);
    EXPECT_EQ(Label->Caption(), QStringLiteral("C: 140737488355328"));
}

// A form stores the titles always, ShowTitle and VeiwSysInfo only when they
// differ from their defaults; reading them back rebuilds the caption with the
// titles read so far.
TEST_F(SysInfoLabelTest, FormRoundTrip)
{
    TForm Form(nullptr);
    Form.SetName(QStringLiteral("Form1"));
    auto* Label = new TSysInfoLabel(&Form);
    Label->SetName(QStringLiteral("SysInfoLabel1"));
    Label->SetParent(&Form);
    // Nothing has been changed from the defaults yet, so this text holds the titles but neither
    // property; it is loaded again further down.
    const QString Plain = WriteComponents(Form);
    EXPECT_TRUE(Plain.contains(QStringLiteral("'CPU Vendor Identifier:'"))) << Plain.toStdString();
    EXPECT_FALSE(Plain.contains(QStringLiteral("ShowTitle"))) << Plain.toStdString();
    EXPECT_FALSE(Plain.contains(QStringLiteral("VeiwSysInfo"))) << Plain.toStdString();
    EXPECT_FALSE(Plain.contains(QStringLiteral("Caption"))) << Plain.toStdString();

    Label->Comments().SetStrings(svMemoryLoad, QStringLiteral("Load (%):"));
    Label->SetVeiwSysInfo(svMemoryLoad);
    const QString Stored = WriteComponents(Form);
    EXPECT_TRUE(Stored.contains(QStringLiteral("VeiwSysInfo = svMemoryLoad"))) << Stored.toStdString();

    TForm Copy(nullptr);
    ReadComponents(Copy, Stored);
    auto* Read = dynamic_cast<TSysInfoLabel*>(Copy.FindComponent(QStringLiteral("SysInfoLabel1")));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->Caption(), QStringLiteral("Load (%): 37"));
    // Writing the loaded copy must give exactly the same text, so nothing is lost or added on the
    // way.
    EXPECT_EQ(WriteComponents(Copy), Stored);

    // Changed before the second load, so that the figure 1 can only come from a memory read made
    // for the new label, not from anything stored in the form.
    Sys.Memory.TotalPhys = 1;
    TForm TitlesOnly(nullptr);
    ReadComponents(TitlesOnly, Plain);
    auto* Kept = dynamic_cast<TSysInfoLabel*>(TitlesOnly.FindComponent(QStringLiteral("SysInfoLabel1")));
    ASSERT_NE(Kept, nullptr);
    EXPECT_EQ(Kept->Caption(), QStringLiteral("Total Physical Memory: 1")) << "the constructor's caption";
}

// Titles read from a form are the ones the loaded label shows, though the
// form stores no item and no ShowTitle after them: the caption, and the width
// it gives the label, do not depend on the order of the form's lines.
TEST_F(SysInfoLabelTest, TitlesReadFromAFormShowOnceLoaded)
{
    TForm Form(nullptr);
    Form.SetName(QStringLiteral("Form1"));
    auto* Label = new TSysInfoLabel(&Form);
    Label->SetName(QStringLiteral("SysInfoLabel1"));
    Label->SetParent(&Form);
    // Only a title is changed, so the item and ShowTitle keep their defaults and are left out of
    // the stored text. Loading therefore has no later property write that would bring the new
    // title into the caption.
    Label->Comments().SetStrings(svTotalPhysicalMemory, QStringLiteral("RAM:"));
    const QString Stored = WriteComponents(Form);

    TForm Copy(nullptr);
    ReadComponents(Copy, Stored);
    auto* Read = dynamic_cast<TSysInfoLabel*>(Copy.FindComponent(QStringLiteral("SysInfoLabel1")));
    ASSERT_NE(Read, nullptr);
    // A caption left over from construction would read "Total Physical Memory: 17179869184"
    // instead.
    EXPECT_EQ(Read->Caption().toStdString(), "RAM: 17179869184");
    // The comparison starts from the loaded copy and not from Stored: the first label still
    // carries the caption built with its old title, while the copy's caption already matches its
    // titles. From there another round trip must change nothing.
    const QString Again = WriteComponents(Copy);
    TForm Third(nullptr);
    ReadComponents(Third, Again);
    EXPECT_EQ(WriteComponents(Third), Again);
}

}  // namespace
