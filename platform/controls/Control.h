// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The control base: bounds, alignment, anchors, parent, colour and font with
// their parent-following switches, enabled and visible state, caption, cursor,
// hints, click, mouse, context and drag dispatch, and the control messages,
// over a Qt widget.
#pragma once

#include "labelpack_export.h"

#include "ControlEvents.h"
#include "ControlSizing.h"
#include "ControlTypes.h"
#include "DragTypes.h"
#include "Fonts.h"
#include "Geometry.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace lp {

struct TClassInfo;
class TWinControl;
class TPopupMenu;

// A visible element of a form: bounds, alignment, colour, font, caption,
// cursor, hints and mouse events, shown through a Qt widget.
class LABELPACK_EXPORT TControl : public TComponent {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TControl)
public:
    // Left, Top, Width, Height, Cursor, Hint; the rest each class publishes itself
    // from the entries of ControlProps below.
    static const TClassInfo& ClassInfo();
    // AOwner deletes the control with itself; nullptr leaves it to the caller.
    explicit TControl(TComponent* AOwner);
    // Ends any drag the control takes part in, leaves its parent, then
    // deletes its widget.
    ~TControl() override;

    //@{
    // Bounds in pixels, in the parent's client coordinates; each setter goes
    // through SetBounds.
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    //@}
    // Moves and sizes the control at once, within Constraints; the widget
    // follows, and for an aligned control the parent aligns its children again.
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    // The bounds in the parent's client coordinates.
    TRect BoundsRect() const { return Rect(FLeft, FTop, AddClamped(FLeft, FWidth), AddClamped(FTop, FHeight)); }
    // The bounds in the control's own coordinates: always at 0, 0.
    TRect ClientRect() const { return Rect(0, 0, FWidth, FHeight); }

    //@{
    // Setting it lays out the parent's aligned children again.
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);
    //@}

    //@{
    // How the control follows a resize of its parent (see AnchoredBounds);
    // an aligned control follows its alignment instead.
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors Value);
    //@}
    // Bounds every change of size, the control's own auto-size included.
    TSizeConstraints& Constraints() { return FConstraints; }
    // The constraints, read only.
    const TSizeConstraints& Constraints() const { return FConstraints; }
    // Copies Value's limits and applies them at once.
    void SetConstraints(const TSizeConstraints& Value) { FConstraints.Assign(&Value); }
    // The parent's size changed: the anchors place the control again.
    void ParentResized();

    //@{
    // The window control the control sits in; nullptr when none (a graphic
    // control's widget may still stand in a Qt layout).
    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);
    //@}

    //@{
    // Whether the control shows; a hidden control also hides from its parent's
    // alignment.
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    //@}
    //@{
    // A disabled control takes no mouse or keyboard input; a change calls
    // EnabledChanged.
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);
    //@}

    //@{
    // The background colour; setting it turns ParentColor off and repaints.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    //@}
    //@{
    // While on, Color follows the parent's colour; turning it on takes that
    // colour at once.
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    //@}

    // The font; changes to it call FontChanged.
    TFont& Font() { return FFont; }
    // The font, read only.
    const TFont& Font() const { return FFont; }
    // Copies Value into the control's font, which turns ParentFont off.
    void SetFont(const TFont& Value) { FFont.Assign(&Value); }
    //@{
    // While on, Font follows the parent's font; turning it on takes that font
    // at once.
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    //@}

    //@{
    // The text the control shows; setting a different one calls TextChanged.
    const QString& Caption() const { return FText; }
    void SetCaption(const QString& Value);
    //@}
    // The same as Caption, under the name edit-like controls use.
    const QString& Text() const { return FText; }
    // The same as SetCaption.
    void SetText(const QString& Value) { SetCaption(Value); }

    //@{
    // The mouse pointer shape over the control; crDefault takes the parent's.
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value);
    //@}

    //@{
    // "short|long": while the pointer rests on the control the tooltip shows
    // the short part, when ShowHint is on, and the application is told the
    // long one (TApplication::Hint); a hint without a bar is both. The
    // tooltip goes when the pointer leaves or a button is pressed. Plain
    // text: what looks like markup shows as typed.
    const QString& Hint() const { return FHint; }
    void SetHint(const QString& Value);
    //@}
    // Whether Hint shows as a tooltip.
    bool ShowHint() const { return FShowHint; }
    // The control's own from then on, as ParentShowHint goes off.
    void SetShowHint(bool Value);
    //@{
    // While on, ShowHint follows the parent's ShowHint.
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value);
    //@}
    // The parent's ShowHint changed; followed while ParentShowHint is on.
    void ParentShowHintChanged();

    //@{
    // The TControlStyleFlag bits of the control; set by derived classes in
    // their constructor. With csOpaque the widget tells Qt it paints every
    // pixel, so its parent is not painted under it.
    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value);
    //@}

    //@{
    // Setting it turns ParentBiDiMode off and repaints.
    TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode Value);
    //@}
    //@{
    // While on, BiDiMode follows the parent's.
    bool ParentBiDiMode() const { return FParentBiDiMode; }
    void SetParentBiDiMode(bool Value);
    //@}
    // True for bdRightToLeft alone.
    bool UseRightToLeftAlignment() const { return FBiDiMode == bdRightToLeft; }
    // True for every mode but bdLeftToRight.
    bool UseRightToLeftReading() const { return FBiDiMode != bdLeftToRight; }
    // Mirrors DT_LEFT/DT_RIGHT for right-to-left alignment and adds the
    // reading-order flag for right-to-left reading.
    uint32_t DrawTextBiDiModeFlags(uint32_t Flags) const;

    // A paint later, merged with others; Repaint paints before returning.
    virtual void Invalidate();
    // Paints now, before returning.
    virtual void Repaint();
    // The same as Repaint.
    void Refresh() { Repaint(); }

    //@{
    // Fired by Click: the left button pressed and released inside the
    // control (not the release that ends a double click), or whatever a
    // derived class counts as a click.
    const TNotifyEvent& OnClick() const { return Events().OnClick; }
    void SetOnClick(TNotifyEvent Handler) { SetEvent(&TControlEvents::OnClick, std::move(Handler)); }
    //@}
    //@{
    // Fired by DblClick on the second press of a double click.
    const TNotifyEvent& OnDblClick() const { return Events().OnDblClick; }
    void SetOnDblClick(TNotifyEvent Handler) { SetEvent(&TControlEvents::OnDblClick, std::move(Handler)); }
    //@}
    // Runs OnClick; derived classes add what a click does.
    virtual void Click();
    // Runs OnDblClick.
    virtual void DblClick();

    // A press goes to OnMouseDown; its release, after the click it makes,
    // to OnMouseUp. A double click is OnDblClick, then OnMouseDown with
    // ssDouble. After a press the control keeps the mouse: moves and the
    // release come to it even outside it. Moves without a button held come
    // only while an OnMouseMove handler is set.
    const TMouseEvent& OnMouseDown() const { return Events().OnMouseDown; }
    // An empty Handler clears it.
    void SetOnMouseDown(TMouseEvent Handler) { SetEvent(&TControlEvents::OnMouseDown, std::move(Handler)); }
    //@{
    // The release of a button pressed over the control, after the click.
    const TMouseEvent& OnMouseUp() const { return Events().OnMouseUp; }
    void SetOnMouseUp(TMouseEvent Handler) { SetEvent(&TControlEvents::OnMouseUp, std::move(Handler)); }
    //@}
    //@{
    // The mouse moved over the control, or anywhere while a button pressed on
    // it is held.
    const TMouseMoveEvent& OnMouseMove() const { return Events().OnMouseMove; }
    void SetOnMouseMove(TMouseMoveEvent Handler);
    //@}
    // Runs OnMouseDown; X and Y in client coordinates.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    // Runs OnMouseUp; X and Y in client coordinates.
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    // Runs OnMouseMove; X and Y in client coordinates.
    virtual void MouseMove(TShiftState Shift, int X, int Y);

    // A context menu was asked for over the control (a right click, the
    // context-menu key): OnContextPopup first; what it leaves unhandled goes
    // on to the parent.
    const TContextPopupEvent& OnContextPopup() const { return Events().OnContextPopup; }
    // An empty Handler clears it.
    void SetOnContextPopup(TContextPopupEvent Handler)
    {
        SetEvent(&TControlEvents::OnContextPopup, std::move(Handler));
    }
    // Runs OnContextPopup; MousePos is in client coordinates.
    virtual void ContextPopup(TPoint MousePos, bool& Handled);
    //@{
    // The menu that pops up over the control at a context request that
    // OnContextPopup leaves unhandled; cleared when the menu is freed.
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);
    //@}
    // A context menu was asked for over the control, at MousePos in client
    // coordinates ((-1, -1) from the keyboard): ContextPopup, then, left
    // unhandled, PopupMenu pops up at ScreenPos. False when neither took it,
    // and the request goes on to the parent.
    bool ContextMenuRequest(TPoint MousePos, QPoint ScreenPos);

    // The drag settings only take effect when a drag starts, so their setters
    // only store.
    //@{
    // The pointer shape while a drag of the control is over a control that
    // accepts it; elsewhere crNoDrop shows.
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor Value) { FDragCursor = Value; }
    //@}
    //@{
    // A drag of the control either goes onto other controls or docks it.
    TDragKind DragKind() const { return FDragKind; }
    void SetDragKind(TDragKind Value) { FDragKind = Value; }
    //@}
    //@{
    // dmAutomatic: a left press that moves DefaultDragThreshold pixels drags
    // the control, and that press makes no click.
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode Value) { FDragMode = Value; }
    //@}
    // Drags the control now when Immediate, else once the pointer moves
    // Threshold pixels (-1: DefaultDragThreshold). The drag follows the
    // pointer until the left button goes up (a drop) or Escape (a cancel).
    void BeginDrag(bool Immediate, int Threshold = -1);
    // Drops the control's drag where the pointer is, or cancels it.
    void EndDrag(bool Drop);
    // Whether the control drags, or waits for the pointer to move to.
    bool Dragging() const;
    // The left button went down on the control at Global: an automatic drag
    // waits for the pointer to move, and every drag of the control takes
    // this as its start.
    void DragMousePressed(QPoint Global);
    //@{
    // The drag began (DoStartDrag).
    const TStartDragEvent& OnStartDrag() const { return Events().OnStartDrag; }
    void SetOnStartDrag(TStartDragEvent Handler) { SetEvent(&TControlEvents::OnStartDrag, std::move(Handler)); }
    //@}
    //@{
    // A drag is over the control (DragOver); without a handler the control
    // refuses every drag.
    const TDragOverEvent& OnDragOver() const { return Events().OnDragOver; }
    void SetOnDragOver(TDragOverEvent Handler) { SetEvent(&TControlEvents::OnDragOver, std::move(Handler)); }
    //@}
    //@{
    // A drag the control accepted was dropped on it (DragDrop).
    const TDragDropEvent& OnDragDrop() const { return Events().OnDragDrop; }
    void SetOnDragDrop(TDragDropEvent Handler) { SetEvent(&TControlEvents::OnDragDrop, std::move(Handler)); }
    //@}
    //@{
    // The control's drag is over (DoEndDrag).
    const TEndDragEvent& OnEndDrag() const { return Events().OnEndDrag; }
    void SetOnEndDrag(TEndDragEvent Handler) { SetEvent(&TControlEvents::OnEndDrag, std::move(Handler)); }
    //@}
    //@{
    // A dock drag of the control began (DoStartDock).
    const TStartDragEvent& OnStartDock() const { return Events().OnStartDock; }
    void SetOnStartDock(TStartDragEvent Handler) { SetEvent(&TControlEvents::OnStartDock, std::move(Handler)); }
    //@}
    //@{
    // A dock drag of the control is over (DoEndDock): Target nullptr, X and Y
    // the screen point it was released at, where the control now floats;
    // 0, 0 when cancelled.
    const TEndDragEvent& OnEndDock() const { return Events().OnEndDock; }
    void SetOnEndDock(TEndDragEvent Handler) { SetEvent(&TControlEvents::OnEndDock, std::move(Handler)); }
    //@}
    // Runs OnStartDrag.
    virtual void DoStartDrag(TDragObject*& DragObject);
    // Runs OnDragOver with Accept preset to True; with no handler Accept is
    // False.
    virtual void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept);
    // Runs OnDragDrop.
    virtual void DragDrop(TObject* Source, int X, int Y);
    // Runs OnEndDrag.
    virtual void DoEndDrag(TObject* Target, int X, int Y);
    // Runs OnStartDock.
    virtual void DoStartDock(TDragObject*& DragObject);
    // Runs OnEndDock.
    virtual void DoEndDock(TObject* Target, int X, int Y);

    // Control messages: a changed caption, font, colour or enabled state, an
    // accelerator key offered to the control (true when it took the key), the
    // mouse coming onto and leaving the control.
    virtual void TextChanged() {}
    // The font changed: repaints.
    virtual void FontChanged();
    // The colour changed: repaints.
    virtual void ColorChanged() { Invalidate(); }
    // The enabled state changed: repaints.
    virtual void EnabledChanged() { Invalidate(); }
    // An accelerator key: true when the control took it.
    virtual bool DialogChar(QChar) { return false; }
    // The mouse came onto the control.
    virtual void MouseEnter() {}
    // The mouse left the control.
    virtual void MouseLeave() {}
    // Hint or ShowHint changed: the widget's tooltip becomes the short hint
    // while ShowHint is on, none otherwise; its accessible description the
    // long hint.
    virtual void ShowHintChanged();
    // The widget is about to show for the first time: a windowed control
    // sets the font and colours it held back.
    virtual void WidgetPolished() {}

    // The colour the control's face is painted in: Color, or, while it
    // follows its parent's colour with no parent control to follow, the
    // background of the widget it is shown in (a window, a Qt layout's
    // widget), so it looks as a QLabel there does.
    TColor FaceColor() const;
    // False while the control follows its parent's colour with neither a
    // parent control nor a widget to show it in (a Qt Quick item): what lies
    // behind is unknown, so the face is left unpainted and shows through,
    // as behind a Qt Quick Text.
    bool HasFace() const { return !FParentColor || FParent || FHandle; }
    // The font of the control's widget changed (set on it, or passed on by
    // its parent widget): a control that follows its parent's font with no
    // parent control to follow takes it.
    void WidgetFontChanged();

    // The parent's font or colour changed; followed while the switch is on.
    void ParentFontChanged();
    // The parent's colour changed; followed while ParentColor is on.
    void ParentColorChanged();

    // The Qt widget that shows this control.
    QWidget* Handle() const { return FHandle; }
    // The size the control last gave itself (its own SetBounds, auto-size),
    // not one its widget got from a Qt layout: the size the widget asks a
    // layout for. A change makes the widget's layout lay out again.
    QSize PreferredSize() const { return FPreferredSize; }
    // The widget was moved or resized from outside (a layout, the window
    // manager): take its geometry as the control's bounds, leaving the
    // preferred size as it was.
    void WidgetGeometryChanged(const QRect& Geometry);
    void Loaded() override;
    // The parent control.
    TComponent* ParentComponent() const override;
    // A control is read inside the windowed control that parents it.
    bool NeedsParent() const override { return true; }
    // Also drops PopupMenu when it goes.
    void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
    // Derived classes make their widget in their constructor; the control
    // owns it from then on.
    void SetHandle(QWidget* Widget);
    // Deletes Widget, the control's own, which no longer calls the control:
    // at once, or while Parent frees all of its controls, once they are all
    // gone, oldest first (Qt looks for a widget it takes out from the front
    // of its parent's children, and newest first each search would pass
    // all that were left).
    static void FreeWidget(TWinControl* Parent, QWidget* Widget);

private:
    friend class TWinControl;
    void SetParentField(TWinControl* AParent) { FParent = AParent; }
    // Drops what ties the control to its widget, before it lets it go.
    void ForgetHandle();
    // The control is going: a drag it takes part in ends without another
    // event to it, and its floating window goes with it.
    void LeaveDrag();
    // The handlers, none set when there are none.
    const TControlEvents& Events() const;
    template <class E>
    void SetEvent(E TControlEvents::*Event, E Handler)
    {
        if (!FEvents && !Handler)
            return;
        if (!FEvents)
            FEvents = std::make_unique<TControlEvents>();
        (*FEvents).*Event = std::move(Handler);
    }
    void FontAttributeChanged();
    void ApplyGeometry();
    void SetPreferredSize(QSize Size);
    // Where the control stands now, and in how large a parent, for the
    // anchors to measure later resizes of the parent against.
    void KeepAnchorPlace();

    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    QSize FPreferredSize{0, 0};
    bool FFollowingWidget = false;
    TAlign FAlign = alNone;
    TAnchors FAnchors = DefaultAnchors;
    TSizeConstraints FConstraints{[this] { SetBounds(FLeft, FTop, FWidth, FHeight); }};
    TPlace FAnchorPlace;
    QSize FAnchorParentSize;
    bool FAnchoring = false;
    TWinControl* FParent = nullptr;
    bool FVisible = true;
    bool FEnabled = true;
    TColor FColor = clWindow;
    bool FParentColor = true;
    TFont FFont;
    bool FParentFont = true;
    bool FFollowingParentFont = false;
    QString FText;
    TCursor FCursor = crDefault;
    TControlStyle FControlStyle = csCaptureMouse | csClickEvents | csDoubleClicks;
    TBiDiMode FBiDiMode = bdLeftToRight;
    bool FParentBiDiMode = true;
    QString FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TCursor FDragCursor = crDrag;
    TDragKind FDragKind = dkDrag;
    TDragMode FDragMode = dmManual;
    TPopupMenu* FPopupMenu = nullptr;
    // Made at the first handler set: most controls have none, and without
    // room for them a control stays below the size the allocator hands out
    // slowest.
    std::unique_ptr<TControlEvents> FEvents;
    QPointer<QWidget> FHandle;
    // The widget's address as the control was given it, which still finds
    // the control's entry among the widgets' controls once the widget is gone.
    const QWidget* FHandleKey = nullptr;
};

// The part of Hint before its first "|"; all of it when it has none.
LABELPACK_EXPORT QString GetShortHint(const QString& Hint);
// The part of Hint after its first "|"; all of it when it has none.
LABELPACK_EXPORT QString GetLongHint(const QString& Hint);

}  // namespace lp
