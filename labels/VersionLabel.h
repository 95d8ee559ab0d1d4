// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// A label that shows one item of the running program's own version
// information (company name, file version, comments ...), optionally after a
// title from an editable list of titles. The information is read once, when
// the label has been loaded from a form; a label that never is shows
// "<No version information>".
#pragma once

#include "labelpack_export.h"

#include "StdCtrls.h"
#include "TypInfo.h"
#include "VersionInfo.h"

#include <memory>
#include <optional>
#include <vector>

namespace lp {

// The ordinal of each item is the index of its title in Comments.
#define LP_VERSION_TYPES(X) \
    X(vtComments, VtComments) \
    X(vtCompanyName, VtCompanyName) \
    X(vtFileDescription, VtFileDescription) \
    X(vtFileVersion, VtFileVersion) \
    X(vtInternalName, VtInternalName) \
    X(vtLegalCopyright, VtLegalCopyright) \
    X(vtLegalTrademarks, VtLegalTrademarks) \
    X(vtOriginalFilename, VtOriginalFilename) \
    X(vtProductVersion, VtProductVersion) \
    X(vtProductName, VtProductName) \
    X(vtSpecialBuild, VtSpecialBuild) \
    X(vtPrivateBuild, VtPrivateBuild)
// The string of the version information shown, by its usual name
// (vtComments is "Comments"). An empty vtFileVersion or vtProductVersion
// falls back to the number in the fixed part.
enum TVersionType : uint8_t { LP_VERSION_TYPES(LP_STORED_ENUMERATOR) };

// The version label: its caption is the item of VersionType, after the
// item's title from Comments when ShowTitle is on.
class LABELPACK_EXPORT TVersionLabel : public TCustomLabel {
    // The name the form reader knows the class by.
    LP_CLASS_NAME(TVersionLabel)
public:
    // About, ShowTitle, Comments and VersionType among the platform label's;
    // VersionType has no declared default, so a form always stores it.
    static const TClassInfo& ClassInfo();
    // Takes the executable's path from the application; shows "Comments:"
    // and "<No version information>" until Loaded.
    explicit TVersionLabel(TComponent* AOwner);

    // Stored with the form and otherwise unused.
    const QString& About() const { return FAbout; }
    // Only stores; nothing repaints.
    void SetAbout(const QString& Value) { FAbout = Value; }
    // The two writers rebuild the caption even when given the value held, so
    // changed titles show. A titles list too short for the item raises the
    // list's index error; the new value is kept, the caption is not.
    bool ShowTitle() const { return FShowTitle; }
    // On by default; the title and the item are one space apart.
    void SetShowTitle(bool Value);
    // The titles, line i for item i. Emptied, the list refills itself with
    // the default titles. A change alone leaves the caption as it is.
    TStringList& Comments() { return *FComments; }
    // Copies the lines; the label keeps its own list.
    void SetComments(const TStringList& Value) { FComments->Assign(&Value); }
    // vtComments after construction.
    TVersionType VersionType() const { return FVersionType; }
    // Rebuilds the caption and repaints later, even for the value held.
    void SetVersionType(TVersionType Value);

    // Reads the executable's version information, then rebuilds the caption
    // from it. Raises EOutOfMemory when the block cannot be allocated.
    void Loaded() override;

private:
    void AddDefaultTitles();
    void CommentsChanged(TObject* Sender);
    void ReadVersionInfo();
    std::optional<TVSFixedFileInfo> QueryFixedInfo() const;
    std::optional<uint32_t> QueryTranslation() const;
    QString TranslationText() const;
    QString QueryStringValue(const QString& Key) const;
    QString ItemValue() const;

    QString FAbout;
    // The block as read; its size is the size the query reported.
    std::vector<uint8_t> FInfoBuffer;
    bool FInfoLoaded = false;
    // Any length: unlike a fixed buffer, a long path is kept whole.
    QString FExeName;
    TVersionType FVersionType = vtComments;
    std::unique_ptr<TStringList> FComments;
    bool FShowTitle = true;
};

// The names of TVersionType's values, for the form reader.
extern LABELPACK_EXPORT const TEnumInfo VersionTypeInfo;

}  // namespace lp
