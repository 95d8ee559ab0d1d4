// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "GraphicControl.h"

#include "ControlEvents.h"
#include "WinControl.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lp {

namespace {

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

// What a host paints through when it cannot paint straight onto the
// surface, and the image over the surface's pixels when it can: one pair for
// every host, since widgets are painted one at a time. Kept from paint to
// paint, as Qt makes a paint engine for each image painted on (dearer than
// drawing a short caption) and a large image made afresh may come as newly
// mapped memory; shared, so a label costs no image or engine of its own once
// painted.
struct TPaintScratch {
    QImage Image;
    QImage Area;
    QImage Tile;
};

TPaintScratch* SharedScratch = nullptr;

TPaintScratch& Scratch()
{
    if (!SharedScratch) {
        SharedScratch = new TPaintScratch;
        // Let go with the application, while the fonts its engines hold
        // still exist.
        qAddPostRoutine([] {
            delete SharedScratch;
            SharedScratch = nullptr;
        });
    }
    return *SharedScratch;
}

// The image over Bits the control paints into, the shared one while it
// covers the same pixels.
QImage& AreaOver(uchar* Bits, QSize Size, qsizetype Stride, QImage::Format Format, int Scale)
{
    QImage& Area = Scratch().Area;
    if (Area.constBits() != Bits || Area.size() != Size || Area.bytesPerLine() != Stride || Area.format() != Format)
        Area = QImage(Bits, Size.width(), Size.height(), Stride, Format);
    Area.setDevicePixelRatio(Scale);
    return Area;
}

// The image Target gets, at a fractional Ratio, of the part Device of a
// control Logical in size whose top-left corner lies Offset (under one device
// pixel) into device pixel 0, 0; Target's 0, 0 is Device's top-left. The
// canvas takes whole device pixels per logical pixel only, so the control is
// painted at the next whole ratio and smoothly scaled down, as a one-pixel
// line would vanish without smoothing. The result depends on Device alone,
// never on what else is painted, so the same Device gives the same pixels
// at every paint.
void PaintScaled(TGraphicControl& Control, QSize Logical, qreal Ratio, QPointF Offset, const QRect& Device,
                 QImage& Target)
{
    Target.fill(Qt::transparent);
    const int Scale = DeviceScale(Ratio);
    // Smoothing reads a source pixel on each side of the one a device pixel
    // falls on: one logical pixel more on each side holds them, and the
    // control's own edges are where a paint of the whole stops too.
    const int Left = std::max(0, int(std::floor((Device.left() - Offset.x()) / Ratio)) - 1);
    const int Top = std::max(0, int(std::floor((Device.top() - Offset.y()) / Ratio)) - 1);
    const int Right = std::min(Logical.width(), int(std::ceil((Device.right() + 1 - Offset.x()) / Ratio)) + 1);
    const int Bottom = std::min(Logical.height(), int(std::ceil((Device.bottom() + 1 - Offset.y()) / Ratio)) + 1);
    if (Right <= Left || Bottom <= Top)
        return;
    QImage& Kept = Scratch().Image;
    const QSize Needed = QSize(Right - Left, Bottom - Top) * Scale;
    const qint64 Pixels = qint64(Kept.width()) * Kept.height();
    if (Kept.width() < Needed.width() || Kept.height() < Needed.height()
        || (Pixels > (qint64(1) << 22) && Pixels > 4 * qint64(Needed.width()) * Needed.height()))
        Kept = QImage(Needed, QImage::Format_ARGB32_Premultiplied);
    QImage& Area = AreaOver(Kept.bits(), Needed, Kept.bytesPerLine(), Kept.format(), Scale);
    Area.fill(Qt::transparent);
    Control.PaintOn(Area, {Left, Top});
    QPainter Down(&Target);
    Down.setRenderHint(QPainter::SmoothPixmapTransform);
    Down.translate(Offset.x() + Left * Ratio - Device.left(), Offset.y() + Top * Ratio - Device.top());
    Down.scale(Ratio, Ratio);
    Down.drawImage(QPointF(0, 0), Area);
}

// A kept image of a whole control at a fractional ratio is let go beyond
// this many device pixels (4 MB): a control far larger than its window is
// painted a tile at a time instead.
constexpr qint64 KeptPixels = qint64(1) << 20;
// Tiles of a control too large to keep, in device pixels: each is painted
// on its own, so what a paint shows of a tile is the same whichever part
// of the control the paint covers.
constexpr int TileSize = 256;

}  // namespace

// The window-less control's stand-in: no background, paints through the
// control's canvas and turns mouse input into the control's messages.
class TGraphicHost : public TControlWidget<QWidget> {
public:
    // Waiting, when given, holds the widget hidden until the control has a
    // parent.
    TGraphicHost(TGraphicControl* Control, QWidget* Waiting) : TControlWidget<QWidget>(Waiting), FControl(Control)
    {
        // Qt fills no widget's background unless asked; asking it not to
        // would cost the widget Qt's extra data.
        setAttribute(Qt::WA_NoSystemBackground);
        if (Waiting) {
            FWaiting = true;
            hide();
        }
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
    QSize sizeHint() const override { return FControl ? FControl->SizeHint() : QSize(); }
    QSize minimumSizeHint() const override { return FControl ? FControl->MinimumSizeHint() : QSize(); }
    bool hasHeightForWidth() const override { return FControl && FControl->HasHeightForWidth(); }
    int heightForWidth(int Width) const override { return FControl ? FControl->HeightForWidth(Width) : -1; }

    TGraphicControl* Control() const { return FControl; }

    // What the control shows has changed: the kept image no longer shows it.
    void DropKept()
    {
        FKept = QImage();
        ++FChanges;
    }

protected:
    void changeEvent(QEvent* Event) override
    {
        // System colours, the style and the font the control paints with
        // come from the widget.
        switch (Event->type()) {
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::ApplicationFontChange:
        case QEvent::EnabledChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::LocaleChange: DropKept(); break;
        default: break;
        }
        TControlWidget<QWidget>::changeEvent(Event);
    }
    void resizeEvent(QResizeEvent* Event) override
    {
        DropKept();
        TControlWidget<QWidget>::resizeEvent(Event);
    }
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
        if (PaintFractional(Painter, Exposed))
            return;
        // Elsewhere into an image of the exposed size whose canvas origin is
        // the exposed corner, at the ratio of the surface actually painted
        // (a grab's pixmap, another engine), so each logical pixel gets its
        // own device pixels instead of being stretched afterwards. A
        // fractional ratio paints at the next whole one and Qt scales the
        // image down.
        const qreal SurfaceRatio = Painter.paintEngine()->paintDevice()->devicePixelRatio();
        const int Scale = DeviceScale(SurfaceRatio);
        // A smaller area paints into the top-left of the kept image; only a
        // large image kept for a much smaller area is let go, so labels
        // painted now whole, now in part, share one image.
        QImage& Kept = Scratch().Image;
        const QSize Needed = Exposed.size() * Scale;
        const qint64 Pixels = qint64(Kept.width()) * Kept.height();
        if (Kept.width() < Needed.width() || Kept.height() < Needed.height()
            || (Pixels > (qint64(1) << 22) && Pixels > 4 * qint64(Needed.width()) * Needed.height()))
            Kept = QImage(Needed, QImage::Format_ARGB32_Premultiplied);
        QImage& Area = AreaOver(Kept.bits(), Needed, Kept.bytesPerLine(), Kept.format(), Scale);
        Area.fill(Qt::transparent);
        SafeCall([&] { FControl->PaintOn(Area, {Exposed.left(), Exposed.top()}); });
        // Scaling down without smoothing would drop whole rows and columns,
        // and with them one-pixel lines and glyph stems.
        if (Scale != SurfaceRatio)
            Painter.setRenderHint(QPainter::SmoothPixmapTransform);
        Painter.drawImage(Exposed.topLeft(), Area);
    }
    // Qt on X11 and Wayland asks for the context menu right after the right
    // button's press; the desktop asks after its release, so that the
    // control hears OnMouseDown, OnMouseUp, then the request. The request
    // made on the press is held back and made again on the release. A press
    // that makes a double click reaches the widget only after the request,
    // as the double click, so the button held down is what tells.
    bool event(QEvent* Event) override
    {
        if (Event->type() == QEvent::ContextMenu
            && (FRightPressed || (QGuiApplication::mouseButtons() & Qt::RightButton))
            && static_cast<QContextMenuEvent*>(Event)->reason() == QContextMenuEvent::Mouse) {
            Event->accept();
            return true;
        }
        // Waiting under the owner's widget, the widget takes that widget's
        // font, which is not the control's parent's: the control takes no
        // font from it.
        if (Event->type() == QEvent::ParentChange)
            FWaiting = false;
        else if (Event->type() == QEvent::FontChange && FWaiting)
            return QWidget::event(Event);
        return TControlWidget<QWidget>::event(Event);
    }
    void mousePressEvent(QMouseEvent* Event) override
    {
        if (Event->button() == Qt::RightButton)
            FRightPressed = true;
        if (Event->button() == Qt::LeftButton) {
            FPressed = true;
            if (FControl)
                SafeCall([&] { FControl->DragMousePressed(Event->globalPosition().toPoint()); });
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
        if (Event->button() == Qt::RightButton && FRightPressed) {
            FRightPressed = false;
            if (Inside) {
                QContextMenuEvent Request(QContextMenuEvent::Mouse, Event->position().toPoint(),
                                          Event->globalPosition().toPoint(), Event->modifiers());
                QApplication::sendEvent(this, &Request);
            }
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* Event) override
    {
        if (Event->button() == Qt::RightButton)
            FRightPressed = true;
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
    // At a fractional ratio on a raster surface reached through a plain
    // scale: the exposed part comes from an image of the whole control, kept
    // until the control changes, so a partial paint shows the very pixels of
    // a whole one and a paint with nothing changed costs one copy. A control
    // too large to keep is painted tile by tile over the exposed part
    // instead. False where the surface is not such a one.
    bool PaintFractional(QPainter& Painter, const QRect& Exposed)
    {
        QPaintEngine* Engine = Painter.paintEngine();
        if (!Engine || Engine->type() != QPaintEngine::Raster || !Engine->paintDevice())
            return false;
        const qreal Ratio = Engine->paintDevice()->devicePixelRatio();
        if (DeviceScale(Ratio) == Ratio)
            return false;
        const QTransform Map = Painter.deviceTransform();
        if (Map.type() > QTransform::TxScale || Map.m11() != Ratio || Map.m22() != Ratio)
            return false;
        // The control's top-left corner in device pixels: a whole pixel and
        // what is left of one, which the image takes in.
        const QPoint Base(int(std::floor(Map.dx())), int(std::floor(Map.dy())));
        const QPointF Offset = QPointF(Map.dx(), Map.dy()) - QPointF(Base);
        const QSize Logical = size();
        const QRect All(0, 0, int(std::ceil(Offset.x() + Logical.width() * Ratio)),
                        int(std::ceil(Offset.y() + Logical.height() * Ratio)));
        // The exposed part's device pixels, a pixel more on each side: the
        // clip keeps to what the paint covers.
        const QRect Wanted = QRect(QPoint(int(std::floor(Offset.x() + Exposed.left() * Ratio)) - 1,
                                          int(std::floor(Offset.y() + Exposed.top() * Ratio)) - 1),
                                   QPoint(int(std::ceil(Offset.x() + (Exposed.right() + 1) * Ratio)),
                                          int(std::ceil(Offset.y() + (Exposed.bottom() + 1) * Ratio))))
                                 .intersected(All);
        if (Wanted.isEmpty())
            return true;
        // Device pixels one for one: the image's pixel 0, 0 on Base.
        Painter.setWorldTransform(QTransform(1 / Ratio, 0, 0, 1 / Ratio, -Offset.x() / Ratio, -Offset.y() / Ratio));
        if (qint64(All.width()) * All.height() <= KeptPixels) {
            if (FKept.size() != All.size() || FKeptRatio != Ratio || FKeptOffset != Offset) {
                QImage Whole(All.size(), QImage::Format_ARGB32_Premultiplied);
                const unsigned Changes = FChanges;
                SafeCall([&] { PaintScaled(*FControl, Logical, Ratio, Offset, All, Whole); });
                // A control that changed while it painted is painted again.
                if (Changes == FChanges) {
                    FKept = Whole;
                    FKeptRatio = Ratio;
                    FKeptOffset = Offset;
                }
                Painter.drawImage(Wanted.topLeft(), Whole, Wanted);
                return true;
            }
            Painter.drawImage(Wanted.topLeft(), FKept, Wanted);
            return true;
        }
        QImage& Tile = Scratch().Tile;
        for (int Y = Wanted.top() / TileSize * TileSize; Y <= Wanted.bottom(); Y += TileSize)
            for (int X = Wanted.left() / TileSize * TileSize; X <= Wanted.right(); X += TileSize) {
                const QRect Device = QRect(X, Y, TileSize, TileSize).intersected(All);
                if (Tile.width() < Device.width() || Tile.height() < Device.height())
                    Tile = QImage(TileSize, TileSize, QImage::Format_ARGB32_Premultiplied);
                QImage Part(Tile.bits(), Device.width(), Device.height(), Tile.bytesPerLine(), Tile.format());
                SafeCall([&] { PaintScaled(*FControl, Logical, Ratio, Offset, Device, Part); });
                const QRect Shown = Device.intersected(Wanted);
                Painter.drawImage(Shown.topLeft(), Part, Shown.translated(-Device.topLeft()));
            }
        return true;
    }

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
    bool FPressed = false;
    bool FRightPressed = false;
    // Under the owner's widget until the control has a parent.
    bool FWaiting = false;
    // The whole control at a fractional ratio, with the ratio and the part
    // of a device pixel it lies off the grid; null at whole ratios.
    QImage FKept;
    qreal FKeptRatio = 0;
    QPointF FKeptOffset;
    // Counts the changes of what the control shows.
    unsigned FChanges = 0;
};

// ------------------------------------------------------------ TGraphicControl

namespace {

// Where a new control's widget waits for its parent: under its owner's
// widget when it has one, as a form's controls do. A widget made without a
// parent is a window, for which Qt keeps a window's extra data (some
// hundreds of bytes) for as long as the widget lives, also once it is put
// under a parent.
QWidget* WaitingRoom(TComponent* Owner)
{
    const auto* Holder = dynamic_cast<TWinControl*>(Owner);
    return Holder ? Holder->ClientWidget() : nullptr;
}

}  // namespace

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner)
{
    // Widgets need a QApplication; in a process without one (the qml tool,
    // a QGuiApplication) the control is shown by whatever paints it through
    // PaintOn and hands it the mouse.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        SetHandle(new TGraphicHost(this, WaitingRoom(AOwner)));
}

void TGraphicControl::DropHost()
{
    if (auto* Host = static_cast<TGraphicHost*>(Handle())) {
        Host->Release();
        SetHandle(nullptr);
        delete Host;
    }
}

TGraphicControl::~TGraphicControl()
{
    // The constructor's host; released first so that deleting it does not
    // come back here.
    if (auto* Host = static_cast<TGraphicHost*>(Handle())) {
        Host->Release();
        SetHandle(nullptr);
        FreeWidget(Parent(), Host);
    }
}

void TGraphicControl::HostDestroyed()
{
    SetHandle(nullptr);
    if (!Owner())
        delete this;
}

void TGraphicControl::Invalidate()
{
    if (auto* Host = static_cast<TGraphicHost*>(Handle()))
        Host->DropKept();
    TControl::Invalidate();
}

void TGraphicControl::Repaint()
{
    if (auto* Host = static_cast<TGraphicHost*>(Handle()))
        Host->DropKept();
    TControl::Repaint();
}

void TGraphicControl::PaintOn(QImage& Target, TPoint Origin)
{
    PaintOn(Target, Origin, Handle() ? Handle()->palette() : QGuiApplication::palette());
}

void TGraphicControl::PaintOn(QImage& Target, TPoint Origin, const QPalette& Palette)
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
        PaintOn(Whole, Origin, Palette);
        QPainter Down(&Target);
        Down.setCompositionMode(QPainter::CompositionMode_Source);
        Down.setRenderHint(QPainter::SmoothPixmapTransform);
        Down.drawImage(QRectF(QPointF(0, 0), Target.deviceIndependentSize()), Whole);
        return;
    }
    const TPaletteScope Colors(Palette);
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

}  // namespace lp
