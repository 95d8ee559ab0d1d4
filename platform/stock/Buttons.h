// The buttons: check box, push button and speed button.
#pragma once

#include "Controls.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lp {

class TSpeedButtonWidget;

// ----------------------------------------------------------------- check box

class TCheckBox : public TWinControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TCheckBox)
public:
    static const TClassInfo& ClassInfo();
    explicit TCheckBox(TComponent* AOwner);

    bool Checked() const { return FChecked; }
    // A change fires OnClick, from code as from the user.
    void SetChecked(bool Value);

    void TextChanged() override;

private:
    bool FChecked = false;
    QObject FReceiver;
};

// -------------------------------------------------------------------- button

class TButton : public TWinControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TButton)
public:
    static const TClassInfo& ClassInfo();
    explicit TButton(TComponent* AOwner);

    void TextChanged() override;

private:
    QObject FReceiver;
};

// -------------------------------------------------------------- speed button

LP_EXCEPTION(EInvalidGraphic, Exception)

// A tool button that never takes the keyboard focus, so the control that had
// it keeps it. Glyph holds NumGlyphs pictures side by side: the first shows
// normally, the second when disabled; the colour of the bottom-left pixel is
// transparent. Changes made through Glyph() show at the next paint.
class TSpeedButton : public TControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TSpeedButton)
public:
    static const TClassInfo& ClassInfo();
    explicit TSpeedButton(TComponent* AOwner);
    ~TSpeedButton() override;

    TBitmap& Glyph() { return FGlyph; }
    void SetGlyph(const TBitmap& Value);
    // A form text names the glyph's file or Qt resource instead of holding
    // its pixels; a name that loads no picture raises EInvalidGraphic.
    const QString& GlyphFile() const { return FGlyphFile; }
    void SetGlyphFile(const QString& Value);
    // Kept within 1..4.
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int Value);

    void TextChanged() override;
    void FontChanged() override;

private:
    friend class TSpeedButtonWidget;
    // Rebuilds the icon when the glyph's pixels or count changed.
    void UpdateIcon();

    TBitmap FGlyph;
    QString FGlyphFile;
    int FNumGlyphs = 1;
    qint64 FIconKey = 0;
    int FIconGlyphs = 0;
    TSpeedButtonWidget* FButton = nullptr;
    QObject FReceiver;
};

}  // namespace lp
