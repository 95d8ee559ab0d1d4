// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The buttons: check box, push button and speed button.
#pragma once

#include "labelpack_export.h"

#include "Controls.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lp {

class TSpeedButtonWidget;

// ----------------------------------------------------------------- check box

// A check box over QCheckBox; a click toggles Checked.
class LABELPACK_EXPORT TCheckBox : public TWinControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TCheckBox)
public:
    // Its published properties: Caption, Checked, Enabled, Font, ParentFont,
    // Visible, OnClick, TabOrder.
    static const TClassInfo& ClassInfo();
    // Unchecked and 97 x 17, with a QCheckBox as its widget.
    explicit TCheckBox(TComponent* AOwner);

    // Whether the box is checked; unchecked by default.
    bool Checked() const { return FChecked; }
    // A change fires OnClick, from code as from the user.
    void SetChecked(bool Value);

    // Shows the new caption on the box.
    void TextChanged() override;

private:
    bool FChecked = false;
    QObject FReceiver;
};

// -------------------------------------------------------------------- button

// A push button over QPushButton; a press fires OnClick, and so do Space and
// Enter while it has the focus.
class LABELPACK_EXPORT TButton : public TWinControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TButton)
public:
    // Its published properties: Cancel, Caption, Default, Font, ParentFont,
    // OnClick, TabOrder.
    static const TClassInfo& ClassInfo();
    // 75 x 25, with a QPushButton as its widget.
    explicit TButton(TComponent* AOwner);

    //@{
    // Enter anywhere in the button's window presses it, unless the control
    // with the focus takes Enter itself (another button, an open list).
    // Off by default; shown with the default button's frame.
    bool Default() const;
    void SetDefault(bool Value);
    //@}
    //@{
    // Escape anywhere in the button's window presses it, unless the control
    // with the focus takes Escape itself. Off by default.
    bool Cancel() const;
    void SetCancel(bool Value);
    //@}

    // Shows the new caption on the button.
    void TextChanged() override;

private:
    QObject FReceiver;
};

// -------------------------------------------------------------- speed button

// A glyph file that loads no picture.
LP_EXCEPTION(EInvalidGraphic, Exception)

// A tool button that never takes the keyboard focus, so the control that had
// it keeps it. Glyph holds NumGlyphs pictures side by side: the first shows
// normally, the second when disabled; the colour of the bottom-left pixel is
// transparent. Changes made through Glyph() show at the next paint.
class LABELPACK_EXPORT TSpeedButton : public TControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TSpeedButton)
public:
    // Its published properties: Caption, Enabled, GlyphFile, NumGlyphs,
    // OnClick.
    static const TClassInfo& ClassInfo();
    // An empty glyph and one glyph picture.
    explicit TSpeedButton(TComponent* AOwner);
    // Unhooks the widget, so nothing it still sends reaches the control.
    ~TSpeedButton() override;

    // The pictures, side by side; change them in place or through SetGlyph.
    TBitmap& Glyph() { return FGlyph; }
    // Copies Value's pixels; GlyphFile becomes empty.
    void SetGlyph(const TBitmap& Value);
    // A form text names the glyph's file or Qt resource instead of holding
    // its pixels; a name that loads no picture raises EInvalidGraphic.
    //@{
    const QString& GlyphFile() const { return FGlyphFile; }
    void SetGlyphFile(const QString& Value);
    //@}
    // Kept within 1..4.
    //@{
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int Value);
    //@}

    // Shows the new caption beside the glyph; without one, the glyph alone.
    void TextChanged() override;
    // Shows the caption in the new font.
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
