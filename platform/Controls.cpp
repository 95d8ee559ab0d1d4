#include "Controls.h"

#include "Menus.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <utility>

namespace lp {

Qt::CursorShape CursorShape(TCursor Cursor)
{
    struct Entry {
        TCursor Cursor;
        Qt::CursorShape Shape;
    };
    static constexpr std::array<Entry, 17> Shapes = {{
        {crArrow, Qt::ArrowCursor}, {crCross, Qt::CrossCursor}, {crIBeam, Qt::IBeamCursor},
        {crSizeNESW, Qt::SizeBDiagCursor}, {crSizeNS, Qt::SizeVerCursor}, {crSizeNWSE, Qt::SizeFDiagCursor},
        {crSizeWE, Qt::SizeHorCursor}, {crUpArrow, Qt::UpArrowCursor}, {crHourGlass, Qt::WaitCursor},
        {crNo, Qt::ForbiddenCursor}, {crAppStart, Qt::BusyCursor}, {crHelp, Qt::WhatsThisCursor},
        {crHandPoint, Qt::PointingHandCursor}, {crSizeAll, Qt::SizeAllCursor}, {crDefault, Qt::ArrowCursor},
        {crDrag, Qt::DragMoveCursor}, {crNoDrop, Qt::ForbiddenCursor},
    }};
    for (const Entry& E : Shapes)
        if (E.Cursor == Cursor)
            return E.Shape;
    return Qt::ArrowCursor;
}

namespace {

// Keeps a control's bounds in step with its widget when something other than
// the control moves or resizes it.
class TGeometryWatcher : public QObject {
public:
    TGeometryWatcher(TControl* Control, QObject* Parent) : QObject(Parent), FControl(Control) {}

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Resize || Event->type() == QEvent::Move) {
            // A window's position is its frame's, as the control keeps it.
            const auto* Widget = static_cast<QWidget*>(Watched);
            FControl->WidgetGeometryChanged(Widget->isWindow() ? QRect(Widget->pos(), Widget->size())
                                                               : Widget->geometry());
        }
        return false;
    }

    TControl* Control() const { return FControl; }

private:
    TControl* FControl;
};

// Hands the context requests that reach a control's widget to the control:
// a right click, the context-menu key, and Shift+F10, which Qt leaves to the
// program. One the control leaves is left to the widget, and from there to
// its parent.
class TContextRequests : public QObject {
public:
    TContextRequests(TControl* Control, QObject* Parent) : QObject(Parent), FControl(Control) {}

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        auto* Widget = static_cast<QWidget*>(Watched);
        if (Event->type() == QEvent::KeyPress) {
            const auto* Key = static_cast<const QKeyEvent*>(Event);
            if (Key->key() != Qt::Key_F10 || Key->modifiers() != Qt::ShiftModifier)
                return false;
            QContextMenuEvent Request(QContextMenuEvent::Keyboard, QPoint(), Widget->mapToGlobal(QPoint()),
                                      Key->modifiers());
            QApplication::sendEvent(Widget, &Request);
            return true;
        }
        if (Event->type() != QEvent::ContextMenu)
            return false;
        const auto* Request = static_cast<const QContextMenuEvent*>(Event);
        const bool FromMouse = Request->reason() == QContextMenuEvent::Mouse;
        const TPoint At = FromMouse ? TPoint{Request->x(), Request->y()} : TPoint{-1, -1};
        if (!FControl->ContextMenuRequest(At, FromMouse ? Request->globalPos() : KeyboardPlace(Widget)))
            return false;
        Event->accept();
        return true;
    }

private:
    // The keyboard's menu shows at the focused control, or at this one when
    // the focus is elsewhere.
    static QPoint KeyboardPlace(const QWidget* Widget)
    {
        const QWidget* Focus = QApplication::focusWidget();
        const QWidget* At = Focus && (Focus == Widget || Widget->isAncestorOf(Focus)) ? Focus : Widget;
        return At->mapToGlobal(QPoint(0, 0));
    }

    TControl* FControl;
};

// The raster image Painter draws on, when a control can paint the Exposed
// part of the widget straight into it, with DeviceArea set to where that part
// lies in the image; nullptr when it cannot. That takes a 32-bit image at a
// whole device pixel ratio, a painter that maps each logical pixel to a block
// of exactly that many device pixels with nothing else but a whole-pixel
// shift, full opacity and plain blending, and a clip that leaves one
// rectangle of whole logical pixels: a clip of several pieces (a sibling
// standing over the widget) would be painted over.
QImage* DirectSurface(QPainter& Painter, const QRect& Exposed, QRect& DeviceArea)
{
    QPaintEngine* Engine = Painter.paintEngine();
    if (!Engine || Engine->type() != QPaintEngine::Raster || !Engine->paintDevice()
        || Engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    auto* Surface = static_cast<QImage*>(Engine->paintDevice());
    const qreal Ratio = Surface->devicePixelRatio();
    const int Scale = DeviceScale(Ratio);
    if (Scale != Ratio
        || (Surface->format() != QImage::Format_ARGB32_Premultiplied && Surface->format() != QImage::Format_RGB32))
        return nullptr;
    if (Painter.opacity() != 1 || Painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    const QTransform Map = Painter.deviceTransform();
    const QPoint Shift(qRound(Map.dx()), qRound(Map.dy()));
    if (Map.type() > QTransform::TxScale || Map.m11() != Scale || Map.m22() != Scale || Map.dx() != Shift.x()
        || Map.dy() != Shift.y())
        return nullptr;
    QRegion Allowed(QRect(Exposed.topLeft() * Scale + Shift, Exposed.size() * Scale));
    Allowed &= Surface->rect();
    const QRegion System = Engine->systemClip();
    if (!System.isEmpty())
        Allowed &= System;
    if (Painter.hasClipping())
        Allowed &= Map.map(Painter.clipRegion());
    if (Allowed.rectCount() != 1)
        return nullptr;
    const QRect Area = Allowed.boundingRect();
    const auto Whole = [Scale](int Value) { return Value % Scale == 0; };
    if (!Whole(Area.left() - Shift.x()) || !Whole(Area.top() - Shift.y()) || !Whole(Area.width())
        || !Whole(Area.height()))
        return nullptr;
    DeviceArea = Area;
    return Surface;
}

}  // namespace

// The window-less control's stand-in: no background, paints through the
// control's canvas and turns mouse input into the control's messages.
class TGraphicHost : public QWidget {
public:
    explicit TGraphicHost(TGraphicControl* Control) : FControl(Control)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setAutoFillBackground(false);
    }
    ~TGraphicHost() override
    {
        if (TGraphicControl* Control = std::exchange(FControl, nullptr))
            Control->HostDestroyed();
    }

    // The control is going and deletes this widget itself; whatever Qt still
    // sends the widget on its way out reaches no control.
    void Release() { FControl = nullptr; }

    // A layout gives the control at least the size it chose, as QLabel
    // keeps its text whole.
    QSize sizeHint() const override { return FControl ? FControl->PreferredSize() : QSize(); }
    QSize minimumSizeHint() const override { return sizeHint(); }

    TGraphicControl* Control() const { return FControl; }

protected:
    void paintEvent(QPaintEvent* Event) override
    {
        if (!FControl)
            return;
        // Only what the event exposes is painted: time and memory follow
        // what is visible, not the control's size.
        const QRect Exposed = Event->rect().intersected(rect());
        if (Exposed.isEmpty())
            return;
        QPainter Painter(this);
        // Straight onto the surface where the canvas can paint it exactly as
        // the image below would show: every pixel the canvas sets is opaque
        // (glyphs are unsmoothed), so setting it in place is the same as
        // blending it over what the parent painted, and the pixels it leaves
        // alone keep the parent's. Only a copy of a bitmap's see-through
        // pixels, which no label makes, would set pixels that are not.
        QRect DeviceArea;
        if (QImage* Surface = DirectSurface(Painter, Exposed, DeviceArea)) {
            const int Scale = DeviceScale(Surface->devicePixelRatio());
            // The very buffer the widget's painter draws into: bits() could
            // detach the image from it.
            QImage& Area = AreaOver(const_cast<uchar*>(Surface->constBits()) + DeviceArea.top() * Surface->bytesPerLine()
                                        + DeviceArea.left() * qsizetype(sizeof(QRgb)),
                                    DeviceArea.size(), Surface->bytesPerLine(), Surface->format(), Scale);
            const QTransform& Map = Painter.deviceTransform();
            const QPoint Origin = (DeviceArea.topLeft() - QPoint(qRound(Map.dx()), qRound(Map.dy()))) / Scale;
            SafeCall([&] { FControl->PaintOn(Area, {Origin.x(), Origin.y()}); });
            return;
        }
        // Elsewhere into an image of the exposed size whose canvas origin is
        // the exposed corner, at the ratio of the surface actually painted
        // (a grab's pixmap, another engine), so each logical pixel gets its
        // own device pixels instead of being stretched afterwards. A
        // fractional ratio paints at the next whole one and Qt scales the
        // image down.
        const qreal SurfaceRatio = Painter.paintEngine()->paintDevice()->devicePixelRatio();
        const int Scale = DeviceScale(SurfaceRatio);
        // Kept from paint to paint: a large image made afresh each time may
        // come as newly mapped memory, whose page faults cost more than the
        // painting.
        // A smaller area paints into the top-left of the kept image; only a
        // large image kept for a much smaller area is let go, so a label
        // painted now whole, now in part, keeps one image.
        const QSize Needed = Exposed.size() * Scale;
        const qint64 Kept = qint64(FImage.width()) * FImage.height();
        if (FImage.width() < Needed.width() || FImage.height() < Needed.height()
            || (Kept > (qint64(1) << 22) && Kept > 4 * qint64(Needed.width()) * Needed.height()))
            FImage = QImage(Needed, QImage::Format_ARGB32_Premultiplied);
        QImage& Area = AreaOver(FImage.bits(), Needed, FImage.bytesPerLine(), FImage.format(), Scale);
        Area.fill(Qt::transparent);
        SafeCall([&] { FControl->PaintOn(Area, {Exposed.left(), Exposed.top()}); });
        // Scaling down without smoothing would drop whole rows and columns,
        // and with them one-pixel lines and glyph stems.
        if (Scale != SurfaceRatio)
            Painter.setRenderHint(QPainter::SmoothPixmapTransform);
        Painter.drawImage(Exposed.topLeft(), Area);
    }
    void mousePressEvent(QMouseEvent* Event) override
    {
        if (Event->button() == Qt::LeftButton) {
            FPressed = true;
            if (FControl)
                SafeCall([&] { Drag::MousePressed(FControl, Event->globalPosition().toPoint()); });
        }
        SendButton(&TControl::MouseDown, Event, 0);
    }
    void mouseReleaseEvent(QMouseEvent* Event) override
    {
        // A click is a press and a release inside; the release that ends a
        // double click is not another click.
        const bool Inside = rect().contains(Event->position().toPoint());
        if (Event->button() == Qt::LeftButton && FPressed && Inside) {
            FPressed = false;
            Send(&TControl::Click);
        }
        FPressed = false;
        SendButton(&TControl::MouseUp, Event, 0);
    }
    void mouseDoubleClickEvent(QMouseEvent* Event) override
    {
        if (Event->button() == Qt::LeftButton)
            Send(&TControl::DblClick);
        SendButton(&TControl::MouseDown, Event, ssDouble);
    }
    void mouseMoveEvent(QMouseEvent* Event) override
    {
        if (!FControl)
            return;
        const QPoint At = Event->position().toPoint();
        const TShiftState Shift = ShiftOf(Event);
        SafeCall([&] { FControl->MouseMove(Shift, At.x(), At.y()); });
    }
    void enterEvent(QEnterEvent*) override { Send(&TControl::MouseEnter); }
    void leaveEvent(QEvent*) override { Send(&TControl::MouseLeave); }

private:
    void Send(void (TControl::*Message)())
    {
        if (FControl)
            SafeCall([this, Message] { (FControl->*Message)(); });
    }
    void SendButton(void (TControl::*Message)(TMouseButton, TShiftState, int, int), const QMouseEvent* Event,
                    TShiftState Extra)
    {
        TMouseButton Button = mbLeft;
        switch (Event->button()) {
        case Qt::LeftButton: Button = mbLeft; break;
        case Qt::RightButton: Button = mbRight; break;
        case Qt::MiddleButton: Button = mbMiddle; break;
        default: return;  // the desktop has no message for the others
        }
        if (!FControl)
            return;
        const QPoint At = Event->position().toPoint();
        const TShiftState Shift = ShiftOf(Event) | Extra;
        SafeCall([&] { (FControl->*Message)(Button, Shift, At.x(), At.y()); });
    }
    // The buttons held after the event: a press counts its own button, a
    // release no longer does.
    static TShiftState ShiftOf(const QMouseEvent* Event)
    {
        const Qt::KeyboardModifiers Keys = Event->modifiers();
        const Qt::MouseButtons Buttons = Event->buttons();
        return static_cast<TShiftState>(((Keys & Qt::ShiftModifier) ? ssShift : 0) |
                                        ((Keys & Qt::AltModifier) ? ssAlt : 0) |
                                        ((Keys & Qt::ControlModifier) ? ssCtrl : 0) |
                                        ((Buttons & Qt::LeftButton) ? ssLeft : 0) |
                                        ((Buttons & Qt::RightButton) ? ssRight : 0) |
                                        ((Buttons & Qt::MiddleButton) ? ssMiddle : 0));
    }

    TGraphicControl* FControl;
    // The image over Bits the control paints into. It is kept from paint to
    // paint while it covers the same pixels: Qt makes a paint engine for each
    // image painted on, which costs more than drawing a short caption.
    QImage& AreaOver(uchar* Bits, QSize Size, qsizetype Stride, QImage::Format Format, int Scale)
    {
        if (FArea.constBits() != Bits || FArea.size() != Size || FArea.bytesPerLine() != Stride
            || FArea.format() != Format)
            FArea = QImage(Bits, Size.width(), Size.height(), Stride, Format);
        FArea.setDevicePixelRatio(Scale);
        return FArea;
    }

    bool FPressed = false;
    QImage FImage;
    QImage FArea;
};

// ------------------------------------------------------------ error display

namespace {
TExceptionHandler& InstalledHandler()
{
    static TExceptionHandler Handler;
    return Handler;
}
}  // namespace

void SetExceptionHandler(TExceptionHandler Handler) { InstalledHandler() = std::move(Handler); }

void HandleException(const std::exception& Error)
{
    if (dynamic_cast<const EAbort*>(&Error))
        return;
    if (InstalledHandler())
        InstalledHandler()(Error);
    else
        qWarning("%s", Error.what());
}

void SafeCall(const std::function<void()>& Handler)
{
    try {
        Handler();
    } catch (const std::exception& Error) {
        HandleException(Error);
    }
}

// ------------------------------------------------------------------ TControl

TControl::TControl(TComponent* AOwner) : TComponent(AOwner)
{
    FFont.SetOnChange([this](TObject*) { FontAttributeChanged(); });
}

TControl::~TControl()
{
    Drag::ControlGoing(this);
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
    Widget->installEventFilter(new TContextRequests(this, Widget));
    ApplyGeometry();
}

void TControl::ApplyGeometry()
{
    if (!FHandle)
        return;
    const QSize Size(std::max(0, FWidth), std::max(0, FHeight));
    if (!FHandle->isWindow()) {
        FHandle->setGeometry(QRect(QPoint(FLeft, FTop), Size));
        return;
    }
    // A window's Left and Top place its frame, as on the desktop; Qt's move
    // places the frame too, while setGeometry would place the client area
    // there and push the frame up and left by its own size.
    FHandle->resize(Size);
    FHandle->move(FLeft, FTop);
}

void TControl::WidgetGeometryChanged(const QRect& Geometry)
{
    if (Geometry == QRect(FLeft, FTop, FWidth, FHeight))
        return;
    const QScopedValueRollback<bool> Following(FFollowingWidget, true);
    SetBounds(Geometry.x(), Geometry.y(), Geometry.width(), Geometry.height());
}

void TControl::SetPreferredSize(QSize Size)
{
    if (Size == FPreferredSize)
        return;
    FPreferredSize = Size;
    if (FHandle)
        FHandle->updateGeometry();
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    const QSize Bounded = FConstraints.Bound(QSize(AWidth, AHeight));
    AWidth = Bounded.width();
    AHeight = Bounded.height();
    // Even bounds that are already the control's become the size it asks
    // for, when a layout had given them.
    if (!FFollowingWidget)
        SetPreferredSize(QSize(std::max(0, AWidth), std::max(0, AHeight)));
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    if (!FAnchoring)
        KeepAnchorPlace();
    ApplyGeometry();
    if (FParent && FAlign != alNone)
        FParent->AlignControls();
}

void TControl::KeepAnchorPlace()
{
    FAnchorPlace = QRect(FLeft, FTop, FWidth, FHeight);
    FAnchorParentSize = FParent ? QSize(FParent->Width(), FParent->Height()) : QSize();
}

void TControl::SetAnchors(TAnchors Value)
{
    if (Value == FAnchors)
        return;
    FAnchors = Value;
    KeepAnchorPlace();
}

void TControl::ParentResized()
{
    // Left and top anchors leave a control where it is.
    if (FAnchors == DefaultAnchors || FAlign != alNone || !FParent)
        return;
    const QRect R = AnchoredBounds(FAnchors, FAnchorPlace, FAnchorParentSize,
                                   QSize(FParent->Width(), FParent->Height()), QSize(FWidth, FHeight));
    const QScopedValueRollback<bool> Anchoring(FAnchoring, true);
    SetBounds(R.x(), R.y(), R.width(), R.height());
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
    KeepAnchorPlace();
    if (FHandle) {
        FHandle->setParent(AParent ? AParent->ClientWidget() : nullptr);
        ApplyGeometry();
        // A widget that is not hidden shows with its parent: showing it now,
        // under a parent not yet shown, would only polish it early.
        if (AParent && FHandle->isHidden() == FVisible)
            FHandle->setVisible(FVisible);
    }
    ParentFontChanged();
    ParentColorChanged();
    ParentShowHintChanged();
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

void TControl::SetHint(const QString& Value)
{
    if (Value == FHint)
        return;
    FHint = Value;
    ShowHintChanged();
}

void TControl::SetShowHint(bool Value)
{
    FParentShowHint = false;
    if (Value == FShowHint)
        return;
    FShowHint = Value;
    ShowHintChanged();
}

void TControl::SetParentShowHint(bool Value)
{
    if (Value == FParentShowHint)
        return;
    FParentShowHint = Value;
    ParentShowHintChanged();
}

void TControl::ParentShowHintChanged()
{
    if (!FParentShowHint || !FParent || FParent->ShowHint() == FShowHint)
        return;
    FShowHint = FParent->ShowHint();
    ShowHintChanged();
}

// Qt shows a widget's tooltip when the pointer rests on it and hides it when
// the pointer leaves or a button is pressed, as a hint behaves.
void TControl::ShowHintChanged()
{
    if (FHandle)
        FHandle->setToolTip(FShowHint ? FHint : QString());
}

void TControl::SetOnMouseMove(TMouseMoveEvent Handler)
{
    FOnMouseMove = std::move(Handler);
    // Moves with no button held cost an event each: asked for only when heard.
    if (FHandle)
        FHandle->setMouseTracking(static_cast<bool>(FOnMouseMove));
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (FOnMouseDown)
        FOnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (FOnMouseUp)
        FOnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y)
{
    if (FOnMouseMove)
        FOnMouseMove(this, Shift, X, Y);
}

void TControl::ContextPopup(TPoint MousePos, bool& Handled)
{
    if (FOnContextPopup)
        FOnContextPopup(this, MousePos, Handled);
}

void TControl::SetPopupMenu(TPopupMenu* Value)
{
    if (Value == FPopupMenu)
        return;
    if (FPopupMenu)
        FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = Value;
    if (Value)
        Value->FreeNotification(this);
}

bool TControl::ContextMenuRequest(TPoint MousePos, QPoint ScreenPos)
{
    bool Handled = false;
    SafeCall([&] { ContextPopup(MousePos, Handled); });
    if (Handled)
        return true;
    if (!FPopupMenu)
        return false;
    FPopupMenu->SetPopupComponent(this);
    SafeCall([&] { FPopupMenu->Popup(ScreenPos.x(), ScreenPos.y()); });
    return true;
}

TComponent* TControl::ParentComponent() const { return FParent; }

void TControl::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FPopupMenu)
        FPopupMenu = nullptr;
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
    // A page control hides the pages it does not show without changing
    // their Visible, so a control on such a page is hidden by a widget in
    // between. A window not shown yet hides nothing explicitly.
    for (const QWidget* Widget = Handle(); Widget && !Widget->isWindow(); Widget = Widget->parentWidget())
        if (Widget->isHidden() && Widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return false;
    return true;
}

void TWinControl::SetFocus()
{
    // The widget Tab would stop at: a radio group's checked button, say.
    std::vector<QWidget*> Widgets;
    AppendFocusWidgets(Widgets);
    const auto Stop = std::find_if(Widgets.begin(), Widgets.end(),
                                   [](const QWidget* W) { return (W->focusPolicy() & Qt::TabFocus) != 0; });
    QWidget* Target = Stop != Widgets.end() ? *Stop : Handle();
    if (Target)
        Target->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const
{
    const QWidget* Focus = QApplication::focusWidget();
    if (!Focus || !Handle())
        return false;
    std::vector<QWidget*> Widgets;
    AppendFocusWidgets(Widgets);
    return Focus == Handle() || std::find(Widgets.begin(), Widgets.end(), Focus) != Widgets.end();
}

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
    if (Resized) {
        // A copy: a child's handler may add or take out controls.
        const std::vector<TControl*> Children = FControls;
        for (TControl* C : Children)
            C->ParentResized();
        AlignControls();
    }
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

void TWinControl::AppendFocusWidgets(std::vector<QWidget*>& Chain) const
{
    if (Handle() && Handle()->focusPolicy() != Qt::NoFocus)
        Chain.push_back(Handle());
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

void TWinControl::ShowHintChanged()
{
    for (TControl* C : FControls)
        C->ParentShowHintChanged();
    TControl::ShowHintChanged();
}

void TWinControl::ReadChild(TComponent& Child)
{
    if (auto* Control = dynamic_cast<TControl*>(&Child))
        Control->SetParent(this);
    else
        TControl::ReadChild(Child);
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

TGraphicControl::~TGraphicControl()
{
    // The constructor's host; released first so that deleting it does not
    // come back here.
    if (auto* Host = static_cast<TGraphicHost*>(Handle())) {
        Host->Release();
        delete Host;
    }
}

void TGraphicControl::HostDestroyed()
{
    SetHandle(nullptr);
    if (!Owner())
        delete this;
}

void TGraphicControl::PaintOn(QImage& Target, TPoint Origin)
{
    const qreal Ratio = Target.devicePixelRatio();
    const int Scale = DeviceScale(Ratio);
    if (Scale != Ratio) {
        // The canvas needs a whole number of device pixels per logical
        // pixel: paint at the next whole ratio over what Target shows, then
        // scale the result down into it.
        QImage Whole(Target.deviceIndependentSize().toSize() * Scale, QImage::Format_ARGB32_Premultiplied);
        Whole.setDevicePixelRatio(Scale);
        QPainter Up(&Whole);
        Up.setCompositionMode(QPainter::CompositionMode_Source);
        Up.drawImage(QRectF(QPointF(0, 0), Whole.deviceIndependentSize()), Target);
        Up.end();
        PaintOn(Whole, Origin);
        QPainter Down(&Target);
        Down.setCompositionMode(QPainter::CompositionMode_Source);
        Down.setRenderHint(QPainter::SmoothPixmapTransform);
        Down.drawImage(QRectF(QPointF(0, 0), Target.deviceIndependentSize()), Whole);
        return;
    }
    FCanvas.Attach(&Target);
    FCanvas.SetOrigin(Origin);
    try {
        Paint();
    } catch (...) {
        FCanvas.Detach();
        FCanvas.SetOrigin({});
        throw;
    }
    FCanvas.Detach();
    FCanvas.SetOrigin({});
}

TGraphicControl* HostedControl(const QObject* Widget)
{
    const auto* Host = dynamic_cast<const TGraphicHost*>(Widget);
    return Host ? Host->Control() : nullptr;
}

TControl* ControlOf(const QWidget* Widget)
{
    // Every control's widget carries the watcher SetHandle gave it.
    for (const QObject* Child : Widget->children())
        if (const auto* Watcher = dynamic_cast<const TGeometryWatcher*>(Child))
            return Watcher->Control();
    return nullptr;
}

// ------------------------------------------------------------ published

const TEnumInfo AlignInfo{"TAlign", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}};
const TEnumInfo AlignmentInfo{"TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}};
const TEnumInfo TextLayoutInfo{"TTextLayout", {"tlTop", "tlCenter", "tlBottom"}};
const TEnumInfo BiDiModeInfo{"TBiDiMode",
                             {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign", "bdRightToLeftReadingOnly"}};
const TEnumInfo FontStyleInfo{"TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};

const TIdentMap ColorIdents{
    [](const QString& Ident) -> std::optional<int64_t> {
        if (auto C = IdentToColor(Ident))
            return *C;
        return std::nullopt;
    },
    [](int64_t Value) { return ColorToIdent(static_cast<TColor>(Value)); },
};

namespace {

struct NamedInt {
    const char* Ident;
    int Value;
};

constexpr NamedInt Cursors[] = {
    {"crDefault", crDefault}, {"crArrow", crArrow}, {"crCross", crCross}, {"crIBeam", crIBeam},
    {"crSizeNESW", crSizeNESW}, {"crSizeNS", crSizeNS}, {"crSizeNWSE", crSizeNWSE}, {"crSizeWE", crSizeWE},
    {"crUpArrow", crUpArrow}, {"crHourGlass", crHourGlass}, {"crNo", crNo}, {"crAppStart", crAppStart},
    {"crHelp", crHelp}, {"crHandPoint", crHandPoint}, {"crSizeAll", crSizeAll}, {"crDrag", crDrag},
    {"crNoDrop", crNoDrop},
};

constexpr NamedInt Charsets[] = {
    {"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2}, {"SHIFTJIS_CHARSET", 128},
    {"HANGEUL_CHARSET", 129}, {"GB2312_CHARSET", 134}, {"CHINESEBIG5_CHARSET", 136}, {"OEM_CHARSET", 255},
    {"JOHAB_CHARSET", 130}, {"HEBREW_CHARSET", 177}, {"ARABIC_CHARSET", 178}, {"GREEK_CHARSET", 161},
    {"TURKISH_CHARSET", 162}, {"VIETNAMESE_CHARSET", 163}, {"THAI_CHARSET", 222}, {"EASTEUROPE_CHARSET", 238},
    {"RUSSIAN_CHARSET", 204}, {"MAC_CHARSET", 77}, {"BALTIC_CHARSET", 186},
};

template <size_t N>
TIdentMap IdentsOf(const NamedInt (&Table)[N])
{
    return {
        [&Table](const QString& Ident) -> std::optional<int64_t> {
            for (const NamedInt& E : Table)
                if (Ident.compare(QLatin1String(E.Ident), Qt::CaseInsensitive) == 0)
                    return E.Value;
            return std::nullopt;
        },
        [&Table](int64_t Value) -> std::optional<QString> {
            for (const NamedInt& E : Table)
                if (E.Value == Value)
                    return QString::fromLatin1(E.Ident);
            return std::nullopt;
        },
    };
}

const TIdentMap CharsetIdents = IdentsOf(Charsets);

const TClassInfo& FontClassInfo()
{
    using P = Published<TFont>;
    static const TClassInfo Info{
        QStringLiteral("TFont"),
        nullptr,
        {
            P::Int<TFontCharset>("Charset", &TFont::Charset, &TFont::SetCharset, std::nullopt, &CharsetIdents),
            P::Int<TColor>("Color", &TFont::Color, &TFont::SetColor, std::nullopt, &ColorIdents),
            P::Int<int>("Height", &TFont::Height, &TFont::SetHeight, std::nullopt),
            P::Str("Name", &TFont::Name, &TFont::SetName, std::nullopt),
            P::Set<TFontStyles>("Style", &TFont::Style, &TFont::SetStyle, FontStyleInfo, std::nullopt),
        },
        nullptr,
    };
    return Info;
}

}  // namespace

const TIdentMap CursorIdents = IdentsOf(Cursors);

const TClassInfo& TControl::ClassInfo()
{
    using P = Published<TControl>;
    static const TClassInfo Info{
        QStringLiteral("TControl"),
        nullptr,
        {
            P::Int<int>("Left", &TControl::Left, &TControl::SetLeft, std::nullopt),
            P::Int<int>("Top", &TControl::Top, &TControl::SetTop, std::nullopt),
            P::Int<int>("Width", &TControl::Width, &TControl::SetWidth, std::nullopt),
            P::Int<int>("Height", &TControl::Height, &TControl::SetHeight, std::nullopt),
            P::Int<TCursor>("Cursor", &TControl::Cursor, &TControl::SetCursor, crDefault, &CursorIdents),
            P::Str("Hint", &TControl::Hint, &TControl::SetHint),
        },
        nullptr,
    };
    return Info;
}

const TClassInfo& TWinControl::ClassInfo()
{
    using P = Published<TWinControl>;
    static const TClassInfo Info{
        QStringLiteral("TWinControl"),
        &TControl::ClassInfo(),
        {
            P::Int<int>("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1),
            P::Bool("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, false),
        },
        [](TComponent* Owner) -> TComponent* { return new TWinControl(Owner); },
    };
    return Info;
}

namespace ControlProps {

using P = Published<TControl>;

TPropInfo Align() { return P::Enum<TAlign>("Align", &TControl::Align, &TControl::SetAlign, AlignInfo, alNone); }
TPropInfo Caption() { return P::Str("Caption", &TControl::Caption, &TControl::SetCaption); }
TPropInfo Color(std::optional<TColor> Default)
{
    TPropInfo Info = P::Int<TColor>("Color", &TControl::Color, &TControl::SetColor, Default, &ColorIdents);
    // A colour that follows the parent's is the parent's to store.
    Info.Stored = [](const TObject& O) { return !static_cast<const TControl&>(O).ParentColor(); };
    return Info;
}
TPropInfo Enabled() { return P::Bool("Enabled", &TControl::Enabled, &TControl::SetEnabled, true); }
TPropInfo Font()
{
    return P::Object<TFont>("Font", &TControl::Font, [](const TControl& C) { return !C.ParentFont(); });
}
TPropInfo ParentColor(std::optional<bool> Default)
{
    return P::Bool("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, Default);
}
TPropInfo ParentFont() { return P::Bool("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true); }
TPropInfo Visible() { return P::Bool("Visible", &TControl::Visible, &TControl::SetVisible, true); }
TPropInfo BiDiMode()
{
    TPropInfo Info = P::Enum<TBiDiMode>("BiDiMode", &TControl::BiDiMode, &TControl::SetBiDiMode, BiDiModeInfo,
                                        bdLeftToRight);
    Info.Stored = [](const TObject& O) { return !static_cast<const TControl&>(O).ParentBiDiMode(); };
    return Info;
}
TPropInfo ParentBiDiMode()
{
    return P::Bool("ParentBiDiMode", &TControl::ParentBiDiMode, &TControl::SetParentBiDiMode, true);
}
TPropInfo OnClick() { return P::Event<TNotifyEvent>("OnClick", &TControl::SetOnClick); }
TPropInfo OnDblClick() { return P::Event<TNotifyEvent>("OnDblClick", &TControl::SetOnDblClick); }
TPropInfo ParentShowHint()
{
    return P::Bool("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint, true);
}
TPropInfo ShowHint()
{
    // No declared default: a control's own False must be stored, or reading
    // it back would take the parent's True.
    TPropInfo Info = P::Bool("ShowHint", &TControl::ShowHint, &TControl::SetShowHint, std::nullopt);
    // A switch that follows the parent's is the parent's to store.
    Info.Stored = [](const TObject& O) { return !static_cast<const TControl&>(O).ParentShowHint(); };
    return Info;
}
TPropInfo OnMouseDown() { return P::Event<TMouseEvent>("OnMouseDown", &TControl::SetOnMouseDown); }
TPropInfo OnMouseMove() { return P::Event<TMouseMoveEvent>("OnMouseMove", &TControl::SetOnMouseMove); }
TPropInfo OnMouseUp() { return P::Event<TMouseEvent>("OnMouseUp", &TControl::SetOnMouseUp); }
TPropInfo OnContextPopup() { return P::Event<TContextPopupEvent>("OnContextPopup", &TControl::SetOnContextPopup); }
TPropInfo PopupMenu() { return P::Component<TPopupMenu>("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu); }
TPropInfo Anchors()
{
    return P::Set<TAnchors>("Anchors", &TControl::Anchors, &TControl::SetAnchors, AnchorKindInfo, DefaultAnchors);
}
TPropInfo Constraints() { return P::Object<TSizeConstraints>("Constraints", &TControl::Constraints); }

}  // namespace ControlProps

void RegisterControlClasses()
{
    RegisterClass(FontClassInfo());
    RegisterClass(TSizeConstraints::ClassInfo());
    RegisterClass(TControl::ClassInfo());
    RegisterClass(TWinControl::ClassInfo());
    RegisterMenuClasses();
}

}  // namespace lp
