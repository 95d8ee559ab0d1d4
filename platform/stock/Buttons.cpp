// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "Buttons.h"

#include "StockCommon.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace lp {

using namespace StockDetail;

// ----------------------------------------------------------------- check box

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner, new TControlWidget<QCheckBox>)
{
    // Qt emits clicked for a user's click but not for setChecked, so the setChecked call inside
    // SetChecked cannot come back here. The box already shows On by then; SetChecked brings
    // FChecked into line and runs Click.
    QObject::connect(static_cast<QCheckBox*>(Handle()), &QCheckBox::clicked, &FReceiver,
                     [this](bool On) { lp::SafeCall([this, On] { SetChecked(On); }); });
    SetBounds(0, 0, 97, 17);
    FontChanged();
}

// A change made by code counts as a click too, unless the control is loading.
void TCheckBox::SetChecked(bool Value)
{
    // Stops an unchanged value before Click. When the user ticks a clear box, On is true and
    // FChecked still false, so the value is stored and Click runs once.
    if (Value == FChecked)
        return;
    FChecked = Value;
    if (auto* Box = static_cast<QCheckBox*>(Handle()))
        Box->setChecked(Value);
    // A stored value is no click; no handler is bound yet anyway.
    if (!IsLoading())
        Click();
}

void TCheckBox::TextChanged()
{
    if (auto* Box = static_cast<QCheckBox*>(Handle()))
        Box->setText(Caption());
}

const TClassInfo& TCheckBox::ClassInfo()
{
    using P = Published<TCheckBox>;
    // Built on the first call and shared by all later ones, so the returned reference stays valid.
    static const TClassInfo Info{
        QStringLiteral("TCheckBox"),
        &TWinControl::ClassInfo(),
        {
            CP::Caption(),
            P::Bool("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked, false),
            CP::Enabled(),
            CP::Font(),
            CP::ParentFont(),
            TabOrderProp(),
            CP::Visible(),
            CP::OnClick(),
        },
        Maker<TCheckBox>(),
    };
    return Info;
}

// -------------------------------------------------------------------- button

namespace {

// Enter, on the main keys or the keypad, with no modifier.
bool IsEnter(const QKeyEvent& Key)
{
    // Qt marks the keypad's Enter with KeypadModifier, so that bit is masked out first.
    // Shift+Enter keeps its Shift bit and fails.
    return (Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter)
           && (Key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsEscape(const QKeyEvent& Key) { return Key.key() == Qt::Key_Escape && Key.modifiers() == Qt::NoModifier; }

}  // namespace

// Presses the button on Enter while it has the focus, as on Space. A default
// or cancel button also watches its window: a key reaches the window only
// when the control with the focus, and every parent up to the window, left
// it, so what the window sees is the Enter or Escape nothing else wanted.
class TButtonWidget : public TControlWidget<QPushButton> {
public:
    // QPushButton has a default flag but none for cancel, so it is kept here. Call WatchWindow
    // after changing it.
    bool Cancel = false;

    // Default or Cancel changed: the window is watched while either is on.
    void WatchWindow()
    {
        // Removing first covers both cases: with Default and Cancel off the filter is simply gone,
        // and with either on it is installed once.
        window()->removeEventFilter(this);
        if (isDefault() || Cancel)
            window()->installEventFilter(this);
    }

protected:
    bool event(QEvent* Event) override
    {
        // window() still gives the old window here. After the move it could no longer be reached,
        // and would keep sending its keys to this button.
        if (Event->type() == QEvent::ParentAboutToChange)
            window()->removeEventFilter(this);
        const bool Result = TControlWidget<QPushButton>::event(Event);
        // The new parent is in place by now, so window() gives the window to watch from here on.
        if (Event->type() == QEvent::ParentChange)
            WatchWindow();
        return Result;
    }

    void keyPressEvent(QKeyEvent* Event) override
    {
        // Space, and Enter with a modifier such as Shift, keep Qt's own handling.
        if (!IsEnter(*Event)) {
            QPushButton::keyPressEvent(Event);
            return;
        }
        // An accepted key does not travel on to the window, where a default button's filter would
        // click a second time for the same press.
        Event->accept();
        // Holding Enter down sends repeats; they are swallowed, so one long press gives one click.
        if (!Event->isAutoRepeat())
            click();
    }

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::KeyPress || Watched != window())
            return false;
        auto* Key = static_cast<QKeyEvent*>(Event);
        // A hidden or disabled button lets the key pass, as does the wrong key: Escape on a button
        // that is only the default one goes on to the window.
        if (!((isDefault() && IsEnter(*Key)) || (Cancel && IsEscape(*Key))) || !isVisible() || !isEnabled())
            return false;
        Key->accept();
        if (!Key->isAutoRepeat())
            click();
        // Ends the key here, repeats included, so the window does not handle it as well.
        return true;
    }
};

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, new TButtonWidget)
{
    // click() emits clicked too, so the mouse, Space, Enter and the window's filter all arrive at
    // Click by this one connection.
    QObject::connect(static_cast<QPushButton*>(Handle()), &QPushButton::clicked, &FReceiver,
                     [this] { lp::SafeCall([this] { Click(); }); });
    SetBounds(0, 0, 75, 25);
    FontChanged();
}

// The switches live in the widget, which is what acts on them.
bool TButton::Default() const
{
    const auto* Button = static_cast<const TButtonWidget*>(Handle());
    return Button && Button->isDefault();
}

void TButton::SetDefault(bool Value)
{
    auto* Button = static_cast<TButtonWidget*>(Handle());
    if (!Button || Value == Button->isDefault())
        return;
    // Must come before WatchWindow, which reads isDefault() to decide whether to install the
    // filter.
    Button->setDefault(Value);
    Button->WatchWindow();
}

bool TButton::Cancel() const
{
    const auto* Button = static_cast<const TButtonWidget*>(Handle());
    return Button && Button->Cancel;
}

void TButton::SetCancel(bool Value)
{
    auto* Button = static_cast<TButtonWidget*>(Handle());
    if (!Button || Value == Button->Cancel)
        return;
    Button->Cancel = Value;
    Button->WatchWindow();
}

void TButton::TextChanged()
{
    if (auto* Button = static_cast<QPushButton*>(Handle()))
        Button->setText(Caption());
}

const TClassInfo& TButton::ClassInfo()
{
    using P = Published<TButton>;
    static const TClassInfo Info{
        QStringLiteral("TButton"),
        &TWinControl::ClassInfo(),
        {
            P::Bool("Cancel", &TButton::Cancel, &TButton::SetCancel, false),
            CP::Caption(),
            P::Bool("Default", &TButton::Default, &TButton::SetDefault, false),
            CP::Font(),
            CP::ParentFont(),
            TabOrderProp(),
            CP::OnClick(),
        },
        Maker<TButton>(),
    };
    return Info;
}

// -------------------------------------------------------------- speed button

namespace {

// The pictures of a glyph strip, the bottom-left pixel's colour see-through:
// the first for the normal state, the second for the disabled one.
QIcon GlyphIcon(const QImage& Strip, int NumGlyphs)
{
    // A strip with fewer columns than pictures would give pictures of width 0.
    if (Strip.isNull() || Strip.width() < NumGlyphs)
        return {};
    const QImage Source = Strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb Transparent = Source.pixel(0, Source.height() - 1);
    // Whole pixels only: a strip 50 wide with 3 pictures gives 16 each, and the last 2 columns are
    // not used.
    const int Width = Source.width() / NumGlyphs;
    QIcon Icon;
    // A third or fourth picture is counted in the width but not shown. With a single picture Qt
    // derives the disabled look from the normal one.
    for (int I = 0; I < std::min(NumGlyphs, 2); ++I) {
        QImage Picture = Source.copy(I * Width, 0, Width, Source.height());
        for (int Y = 0; Y < Picture.height(); ++Y)
            for (int X = 0; X < Picture.width(); ++X)
                if (Picture.pixel(X, Y) == Transparent)
                    Picture.setPixel(X, Y, qRgba(0, 0, 0, 0));
        Icon.addPixmap(QPixmap::fromImage(Picture), I == 0 ? QIcon::Normal : QIcon::Disabled);
    }
    return Icon;
}

void ApplyFont(QWidget* Widget, const TFont& Font)
{
    if (!Widget)
        return;
    Widget->setFont(Font.Handle());
    QPalette Palette = Widget->palette();
    Palette.setColor(QPalette::ButtonText, ToQColor(Font.Color()));
    Palette.setColor(QPalette::WindowText, ToQColor(Font.Color()));
    Widget->setPalette(Palette);
}

}  // namespace

// Brings the icon up to date before it is drawn, so a glyph changed in place
// through Glyph() shows too.
class TSpeedButtonWidget : public TControlWidget<QToolButton> {
public:
    // Set by the control's constructor and cleared by its destructor, as the widget may outlive
    // the control.
    TSpeedButton* Control = nullptr;

protected:
    void paintEvent(QPaintEvent* Event) override
    {
        // A new icon makes Qt ask for another paint; that one finds the key unchanged, so the
        // repainting ends there.
        if (Control)
            Control->UpdateIcon();
        QToolButton::paintEvent(Event);
    }
};

TSpeedButton::TSpeedButton(TComponent* AOwner) : TControl(AOwner), FButton(new TSpeedButtonWidget)
{
    FButton->Control = this;
    // Clicking the button leaves the focus with the control that has it.
    FButton->setFocusPolicy(Qt::NoFocus);
    SetHandle(FButton);
    QObject::connect(FButton, &QToolButton::clicked, &FReceiver, [this] { lp::SafeCall([this] { Click(); }); });
    SetBounds(0, 0, 23, 22);
    FontChanged();
}

TSpeedButton::~TSpeedButton()
{
    // A paint coming after this must not call UpdateIcon on a destroyed control.
    if (Handle())
        FButton->Control = nullptr;
}

void TSpeedButton::SetGlyph(const TBitmap& Value)
{
    FGlyph.Assign(&Value);
    // The pixels no longer come from the named file.
    FGlyphFile.clear();
    UpdateIcon();
}

void TSpeedButton::SetGlyphFile(const QString& Value)
{
    // Setting the same name again does not read the file again, even if its contents have changed.
    if (Value == FGlyphFile)
        return;
    QImage Image;
    // Thrown before anything is stored, so a failed load keeps the old glyph and name. An empty
    // name skips loading and leaves Image null, which clears the glyph.
    if (!Value.isEmpty() && !Image.load(Value))
        throw EInvalidGraphic(QStringLiteral("Cannot load the glyph \"%1\"").arg(Value));
    FGlyph.SetImage(Image);
    FGlyphFile = Value;
    UpdateIcon();
}

void TSpeedButton::SetNumGlyphs(int Value)
{
    // 0 becomes 1 and 9 becomes 4. The lower bound also keeps the divisions by FNumGlyphs from
    // dividing by zero.
    Value = std::clamp(Value, 1, 4);
    if (Value == FNumGlyphs)
        return;
    FNumGlyphs = Value;
    UpdateIcon();
}

void TSpeedButton::UpdateIcon()
{
    // Qt gives an image a new cache key when its pixels change, so edits in place are noticed
    // without comparing pixels. This keeps the call cheap enough for every paint.
    const qint64 Key = FGlyph.Image().cacheKey();
    if (!Handle() || (Key == FIconKey && FNumGlyphs == FIconGlyphs))
        return;
    FIconKey = Key;
    FIconGlyphs = FNumGlyphs;
    FButton->setIcon(GlyphIcon(FGlyph.Image(), FNumGlyphs));
    // The size of one picture, divided as in GlyphIcon: a 32 by 16 strip of 2 gives 16 by 16.
    FButton->setIconSize(QSize(FGlyph.Width() / FNumGlyphs, FGlyph.Height()));
}

void TSpeedButton::TextChanged()
{
    if (!Handle())
        return;
    FButton->setText(Caption());
    // Without a caption the icon stands alone; otherwise the text goes beside it.
    FButton->setToolButtonStyle(Caption().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::FontChanged()
{
    ApplyFont(Handle(), Font());
    TControl::FontChanged();
}

const TClassInfo& TSpeedButton::ClassInfo()
{
    using P = Published<TSpeedButton>;
    // The glyph is published by file name, not by pixels, so one given through SetGlyph appears
    // here as an empty GlyphFile.
    static const TClassInfo Info{
        QStringLiteral("TSpeedButton"),
        &TControl::ClassInfo(),
        {
            CP::Caption(),
            CP::Enabled(),
            P::Str("GlyphFile", &TSpeedButton::GlyphFile, &TSpeedButton::SetGlyphFile),
            P::Int<int>("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs, 1),
            CP::OnClick(),
        },
        Maker<TSpeedButton>(),
    };
    return Info;
}

}  // namespace lp
