// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "VersionLabel.h"

#include "Forms.h"
#include "TypInfo.h"

#include <QCoreApplication>

#include <iterator>
#include <new>

namespace lp {

namespace {

// Each item's default title, its key in the string table, and the fixed
// part's version it falls back to when the string is empty.
struct TItem {
    const char* Title;
    const char* Key;
    uint32_t TVSFixedFileInfo::*FallbackMS;
    uint32_t TVSFixedFileInfo::*FallbackLS;
};

const TItem Items[] = {
    {"Comments:", "Comments", nullptr, nullptr},
    {"Company Name:", "CompanyName", nullptr, nullptr},
    {"File Description:", "FileDescription", nullptr, nullptr},
    {"File Version:", "FileVersion", &TVSFixedFileInfo::dwFileVersionMS, &TVSFixedFileInfo::dwFileVersionLS},
    {"Internal Name:", "InternalName", nullptr, nullptr},
    {"Legal Copyright:", "LegalCopyright", nullptr, nullptr},
    {"Legal Trademarks:", "LegalTrademarks", nullptr, nullptr},
    {"Original Filename:", "OriginalFilename", nullptr, nullptr},
    {"Product version:", "ProductVersion", &TVSFixedFileInfo::dwProductVersionMS,
     &TVSFixedFileInfo::dwProductVersionLS},
    {"Product Name:", "ProductName", nullptr, nullptr},
    {"Special Build:", "SpecialBuild", nullptr, nullptr},
    {"Private Build:", "PrivateBuild", nullptr, nullptr},
};
static_assert(std::size(Items) == vtPrivateBuild + 1, "one entry per item");

// The four 16-bit halves, most significant first, without leading zeros.
QString FormatVersionNumber(uint32_t MS, uint32_t LS)
{
    return QStringLiteral("%1.%2.%3.%4").arg(MS >> 16).arg(MS & 0xFFFF).arg(LS >> 16).arg(LS & 0xFFFF);
}

}  // namespace

TVersionLabel::TVersionLabel(TComponent* AOwner) : TCustomLabel(AOwner)
{
    FExeName = Application ? Application->ExeName() : QCoreApplication::applicationFilePath();
    FComments = std::make_unique<TStringList>();
    AddDefaultTitles();
    FComments->SetOnChange([this](TObject* Sender) { CommentsChanged(Sender); });
    SetVersionType(vtComments);
}

void TVersionLabel::SetShowTitle(bool Value)
{
    FShowTitle = Value;
    SetVersionType(FVersionType);
}

void TVersionLabel::SetVersionType(TVersionType Value)
{
    FVersionType = Value;
    QString Text;
    if (FShowTitle)
        Text = FComments->Strings(FVersionType) + QLatin1Char(' ');
    Text += FInfoLoaded ? ItemValue() : QStringLiteral("<No version information>");
    SetCaption(Text);
    Invalidate();
}

void TVersionLabel::AddDefaultTitles()
{
    for (const TItem& Item : Items)
        FComments->Add(QLatin1String(Item.Title));
}

void TVersionLabel::CommentsChanged(TObject*)
{
    // Refilling fires this again for every title added; those nested calls
    // find the list non-empty and leave it alone.
    if (FComments->Count() == 0)
        AddDefaultTitles();
}

void TVersionLabel::Loaded()
{
    TCustomLabel::Loaded();
    ReadVersionInfo();
    SetVersionType(FVersionType);
}

void TVersionLabel::ReadVersionInfo()
{
    FInfoLoaded = false;
    uint32_t Handle = 0;
    const uint32_t Size = GetFileVersionInfoSize(FExeName, Handle);
    if (Size == 0)
        return;
    try {
        // A second read replaces the first block rather than keeping both.
        FInfoBuffer.assign(Size, 0);
    } catch (const std::bad_alloc&) {
        FInfoBuffer.clear();
        throw EOutOfMemory(QStringLiteral("Out of memory"));
    }
    FInfoLoaded = GetFileVersionInfo(FExeName, Handle, Size, FInfoBuffer.data());
}

std::optional<TVSFixedFileInfo> TVersionLabel::QueryFixedInfo() const
{
    if (!FInfoLoaded)
        return std::nullopt;
    return VerQueryFixedFileInfo(FInfoBuffer.data(), uint32_t(FInfoBuffer.size()));
}

std::optional<uint32_t> TVersionLabel::QueryTranslation() const
{
    if (!FInfoLoaded)
        return std::nullopt;
    const void* Value = nullptr;
    uint32_t Length = 0;
    // Only the first entry counts; a list too short for one entry is none.
    if (!VerQueryValue(FInfoBuffer.data(), uint32_t(FInfoBuffer.size()), QStringLiteral("\\VarFileInfo\\Translation"),
                       Value, Length) ||
        Length < 4)
        return std::nullopt;
    const auto* P = static_cast<const uint8_t*>(Value);
    return uint32_t(P[0]) | uint32_t(P[1]) << 8 | uint32_t(P[2]) << 16 | uint32_t(P[3]) << 24;
}

QString TVersionLabel::TranslationText() const
{
    const std::optional<uint32_t> Entry = QueryTranslation();
    if (!Entry)
        return {};
    // The entry holds the language in its low half; the key puts it first.
    const uint32_t Key = (*Entry & 0xFFFF) << 16 | *Entry >> 16;
    return QStringLiteral("%1").arg(Key, 8, 16, QLatin1Char('0')).toUpper();
}

QString TVersionLabel::QueryStringValue(const QString& Key) const
{
    // Without a translation the path has an empty table key, which the query
    // never matches: every string is then empty.
    const QString Path = QStringLiteral("\\StringFileInfo\\%1\\%2").arg(TranslationText(), Key);
    return VerQueryString(FInfoBuffer.data(), uint32_t(FInfoBuffer.size()), Path).value_or(QString());
}

QString TVersionLabel::ItemValue() const
{
    if (FVersionType >= std::size(Items))
        return {};
    const TItem& Item = Items[FVersionType];
    QString Value = QueryStringValue(QLatin1String(Item.Key));
    if (Value.isEmpty() && Item.FallbackMS) {
        if (const std::optional<TVSFixedFileInfo> Fixed = QueryFixedInfo())
            Value = FormatVersionNumber((*Fixed).*Item.FallbackMS, (*Fixed).*Item.FallbackLS);
    }
    return Value;
}

const TEnumInfo VersionTypeInfo{"TVersionType", {LP_VERSION_TYPES(LP_STORED_ENUM_NAME)}};

const TClassInfo& TVersionLabel::ClassInfo()
{
    using P = Published<TVersionLabel>;
    static const TClassInfo Info{
        QStringLiteral("TVersionLabel"),
        &TCustomLabel::ClassInfo(),
        LabelProps::WithPlatformLabelProps({
            P::Str("About", &TVersionLabel::About, &TVersionLabel::SetAbout),
            P::Bool("ShowTitle", &TVersionLabel::ShowTitle, &TVersionLabel::SetShowTitle, true),
            P::Strings("Comments", &TVersionLabel::Comments),
            P::Enum<TVersionType>("VersionType", &TVersionLabel::VersionType, &TVersionLabel::SetVersionType,
                                  VersionTypeInfo, std::nullopt),
        }),
        [](TComponent* Owner) -> TComponent* { return new TVersionLabel(Owner); },
    };
    return Info;
}

}  // namespace lp
