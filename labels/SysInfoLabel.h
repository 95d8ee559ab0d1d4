// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// A label that shows one item of system information, optionally after its
// title: a memory figure, read afresh every time the caption is built, or a
// text about the system or the processor, gathered once at construction.
#pragma once

#include "labelpack_export.h"

#include "StdCtrls.h"
#include "TypInfo.h"

#include <memory>

namespace lp {

// The ordinal of each item is the index of its title in Comments.
#define LP_VIEW_SYS_INFOS(X) \
    X(svTotalPhysicalMemory, SvTotalPhysicalMemory) \
    X(svAvailPhysicalMemory, SvAvailPhysicalMemory) \
    X(svTotalVirtualMemory, SvTotalVirtualMemory) \
    X(svAvailVirtualMemory, SvAvailVirtualMemory) \
    X(svTotalPageFile, SvTotalPageFile) \
    X(svAvailPageFile, SvAvailPageFile) \
    X(svMemoryLoad, SvMemoryLoad) \
    X(svProductName, SvProductName) \
    X(svRegisteredOrganization, SvRegisteredOrganization) \
    X(svRegisteredOwner, SvRegisteredOwner) \
    X(svWindowsDir, SvWindowsDir) \
    X(svSystemDir, SvSystemDir) \
    X(svVersion, SvVersion) \
    X(svVersionNumber, SvVersionNumber) \
    X(svCPUIdentifier, SvCPUIdentifier) \
    X(svCPUMMXIdentifier, SvCPUMMXIdentifier) \
    X(svCPUVendorIdentifier, SvCPUVendorIdentifier)
// The item shown. The seven memory figures come first, in bytes except
// svMemoryLoad, the share of physical memory in use in percent; then the
// texts of TSysInfoObj, in its order.
enum TViewSysInfo : uint8_t { LP_VIEW_SYS_INFOS(LP_STORED_ENUMERATOR) };

// The texts gathered at construction, in the order of their items; a text
// the system could not give stays empty.
struct LABELPACK_EXPORT TSysInfoObj {
    // The system's name, PRETTY_NAME of os-release.
    QString ProductName;
    // Always empty on Linux.
    QString RegisteredOrganization;
    // The full name of the user running the program, else the login.
    QString RegisteredOwner;
    // /etc, when it exists.
    QString WindowsDir;
    // /usr/lib, when it exists.
    QString SystemDir;
    // VERSION of os-release, else its VERSION_ID.
    QString Version;
    // The kernel release.
    QString VersionNumber;
    // The machine, then the first processor's family, model and stepping.
    QString CPUIdentifier;
    // "MMX" when the first processor has it.
    QString CPUMMXIdentifier;
    // The first processor's vendor_id.
    QString CPUVendorIdentifier;
};

// The system information label: its caption is the item of VeiwSysInfo,
// after the item's title from Comments when ShowTitle is on.
class LABELPACK_EXPORT TSysInfoLabel : public TCustomLabel {
    // The name the form reader knows the class by.
    LP_CLASS_NAME(TSysInfoLabel)
public:
    // About, Comments, ShowTitle and VeiwSysInfo among the platform label's.
    static const TClassInfo& ClassInfo();
    // Gathers the system's texts, then shows the total physical memory after
    // its default title.
    explicit TSysInfoLabel(TComponent* AOwner);

    // Stored with the form and otherwise unused.
    const QString& About() const { return FAbout; }
    // Only stores; nothing repaints.
    void SetAbout(const QString& Value) { FAbout = Value; }
    // The titles, line i for item i. Emptied, the list refills itself with
    // the default titles. A change repaints but keeps the caption: new titles
    // show at the next write of VeiwSysInfo or ShowTitle.
    TStringList& Comments() { return *FComments; }
    // Copies the lines; the label keeps its own list.
    void SetComments(const TStringList& Value) { FComments->Assign(&Value); }
    // The two writers rebuild the caption even when given the value held, so
    // a write refreshes the memory figures. A titles list too short for the
    // item raises the list's index error and leaves the caption as it was.
    bool ShowTitle() const { return FShowTitle; }
    // On by default; the title and the item are one space apart.
    void SetShowTitle(bool Value);
    // svTotalPhysicalMemory by default.
    TViewSysInfo VeiwSysInfo() const { return FVeiwSysInfo; }
    // A raw value past the last item shows no information.
    void SetVeiwSysInfo(TViewSysInfo Value);

private:
    void GatherSysInfo();
    void BuildCaption();
    void CommentsChanged(TObject* Sender);
    void AddDefaultTitles();

    QString FAbout;
    TViewSysInfo FVeiwSysInfo = svTotalPhysicalMemory;
    TSysInfoObj FSysInfo;
    std::unique_ptr<TStringList> FComments;
    bool FShowTitle = true;
    QString FInfoText;
};

// The names of TViewSysInfo's values, for the form reader.
extern LABELPACK_EXPORT const TEnumInfo ViewSysInfoInfo;

}  // namespace lp
