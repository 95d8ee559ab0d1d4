// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "Colors.h"

#include "Classes.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace lp {

namespace {

// Turns stored colour values into RGB or QColor and translates between colour values and their
// names. A system colour carries only an index into the table below, so its RGB is looked up in a
// palette at each call and a palette change shows at the next one. That palette is the one the
// innermost living TPaletteScope points to, else the application's. Name lookups use the tables
// alone and never touch a palette.
struct SystemColorEntry {
    const char* Ident;
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

// Indexed by the system colour's index; each follows the palette role that
// plays its part in a Qt theme.
constexpr std::array<SystemColorEntry, 25> SystemColors = {{
    {"clScrollBar", QPalette::Active, QPalette::Button},
    {"clBackground", QPalette::Active, QPalette::Window},
    {"clActiveCaption", QPalette::Active, QPalette::Highlight},
    {"clInactiveCaption", QPalette::Inactive, QPalette::Mid},
    {"clMenu", QPalette::Active, QPalette::Window},
    {"clWindow", QPalette::Active, QPalette::Base},
    {"clWindowFrame", QPalette::Active, QPalette::Shadow},
    {"clMenuText", QPalette::Active, QPalette::WindowText},
    {"clWindowText", QPalette::Active, QPalette::Text},
    {"clCaptionText", QPalette::Active, QPalette::HighlightedText},
    {"clActiveBorder", QPalette::Active, QPalette::Window},
    {"clInactiveBorder", QPalette::Inactive, QPalette::Window},
    {"clAppWorkSpace", QPalette::Active, QPalette::Mid},
    {"clHighlight", QPalette::Active, QPalette::Highlight},
    {"clHighlightText", QPalette::Active, QPalette::HighlightedText},
    {"clBtnFace", QPalette::Active, QPalette::Button},
    {"clBtnShadow", QPalette::Active, QPalette::Dark},
    {"clGrayText", QPalette::Disabled, QPalette::Text},
    {"clBtnText", QPalette::Active, QPalette::ButtonText},
    {"clInactiveCaptionText", QPalette::Disabled, QPalette::WindowText},
    {"clBtnHighlight", QPalette::Active, QPalette::Light},
    {"cl3DDkShadow", QPalette::Active, QPalette::Shadow},
    {"cl3DLight", QPalette::Active, QPalette::Midlight},
    {"clInfoText", QPalette::Active, QPalette::ToolTipText},
    {"clInfoBk", QPalette::Active, QPalette::ToolTipBase},
}};

struct NamedColor {
    const char* Ident;
    TColor Color;
};

// clNone and clDefault have the top bit clear, so they count as plain values and need entries here
// to have names.
constexpr std::array<NamedColor, 18> NamedColors = {{
    {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
    {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
    {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
    {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
    {"clNone", clNone}, {"clDefault", clDefault},
}};

// The palette of the innermost scope; null outside any.
const QPalette* PaletteInForce = nullptr;

}  // namespace

// FOuter takes the previous pointer before the body overwrites it; this links nested scopes into a
// chain.
TPaletteScope::TPaletteScope(const QPalette& Palette) : FOuter(PaletteInForce) { PaletteInForce = &Palette; }

// Scopes must end in reverse order of creation, or an outer palette would be put back too early.
TPaletteScope::~TPaletteScope() { PaletteInForce = FOuter; }

TColor ColorToRGB(TColor Color)
{
    if (!IsSystemColor(Color))
        return Color & 0xFFFFFF;
    // clBtnFace, 0x8000000F, gives index 15, the Button entry.
    const auto Index = static_cast<size_t>(static_cast<uint32_t>(Color) & 0x7FFFFFFFu);
    if (Index >= SystemColors.size())
        return clBlack;
    const SystemColorEntry& Entry = SystemColors[Index];
    // The conditional yields a temporary QPalette, which this reference keeps alive until the
    // return.
    const QPalette& Palette = PaletteInForce ? *PaletteInForce : QGuiApplication::palette();
    return FromQColor(Palette.color(Entry.Group, Entry.Role));
}

QColor ToQColor(TColor Color)
{
    // Resolving comes first: the low bytes of a system colour are its index, so clBtnFace read
    // directly would give red 15.
    const TColor C = ColorToRGB(Color);
    return QColor(GetRValue(C), GetGValue(C), GetBValue(C));
}

// Red goes in the low byte: RGB 255, 128, 0 becomes 0x0080FF.
TColor FromQColor(const QColor& Color) { return RGB(Color.red(), Color.green(), Color.blue()); }

std::optional<TColor> IdentToColor(const QString& Ident)
{
    for (const NamedColor& N : NamedColors)
        if (SameText(Ident, QLatin1String(N.Ident)))
            return N.Color;
    // The position in the table is the colour's index, so reordering entries would change what
    // stored values mean.
    for (size_t I = 0; I < SystemColors.size(); ++I)
        if (SameText(Ident, QLatin1String(SystemColors[I].Ident)))
            return SystemColor(static_cast<int>(I));
    return std::nullopt;
}

std::optional<QString> ColorToIdent(TColor Color)
{
    // The whole value must match: 0x010000FF draws as red but gets no name.
    for (const NamedColor& N : NamedColors)
        if (N.Color == Color)
            return QString::fromLatin1(N.Ident);
    // Indexes are compared, not resolved colours, so clMenu and clBackground keep separate names
    // though both use Window.
    if (IsSystemColor(Color) && static_cast<size_t>(Color & 0x7FFFFFFF) < SystemColors.size())
        return QString::fromLatin1(SystemColors[static_cast<size_t>(Color & 0xFF)].Ident);
    return std::nullopt;
}

}  // namespace lp
