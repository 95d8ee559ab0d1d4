#include "Controls.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>

namespace lp {

namespace {

Qt::CursorShape CursorShape(TCursor Cursor)
{
    struct Entry {
        TCursor Cursor;
        Qt::CursorShape Shape;
    };
    static constexpr std::array<Entry, 15> Shapes = {{
        {crArrow, Qt::ArrowCursor}, {crCross, Qt::CrossCursor}, {crIBeam, Qt::IBeamCursor},
        {crSizeNESW, Qt::SizeBDiagCursor}, {crSizeNS, Qt::SizeVerCursor}, {crSizeNWSE, Qt::SizeFDiagCursor},
        {crSizeWE, Qt::SizeHorCursor}, {crUpArrow, Qt::UpArrowCursor}, {crHourGlass, Qt::WaitCursor},
        {crNo, Qt::ForbiddenCursor}, {crAppStart, Qt::BusyCursor}, {crHelp, Qt::WhatsThisCursor},
        {crHandPoint, Qt::PointingHandCursor}, {crSizeAll, Qt::SizeAllCursor}, {crDefault, Qt::ArrowCursor},
    }};
    for (const Entry& E : Shapes)
        if (E.Cursor == Cursor)
            return E.Shape;
    return Qt::ArrowCursor;
}

// Keeps a control's bounds in step with its widget when something other than
// the control moves or resizes it.
class TGeometryWatcher : public QObject {
public:
    TGeometryWatcher(TControl* Control, QObject* Parent) : QObject(Parent), FControl(Control) {}

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Resize || Event->type() == QEvent::Move)
            FControl->WidgetGeometryChanged(static_cast<QWidget*>(Watched)->geometry());
        return false;
    }

private:
    TControl* FControl;
};

// The window-less control's stand-in: no background, paints through the
// control's canvas and turns mouse input into the control's messages.
class TGraphicHost : public QWidget {
public:
    explicit TGraphicHost(TGraphicControl* Control) : FControl(Control)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QImage Image(size(), QImage::Format_ARGB32_Premultiplied);
        Image.fill(Qt::transparent);
        FControl->PaintOn(Image);
        QPainter(this).drawImage(0, 0, Image);
    }
    void mousePressEvent(QMouseEvent* Event) override
    {
        if (Event->button() == Qt::LeftButton)
            FPressed = true;
    }
    void mouseReleaseEvent(QMouseEvent* Event) override
    {
        // A click is a press and a release inside; the release that ends a
        // double click is not another click.
        const bool Inside = rect().contains(Event->position().toPoint());
        if (Event->button() == Qt::LeftButton && FPressed && Inside) {
            FPressed = false;
            FControl->Click();
        }
        FPressed = false;
    }
    void mouseDoubleClickEvent(QMouseEvent* Event) override
    {
        if (Event->button() == Qt::LeftButton)
            FControl->DblClick();
    }
    void enterEvent(QEnterEvent*) override { FControl->MouseEnter(); }
    void leaveEvent(QEvent*) override { FControl->MouseLeave(); }

private:
    TGraphicControl* FControl;
    bool FPressed = false;
};

}  // namespace

// ------------------------------------------------------------------ TControl

TControl::TControl(TComponent* AOwner) : TComponent(AOwner)
{
    FFont.SetOnChange([this](TObject*) { FontAttributeChanged(); });
}

TControl::~TControl()
{
    if (FParent)
        FParent->RemoveControl(this);
    delete FHandle.data();
}

void TControl::SetHandle(QWidget* Widget)
{
    FHandle = Widget;
    if (!Widget)
        return;
    Widget->installEventFilter(new TGeometryWatcher(this, Widget));
    ApplyGeometry();
}

void TControl::ApplyGeometry()
{
    if (FHandle)
        FHandle->setGeometry(FLeft, FTop, std::max(0, FWidth), std::max(0, FHeight));
}

void TControl::WidgetGeometryChanged(const QRect& Geometry)
{
    if (Geometry == QRect(FLeft, FTop, FWidth, FHeight))
        return;
    SetBounds(Geometry.x(), Geometry.y(), Geometry.width(), Geometry.height());
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    ApplyGeometry();
    if (FParent && FAlign != alNone)
        FParent->AlignControls();
}

void TControl::SetAlign(TAlign Value)
{
    if (Value == FAlign)
        return;
    FAlign = Value;
    if (FParent)
        FParent->AlignControls();
}

void TControl::SetParent(TWinControl* AParent)
{
    if (AParent == FParent)
        return;
    if (FParent)
        FParent->RemoveControl(this);
    if (AParent)
        AParent->InsertControl(this);
    if (FHandle) {
        FHandle->setParent(AParent ? AParent->ClientWidget() : nullptr);
        ApplyGeometry();
        if (AParent)
            FHandle->setVisible(FVisible);
    }
    ParentFontChanged();
    ParentColorChanged();
    if (AParent && FAlign != alNone)
        AParent->AlignControls();
}

void TControl::SetVisible(bool Value)
{
    if (Value == FVisible)
        return;
    FVisible = Value;
    if (FHandle)
        FHandle->setVisible(Value);
    if (FParent && FAlign != alNone)
        FParent->AlignControls();
}

void TControl::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    if (FHandle)
        FHandle->setEnabled(Value);
    EnabledChanged();
}

void TControl::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    FParentColor = false;
    ColorChanged();
}

void TControl::SetParentColor(bool Value)
{
    if (Value == FParentColor)
        return;
    FParentColor = Value;
    ParentColorChanged();
}

void TControl::ParentColorChanged()
{
    if (!FParentColor || !FParent || FParent->Color() == FColor)
        return;
    FColor = FParent->Color();
    ColorChanged();
}

void TControl::SetParentFont(bool Value)
{
    if (Value == FParentFont)
        return;
    FParentFont = Value;
    ParentFontChanged();
}

void TControl::ParentFontChanged()
{
    if (!FParentFont || !FParent)
        return;
    FFollowingParentFont = true;
    FFont.Assign(&FParent->Font());
    FFollowingParentFont = false;
}

void TControl::FontAttributeChanged()
{
    // A font set on the control itself is its own from then on.
    if (!FFollowingParentFont)
        FParentFont = false;
    FontChanged();
}

void TControl::FontChanged() { Invalidate(); }

void TControl::SetCaption(const QString& Value)
{
    if (Value == FText)
        return;
    FText = Value;
    TextChanged();
}

void TControl::SetCursor(TCursor Value)
{
    if (Value == FCursor)
        return;
    FCursor = Value;
    if (!FHandle)
        return;
    if (Value == crDefault)
        FHandle->unsetCursor();
    else
        FHandle->setCursor(CursorShape(Value));
}

void TControl::SetBiDiMode(TBiDiMode Value)
{
    if (Value == FBiDiMode)
        return;
    FBiDiMode = Value;
    FParentBiDiMode = false;
    Invalidate();
}

void TControl::SetParentBiDiMode(bool Value)
{
    if (Value == FParentBiDiMode)
        return;
    FParentBiDiMode = Value;
    if (Value && FParent && FParent->BiDiMode() != FBiDiMode) {
        FBiDiMode = FParent->BiDiMode();
        Invalidate();
    }
}

uint32_t TControl::DrawTextBiDiModeFlags(uint32_t Flags) const
{
    if (UseRightToLeftAlignment()) {
        if (Flags & DT_RIGHT)
            Flags &= ~DT_RIGHT;
        else if (!(Flags & DT_CENTER))
            Flags |= DT_RIGHT;
    }
    if (UseRightToLeftReading())
        Flags |= DT_RTLREADING;
    return Flags;
}

void TControl::Invalidate()
{
    if (FHandle)
        FHandle->update();
}

void TControl::Repaint()
{
    if (FHandle)
        FHandle->repaint();
}

void TControl::Click()
{
    if (FOnClick)
        FOnClick(this);
}

void TControl::DblClick()
{
    if (FOnDblClick)
        FOnDblClick(this);
}

void TControl::Loaded() { TComponent::Loaded(); }

// --------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* AOwner, QWidget* Widget) : TControl(AOwner)
{
    SetHandle(Widget ? Widget : new QWidget);
}

TWinControl::~TWinControl()
{
    while (!FControls.empty())
        delete FControls.back();
}

void TWinControl::InsertControl(TControl* Control)
{
    FControls.push_back(Control);
    Control->SetParentField(this);
}

void TWinControl::RemoveControl(TControl* Control)
{
    FControls.erase(std::remove(FControls.begin(), FControls.end(), Control), FControls.end());
    Control->SetParentField(nullptr);
    if (Control->Align() != alNone)
        AlignControls();
}

bool TWinControl::CanFocus() const
{
    const TControl* Control = this;
    while (Control) {
        if (!Control->Visible() || !Control->Enabled())
            return false;
        if (!Control->Parent())
            break;
        Control = Control->Parent();
    }
    return true;
}

void TWinControl::SetFocus()
{
    if (Handle())
        Handle()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const { return Handle() && Handle()->hasFocus(); }

void TWinControl::SetTabStop(bool Value)
{
    FTabStop = Value;
    if (Handle())
        Handle()->setFocusPolicy(Value ? Qt::StrongFocus : Qt::NoFocus);
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    const bool Resized = AWidth != Width() || AHeight != Height();
    TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (Resized)
        AlignControls();
}

void TWinControl::AlignControls()
{
    if (FAligning)
        return;
    FAligning = true;
    TRect Free = AlignClientRect();
    // Stacked in the order of their stored positions, as laid out.
    auto Aligned = [this](TAlign A, auto Less) {
        std::vector<TControl*> Result;
        for (TControl* C : FControls)
            if (C->Align() == A && C->Visible())
                Result.push_back(C);
        std::stable_sort(Result.begin(), Result.end(), Less);
        return Result;
    };
    for (TControl* C : Aligned(alTop, [](TControl* A, TControl* B) { return A->Top() < B->Top(); })) {
        C->SetBounds(Free.Left, Free.Top, Free.Width(), C->Height());
        Free.Top += C->Height();
    }
    for (TControl* C : Aligned(alBottom, [](TControl* A, TControl* B) { return A->Top() > B->Top(); })) {
        C->SetBounds(Free.Left, Free.Bottom - C->Height(), Free.Width(), C->Height());
        Free.Bottom -= C->Height();
    }
    for (TControl* C : Aligned(alLeft, [](TControl* A, TControl* B) { return A->Left() < B->Left(); })) {
        C->SetBounds(Free.Left, Free.Top, C->Width(), Free.Height());
        Free.Left += C->Width();
    }
    for (TControl* C : Aligned(alRight, [](TControl* A, TControl* B) { return A->Left() > B->Left(); })) {
        C->SetBounds(Free.Right - C->Width(), Free.Top, C->Width(), Free.Height());
        Free.Right -= C->Width();
    }
    for (TControl* C : Aligned(alClient, [](TControl*, TControl*) { return false; }))
        C->SetBounds(Free.Left, Free.Top, Free.Width(), Free.Height());
    FAligning = false;
}

bool TWinControl::BroadcastDialogChar(QChar Key)
{
    for (TControl* C : FControls) {
        if (C->DialogChar(Key))
            return true;
        if (auto* W = dynamic_cast<TWinControl*>(C); W && W->BroadcastDialogChar(Key))
            return true;
    }
    return false;
}

void TWinControl::FontChanged()
{
    if (Handle()) {
        Handle()->setFont(Font().Handle());
        QPalette Palette = Handle()->palette();
        Palette.setColor(QPalette::WindowText, ToQColor(Font().Color()));
        Palette.setColor(QPalette::Text, ToQColor(Font().Color()));
        Palette.setColor(QPalette::ButtonText, ToQColor(Font().Color()));
        Handle()->setPalette(Palette);
    }
    for (TControl* C : FControls)
        C->ParentFontChanged();
    TControl::FontChanged();
}

void TWinControl::ColorChanged()
{
    for (TControl* C : FControls)
        C->ParentColorChanged();
    TControl::ColorChanged();
}

// ------------------------------------------------------------ TGraphicControl

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner)
{
    SetHandle(new TGraphicHost(this));
}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::PaintOn(QImage& Target)
{
    FCanvas.Attach(&Target);
    try {
        Paint();
    } catch (...) {
        FCanvas.Detach();
        throw;
    }
    FCanvas.Detach();
}

}  // namespace lp
