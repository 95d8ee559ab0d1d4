// The font a control and a canvas draw with, and the faces it maps to here.
#pragma once

#include "Classes.h"
#include "Colors.h"

#include <QFont>

#include <optional>

namespace lp {

enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint8_t;
using TFontCharset = uint8_t;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset RUSSIAN_CHARSET = 204;
constexpr int ScreenPixelsPerInch = 96;

class TFont : public TPersistent {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TFont)
public:
    TFont() = default;

    const QString& Name() const { return FName; }
    void SetName(const QString& Value);
    // Negative: the character height in pixels; positive: the cell height.
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    int Size() const;
    void SetSize(int Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset Value);

    void Assign(const TPersistent* Source) override;
    bool SameAs(const TFont& Other) const;

    // The face on this machine: names the stored forms use that Linux lacks
    // map to metric-compatible faces. Glyphs are not smoothed, so one-pixel
    // effects stay crisp and text masks match drawn text exactly.
    const QFont& Handle() const;

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }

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
QString ResolveFontFamily(const QString& Name);

}  // namespace lp
