// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The font a control and a canvas draw with, and the faces it maps to here.
#pragma once

#include "labelpack_export.h"

#include "Classes.h"
#include "Colors.h"

#include <QFont>

#include <optional>

namespace lp {

// Font style bits, combined into TFontStyles.
enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
// A set of TFontStyle bits.
using TFontStyles = uint8_t;
// A character set number as the stored forms hold it; kept, not used to pick
// glyphs.
using TFontCharset = uint8_t;
// The default character set.
constexpr TFontCharset DEFAULT_CHARSET = 1;
// The Cyrillic character set.
constexpr TFontCharset RUSSIAN_CHARSET = 204;
// The screen resolution sizes in points are converted at, whatever the real
// screen's.
constexpr int ScreenPixelsPerInch = 96;

// A font description: face name, height, style, colour and charset; every
// change fires OnChange.
class LABELPACK_EXPORT TFont : public TPersistent {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TFont)
public:
    // MS Sans Serif, height -11 (8 points), no style, clWindowText,
    // DEFAULT_CHARSET.
    TFont() = default;

    // Takes a Qt font's face, size and style at once, as one change; the
    // colour and character set stay.
    void AssignQFont(const QFont& From);

    //@{
    // The face name the stored forms use; Handle maps it to a face here.
    const QString& Name() const { return FName; }
    void SetName(const QString& Value);
    //@}
    //@{
    // Negative: the character height in pixels; positive: the cell height.
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    //@}
    //@{
    // The height in points at ScreenPixelsPerInch: Size is -Height * 72 / 96,
    // rounded.
    int Size() const;
    void SetSize(int Value);
    //@}
    //@{
    // The TFontStyle bits set.
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);
    //@}
    //@{
    // The text colour.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    //@}
    //@{
    // The character set number, stored and copied only.
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset Value);
    //@}

    // Copies another font, firing OnChange once when anything differs; other
    // sources raise the assignment error.
    void Assign(const TPersistent* Source) override;
    // Whether name, height, style, colour and charset are all equal.
    bool SameAs(const TFont& Other) const;

    // The face on this machine: names the stored forms use that Linux lacks
    // map to metric-compatible faces. Glyphs are not smoothed, so one-pixel
    // effects stay crisp and text masks match drawn text exactly.
    const QFont& Handle() const;

    //@{
    // Fired after every change with the font as Sender; an empty handler clears
    // it.
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }
    //@}

private:
    void Changed();

    QString FName = QStringLiteral("MS Sans Serif");
    int FHeight = -11;
    TFontStyles FStyle = 0;
    TColor FColor = clWindowText;
    TFontCharset FCharset = DEFAULT_CHARSET;
    TNotifyEvent FOnChange;
    mutable std::optional<QFont> FHandle;
};

// The face name a stored font name resolves to on this machine.
LABELPACK_EXPORT QString ResolveFontFamily(const QString& Name);

}  // namespace lp
