// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <QFontMetrics>

namespace lp {

QString ResolveFontFamily(const QString& Name)
{
    struct Substitute {
        const char* Stored;
        const char* Installed;
    };
    // Liberation faces share Arial's, Times New Roman's and Courier New's
    // metrics, so captions keep the widths their forms were laid out for.
    static constexpr std::array<Substitute, 9> Substitutes = {{
        {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"MS Serif", "Liberation Serif"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
        {"Tahoma", "DejaVu Sans"},
    }};
    for (const Substitute& S : Substitutes)
        if (SameText(Name, QLatin1String(S.Stored)))
            return QString::fromLatin1(S.Installed);
    return Name;
}

void TFont::AssignQFont(const QFont& From)
{
    TFont To;
    To.Assign(this);
    To.SetName(From.family());
    if (From.pixelSize() > 0)
        To.SetHeight(-From.pixelSize());
    else
        To.SetSize(static_cast<int>(std::lround(From.pointSizeF())));
    To.SetStyle(static_cast<TFontStyles>((From.bold() ? fsBold : 0) | (From.italic() ? fsItalic : 0) |
                                         (From.underline() ? fsUnderline : 0) |
                                         (From.strikeOut() ? fsStrikeOut : 0)));
    Assign(&To);
}

void TFont::SetName(const QString& Value)
{
    if (Value == FName)
        return;
    FName = Value;
    Changed();
}

void TFont::SetHeight(int Value)
{
    if (Value == FHeight)
        return;
    FHeight = Value;
    Changed();
}

int TFont::Size() const { return -MulDiv(FHeight, 72, ScreenPixelsPerInch); }

void TFont::SetSize(int Value) { SetHeight(-MulDiv(Value, ScreenPixelsPerInch, 72)); }

void TFont::SetStyle(TFontStyles Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value;
    Changed();
}

void TFont::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    // The colour is no part of the Qt font: keeping the handle keeps the
    // glyph engine Qt found for it, which a new handle looks up again at its
    // first measurement or drawing.
    if (FOnChange)
        FOnChange(this);
}

void TFont::SetCharset(TFontCharset Value)
{
    if (Value == FCharset)
        return;
    FCharset = Value;
    Changed();
}

bool TFont::SameAs(const TFont& Other) const
{
    return FName == Other.FName && FHeight == Other.FHeight && FStyle == Other.FStyle
        && FColor == Other.FColor && FCharset == Other.FCharset;
}

void TFont::Assign(const TPersistent* Source)
{
    if (const auto* Font = dynamic_cast<const TFont*>(Source)) {
        if (SameAs(*Font))
            return;
        const bool SameFace = FName == Font->FName && FHeight == Font->FHeight && FStyle == Font->FStyle;
        FName = Font->FName;
        FHeight = Font->FHeight;
        FStyle = Font->FStyle;
        FColor = Font->FColor;
        FCharset = Font->FCharset;
        // The Qt font depends on the face alone. Sharing the source's handle
        // shares the glyph engine Qt found for it.
        if (!SameFace || !FHandle)
            FHandle = Font->FHandle;
        if (FOnChange)
            FOnChange(this);
        return;
    }
    TPersistent::Assign(Source);
}

void TFont::Changed()
{
    FHandle.reset();
    if (FOnChange)
        FOnChange(this);
}

namespace {

// The last font made, by what it was made from. The controls of a form mostly
// have one font: each shares the one made, instead of building a copy of its
// own that every comparison of two fonts would then go through.
struct TMadeFont {
    QString Name;
    TFontStyles Style = 0;
    int Height = 0;
    QFont Font;
};

// Never destroyed: a font outliving the application cannot be freed safely.
std::optional<TMadeFont>& LastMade()
{
    static auto* Last = new std::optional<TMadeFont>;
    return *Last;
}

}  // namespace

const QFont& TFont::Handle() const
{
    if (FHandle)
        return *FHandle;
    std::optional<TMadeFont>& Last = LastMade();
    if (Last && Last->Style == FStyle && Last->Height == FHeight && Last->Name == FName) {
        FHandle = Last->Font;
        return *FHandle;
    }
    QFont F;
    F.setFamilies({ResolveFontFamily(FName)});
    F.setBold((FStyle & fsBold) != 0);
    F.setItalic((FStyle & fsItalic) != 0);
    F.setUnderline((FStyle & fsUnderline) != 0);
    F.setStrikeOut((FStyle & fsStrikeOut) != 0);
    F.setStyleStrategy(QFont::NoAntialias);
    // Advances add up exactly, so a caption measured in pieces matches the
    // caption measured whole.
    F.setKerning(false);
    // FreeType takes pixel sizes up to 0xFFFF; the stored height stays as
    // given, so a form writes back what it read.
    constexpr int64_t Largest = 0xFFFF;
    const int Pixels = static_cast<int>(std::min<int64_t>(std::abs(int64_t{FHeight}), Largest));
    if (FHeight < 0) {
        F.setPixelSize(Pixels);
    } else if (FHeight > 0) {
        // A positive height is the whole cell: scale the character height so
        // ascent plus descent come to it.
        F.setPixelSize(Pixels);
        const int Cell = QFontMetrics(F).height();
        if (Cell > 0)
            F.setPixelSize(std::clamp(MulDiv(Pixels, Pixels, Cell), 1, static_cast<int>(Largest)));
    } else {
        F.setPixelSize(13);
    }
    Last = TMadeFont{FName, FStyle, FHeight, F};
    FHandle = F;
    return *FHandle;
}

}  // namespace lp
