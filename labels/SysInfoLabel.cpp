// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "SysInfoLabel.h"

#include "Registry.h"
#include "SysServices.h"
#include "TypInfo.h"

#include <iterator>

namespace lp {

namespace {

// Each item's default title and where its value comes from: a memory figure
// or a gathered text.
struct TItem {
    const char* Title;
    uint64_t TMemoryStatus::*Figure;
    QString TSysInfoObj::*Text;
};

const TItem Items[] = {
    {"Total Physical Memory:", &TMemoryStatus::TotalPhys, nullptr},
    {" Available Physical Memory:", &TMemoryStatus::AvailPhys, nullptr},
    {"Total Virtual Memory:", &TMemoryStatus::TotalVirtual, nullptr},
    {"Available Virtual Memory:", &TMemoryStatus::AvailVirtual, nullptr},
    {"Total Page File:", &TMemoryStatus::TotalPageFile, nullptr},
    {"Available Page File:", &TMemoryStatus::AvailPageFile, nullptr},
    {"Memory Load:", &TMemoryStatus::MemoryLoad, nullptr},
    {"Product Name:", nullptr, &TSysInfoObj::ProductName},
    {"Registered Organization:", nullptr, &TSysInfoObj::RegisteredOrganization},
    {"Registered Owner:", nullptr, &TSysInfoObj::RegisteredOwner},
    {"WindowsDir:", nullptr, &TSysInfoObj::WindowsDir},
    {"System Dir:", nullptr, &TSysInfoObj::SystemDir},
    {"Version:", nullptr, &TSysInfoObj::Version},
    {"Version Number:", nullptr, &TSysInfoObj::VersionNumber},
    {"CPU Identifier:", nullptr, &TSysInfoObj::CPUIdentifier},
    {"CPU MMX Identifier:", nullptr, &TSysInfoObj::CPUMMXIdentifier},
    {"CPU Vendor Identifier:", nullptr, &TSysInfoObj::CPUVendorIdentifier},
};
static_assert(std::size(Items) == svCPUVendorIdentifier + 1, "one entry per item");

struct TRegRead {
    const char* Name;
    QString TSysInfoObj::*Field;
};

const char* const ProcessorKey = "Hardware\\Description\\System\\CentralProcessor\\0";
const TRegRead ProcessorReads[] = {
    {"Identifier", &TSysInfoObj::CPUIdentifier},
    {"VendorIdentifier", &TSysInfoObj::CPUVendorIdentifier},
    {"MMXIdentifier", &TSysInfoObj::CPUMMXIdentifier},
};

// The operating-system key by platform identifier; the two spellings differ
// in the trailing backslash too.
const char* OperatingSystemKey(uint32_t PlatformId)
{
    if (PlatformId == VER_PLATFORM_WIN32_WINDOWS)
        return "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\";
    if (PlatformId == VER_PLATFORM_WIN32_NT)
        return "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
    return nullptr;
}
const TRegRead OperatingSystemReads[] = {
    {"RegisteredOwner", &TSysInfoObj::RegisteredOwner},
    {"RegisteredOrganization", &TSysInfoObj::RegisteredOrganization},
    {"ProductName", &TSysInfoObj::ProductName},
    {"Version", &TSysInfoObj::Version},
    {"VersionNumber", &TSysInfoObj::VersionNumber},
};

template <size_t N>
void ReadValues(const TRegistry& Registry, const TRegRead (&Reads)[N], TSysInfoObj& Info)
{
    for (const TRegRead& Read : Reads) {
        try {
            const QString Value = Registry.ReadString(QLatin1String(Read.Name));
            if (!Value.isEmpty())
                Info.*Read.Field = Value;
        } catch (const ERegistryException&) {
            // A value of another type reads as empty: one odd value must not
            // keep the label, and so the program, from being created.
        }
    }
}

}  // namespace

TSysInfoLabel::TSysInfoLabel(TComponent* AOwner) : TCustomLabel(AOwner)
{
    GatherSysInfo();
    FComments = std::make_unique<TStringList>();
    AddDefaultTitles();
    FComments->SetOnChange([this](TObject* Sender) { CommentsChanged(Sender); });
    BuildCaption();
}

void TSysInfoLabel::SetShowTitle(bool Value)
{
    FShowTitle = Value;
    BuildCaption();
}

void TSysInfoLabel::SetVeiwSysInfo(TViewSysInfo Value)
{
    FVeiwSysInfo = Value;
    BuildCaption();
}

void TSysInfoLabel::AddDefaultTitles()
{
    for (const TItem& Item : Items)
        FComments->Add(QLatin1String(Item.Title));
}

void TSysInfoLabel::GatherSysInfo()
{
    TRegistry Registry;
    Registry.SetRootKey(HKEY_LOCAL_MACHINE);
    // Whether a key opens is not asked: a key that does not reads as empty.
    Registry.OpenKey(QLatin1String(ProcessorKey), false);
    ReadValues(Registry, ProcessorReads, FSysInfo);
    Registry.CloseKey();
    if (const char* Key = OperatingSystemKey(SysServices().PlatformId())) {
        Registry.OpenKey(QLatin1String(Key), false);
        ReadValues(Registry, OperatingSystemReads, FSysInfo);
        Registry.CloseKey();
    }
    FSysInfo.WindowsDir = SysServices().WindowsDirectory();
    FSysInfo.SystemDir = SysServices().SystemDirectory();
}

void TSysInfoLabel::BuildCaption()
{
    // Read on every build, whatever the item, so that any write shows the
    // memory as it is now.
    const TMemoryStatus Memory = SysServices().MemoryStatus();
    FInfoText.clear();
    if (FVeiwSysInfo < std::size(Items)) {
        const TItem& Item = Items[FVeiwSysInfo];
        FInfoText = Item.Figure ? QString::number(static_cast<qulonglong>(Memory.*Item.Figure))
                                : FSysInfo.*Item.Text;
    }
    if (FShowTitle)
        FInfoText = FComments->Strings(FVeiwSysInfo) + QLatin1Char(' ') + FInfoText;
    SetCaption(FInfoText);
}

void TSysInfoLabel::CommentsChanged(TObject*)
{
    // Refilling fires this again for every title added; those nested calls
    // find the list non-empty and only repaint.
    if (FComments->Count() == 0)
        AddDefaultTitles();
    // Titles read from a form are the ones the label shows once loaded,
    // whichever of its properties the form text gives first.
    if (IsReading()) {
        BuildCaption();
        return;
    }
    // Painted before the write returns, the one change of this label that
    // does not go through the caption.
    Refresh();
}

const TEnumInfo ViewSysInfoInfo{"TViewSysInfo", {LP_VIEW_SYS_INFOS(LP_STORED_ENUM_NAME)}};

const TClassInfo& TSysInfoLabel::ClassInfo()
{
    using P = Published<TSysInfoLabel>;
    static const TClassInfo Info{
        QStringLiteral("TSysInfoLabel"),
        &TCustomLabel::ClassInfo(),
        LabelProps::WithPlatformLabelProps({
            P::Str("About", &TSysInfoLabel::About, &TSysInfoLabel::SetAbout),
            P::Strings("Comments", &TSysInfoLabel::Comments),
            P::Bool("ShowTitle", &TSysInfoLabel::ShowTitle, &TSysInfoLabel::SetShowTitle, true),
            P::Enum<TViewSysInfo>("VeiwSysInfo", &TSysInfoLabel::VeiwSysInfo, &TSysInfoLabel::SetVeiwSysInfo,
                                  ViewSysInfoInfo, svTotalPhysicalMemory),
        }),
        [](TComponent* Owner) -> TComponent* { return new TSysInfoLabel(Owner); },
    };
    return Info;
}

}  // namespace lp
