// A label that shows one item of system information, optionally after its
// title: a memory figure, read afresh every time the caption is built, or a
// text about the system or the processor, gathered once at construction.
#pragma once

#include "StdCtrls.h"

#include <memory>

namespace lp {

// The ordinal of each item is the index of its title in Comments.
#define LP_VIEW_SYS_INFOS(X) \
    X(svTotalPhysicalMemory) \
    X(svAvailPhysicalMemory) \
    X(svTotalVirtualMemory) \
    X(svAvailVirtualMemory) \
    X(svTotalPageFile) \
    X(svAvailPageFile) \
    X(svMemoryLoad) \
    X(svProductName) \
    X(svRegisteredOrganization) \
    X(svRegisteredOwner) \
    X(svWindowsDir) \
    X(svSystemDir) \
    X(svVersion) \
    X(svVersionNumber) \
    X(svCPUIdentifier) \
    X(svCPUMMXIdentifier) \
    X(svCPUVendorIdentifier)
enum TViewSysInfo : uint8_t { LP_VIEW_SYS_INFOS(LP_ENUMERATOR) };

// The texts gathered at construction, in the order of their items; a text
// the system could not give stays empty.
struct TSysInfoObj {
    QString ProductName;
    QString RegisteredOrganization;
    QString RegisteredOwner;
    QString WindowsDir;
    QString SystemDir;
    QString Version;
    QString VersionNumber;
    QString CPUIdentifier;
    QString CPUMMXIdentifier;
    QString CPUVendorIdentifier;
};

class TSysInfoLabel : public TCustomLabel {
    LP_CLASS_NAME(TSysInfoLabel)
public:
    static const TClassInfo& ClassInfo();
    // Gathers the system's texts, then shows the total physical memory after
    // its default title.
    explicit TSysInfoLabel(TComponent* AOwner);

    const QString& About() const { return FAbout; }
    void SetAbout(const QString& Value) { FAbout = Value; }
    // The titles, line i for item i. Emptied, the list refills itself with
    // the default titles. A change repaints but keeps the caption: new titles
    // show at the next write of VeiwSysInfo or ShowTitle.
    TStringList& Comments() { return *FComments; }
    void SetComments(const TStringList& Value) { FComments->Assign(&Value); }
    // The two writers rebuild the caption even when given the value held, so
    // a write refreshes the memory figures. A titles list too short for the
    // item raises the list's index error and leaves the caption as it was.
    bool ShowTitle() const { return FShowTitle; }
    void SetShowTitle(bool Value);
    TViewSysInfo VeiwSysInfo() const { return FVeiwSysInfo; }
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

extern const TEnumInfo ViewSysInfoInfo;

}  // namespace lp
