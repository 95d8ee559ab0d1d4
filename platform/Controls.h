// Controls: bounds, alignment, parent, colour and font with their
// parent-following switches, enabled and visible state, cursor, click
// dispatch and the control messages, over Qt widgets.
#pragma once

#include "ControlSizing.h"
#include "Graphics.h"
#include "TypInfo.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace lp {

enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout : uint8_t { tlTop, tlCenter, tlBottom };
enum TBiDiMode : uint8_t { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

enum TControlStyleFlag : uint32_t {
    csAcceptsControls = 1u << 0,
    csCaptureMouse = 1u << 1,
    csClickEvents = 1u << 2,
    csOpaque = 1u << 3,
    csDoubleClicks = 1u << 4,
    csReplicatable = 1u << 5,
    csSetCaption = 1u << 6,
};
using TControlStyle = uint32_t;

enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };
// The keys held and the buttons down when a mouse message came; ssDouble
// marks the press that makes a double click.
enum TShiftStateFlag : uint16_t {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
    ssDouble = 1u << 6,
};
using TShiftState = uint16_t;
// X and Y are in the control's client coordinates.
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// MousePos is in the control's client coordinates, (-1, -1) when the
// keyboard asked for the menu; Handled set keeps the menu from showing.
using TContextPopupEvent = std::function<void(TObject* Sender, TPoint MousePos, bool& Handled)>;

using TCursor = int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

class TWinControl;

// Runs a handler the way the message loop does: an error that escapes it goes
// to the installed error display (EAbort silently) instead of unwinding
// through Qt. Every call from a Qt event into program code goes through here.
void SafeCall(const std::function<void()>& Handler);
// The application installs the error display; without one errors are
// printed to the standard error stream.
using TExceptionHandler = std::function<void(const std::exception& Error)>;
void SetExceptionHandler(TExceptionHandler Handler);
// Shows Error as the message loop does: EAbort shows nothing.
void HandleException(const std::exception& Error);

class TControl : public TComponent {
    LP_CLASS_NAME(TControl)
public:
    // Left, Top, Width, Height, Cursor, Hint; the rest each class publishes itself
    // from the entries of ControlProps below.
    static const TClassInfo& ClassInfo();
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(int Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(int Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(int Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return Rect(FLeft, FTop, FLeft + FWidth, FTop + FHeight); }
    TRect ClientRect() const { return Rect(0, 0, FWidth, FHeight); }

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);

    // How the control follows a resize of its parent (see AnchoredBounds);
    // an aligned control follows its alignment instead.
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors Value);
    // Bounds every change of size, the control's own auto-size included.
    TSizeConstraints& Constraints() { return FConstraints; }
    const TSizeConstraints& Constraints() const { return FConstraints; }
    void SetConstraints(const TSizeConstraints& Value) { FConstraints.Assign(&Value); }
    // The parent's size changed: the anchors place the control again.
    void ParentResized();

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);

    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);

    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& Value) { FFont.Assign(&Value); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);

    const QString& Caption() const { return FText; }
    void SetCaption(const QString& Value);
    const QString& Text() const { return FText; }
    void SetText(const QString& Value) { SetCaption(Value); }

    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value);

    // The tooltip shown while the pointer rests on the control, when
    // ShowHint is on; it goes when the pointer leaves or a button is pressed.
    const QString& Hint() const { return FHint; }
    void SetHint(const QString& Value);
    bool ShowHint() const { return FShowHint; }
    // The control's own from then on, as ParentShowHint goes off.
    void SetShowHint(bool Value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value);
    // The parent's ShowHint changed; followed while ParentShowHint is on.
    void ParentShowHintChanged();

    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }

    TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode Value);
    bool ParentBiDiMode() const { return FParentBiDiMode; }
    void SetParentBiDiMode(bool Value);
    bool UseRightToLeftAlignment() const { return FBiDiMode == bdRightToLeft; }
    bool UseRightToLeftReading() const { return FBiDiMode != bdLeftToRight; }
    // Mirrors DT_LEFT/DT_RIGHT for right-to-left alignment and adds the
    // reading-order flag for right-to-left reading.
    uint32_t DrawTextBiDiModeFlags(uint32_t Flags) const;

    // A paint later, merged with others; Repaint paints before returning.
    virtual void Invalidate();
    virtual void Repaint();
    void Refresh() { Repaint(); }

    const TNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent Handler) { FOnClick = std::move(Handler); }
    const TNotifyEvent& OnDblClick() const { return FOnDblClick; }
    void SetOnDblClick(TNotifyEvent Handler) { FOnDblClick = std::move(Handler); }
    virtual void Click();
    virtual void DblClick();

    // A press goes to OnMouseDown; its release, after the click it makes,
    // to OnMouseUp. A double click is OnDblClick, then OnMouseDown with
    // ssDouble. After a press the control keeps the mouse: moves and the
    // release come to it even outside it. Moves without a button held come
    // only while an OnMouseMove handler is set.
    const TMouseEvent& OnMouseDown() const { return FOnMouseDown; }
    void SetOnMouseDown(TMouseEvent Handler) { FOnMouseDown = std::move(Handler); }
    const TMouseEvent& OnMouseUp() const { return FOnMouseUp; }
    void SetOnMouseUp(TMouseEvent Handler) { FOnMouseUp = std::move(Handler); }
    const TMouseMoveEvent& OnMouseMove() const { return FOnMouseMove; }
    void SetOnMouseMove(TMouseMoveEvent Handler);
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);

    // A context menu was asked for over the control (a right click, the
    // context-menu key): OnContextPopup first; what it leaves unhandled goes
    // on to the parent.
    const TContextPopupEvent& OnContextPopup() const { return FOnContextPopup; }
    void SetOnContextPopup(TContextPopupEvent Handler) { FOnContextPopup = std::move(Handler); }
    virtual void ContextPopup(TPoint MousePos, bool& Handled);

    // Control messages: a changed caption, font, colour or enabled state, an
    // accelerator key offered to the control (true when it took the key), the
    // mouse coming onto and leaving the control.
    virtual void TextChanged() {}
    virtual void FontChanged();
    virtual void ColorChanged() { Invalidate(); }
    virtual void EnabledChanged() { Invalidate(); }
    virtual bool DialogChar(QChar) { return false; }
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    virtual void ShowHintChanged();

    // The parent's font or colour changed; followed while the switch is on.
    void ParentFontChanged();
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

protected:
    // Derived classes make their widget in their constructor; the control
    // owns it from then on.
    void SetHandle(QWidget* Widget);

private:
    friend class TWinControl;
    void SetParentField(TWinControl* AParent) { FParent = AParent; }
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
    QRect FAnchorPlace;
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
    TNotifyEvent FOnClick;
    TNotifyEvent FOnDblClick;
    TMouseEvent FOnMouseDown;
    TMouseEvent FOnMouseUp;
    TMouseMoveEvent FOnMouseMove;
    TContextPopupEvent FOnContextPopup;
    QPointer<QWidget> FHandle;
};

class TWinControl : public TControl {
    LP_CLASS_NAME(TWinControl)
public:
    // TabOrder, TabStop.
    static const TClassInfo& ClassInfo();
    // Widget is the Qt widget this control wraps; a plain one when none.
    explicit TWinControl(TComponent* AOwner, QWidget* Widget = nullptr);
    // Frees the child controls first, as a window takes its children with it.
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int Index) const { return FControls.at(static_cast<size_t>(Index)); }

    // Visible and enabled up to a parentless window.
    bool CanFocus() const;
    virtual void SetFocus();
    bool Focused() const;
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int Value) { FTabOrder = Value; }
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);

    // Lays out the aligned children in the client area.
    void AlignControls();
    // The area aligned children share; a group box leaves out its frame.
    virtual TRect AlignClientRect() const { return ClientRect(); }

    // Offers an accelerator key to every child until one takes it.
    bool BroadcastDialogChar(QChar Key);

    // The widgets that take the keyboard focus for this control, in the
    // order Tab visits them: its own widget when that takes the focus at
    // all. The form chains these, parent before children, children in
    // TabOrder.
    virtual void AppendFocusWidgets(std::vector<QWidget*>& Chain) const;
    // The control whose caption label names this one to assistive
    // technology: itself for a control that shows no caption of its own (an
    // edit box, a colour grid), none for one that does.
    virtual const TWinControl* LabelledControl() const { return nullptr; }

    // Where child widgets go; a page control puts them on its pages.
    virtual QWidget* ClientWidget() const { return Handle(); }

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void FontChanged() override;
    void ColorChanged() override;
    void ShowHintChanged() override;

private:
    friend class TControl;
    void InsertControl(TControl* Control);
    void RemoveControl(TControl* Control);

    std::vector<TControl*> FControls;
    int FTabOrder = -1;
    bool FTabStop = false;
    bool FAligning = false;
};

class TGraphicHost;

// A control without a window of its own: it paints through a light child
// widget that has no background, so whatever lies behind shows through
// wherever Paint leaves the canvas untouched.
//
// That widget, Handle(), also works as a plain QWidget in any Qt layout or
// under any parent widget: its size hint and minimum size hint are
// PreferredSize() (a layout that may shrink it below that needs a minimum
// size set on the widget, or the Ignored size policy), and the size a layout
// gives it becomes the control's bounds.
//
// The control and its widget go together. Deleting the control deletes the
// widget. When Qt deletes the widget (with its parent widget), a control
// without an owner is deleted with it, as a child widget would be, so such a
// control is made with new; a control with an owner stays its owner's to
// delete, and has no widget from then on.
class TGraphicControl : public TControl {
    LP_CLASS_NAME(TGraphicControl)
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;

    TCanvas& Canvas() { return FCanvas; }

    // Paints the control into Target through its canvas; Target shows the
    // part of the control whose top-left corner is Origin (the whole control
    // when Target has its size and Origin is 0, 0), with exactly the pixels
    // that part has in a paint of the whole. The host widget's paint event
    // and the tests use the same path.
    void PaintOn(QImage& Target, TPoint Origin = {});

protected:
    virtual void Paint() {}

private:
    friend class TGraphicHost;
    // Qt is deleting the host widget.
    void HostDestroyed();

    TCanvas FCanvas;
};

// The graphic control Widget shows, or nullptr when Widget is not the stand-in
// widget of one.
TGraphicControl* HostedControl(const QObject* Widget);

// Table entries for the properties most controls publish, for each class to
// list in its own declaration order.
namespace ControlProps {
TPropInfo Align();
TPropInfo Caption();
TPropInfo Color(std::optional<TColor> Default = clWindow);
TPropInfo Enabled();
TPropInfo Font();
TPropInfo ParentColor(std::optional<bool> Default = true);
TPropInfo ParentFont();
TPropInfo Visible();
TPropInfo BiDiMode();
TPropInfo ParentBiDiMode();
TPropInfo OnClick();
TPropInfo OnDblClick();
TPropInfo ParentShowHint();
TPropInfo ShowHint();
TPropInfo OnMouseDown();
TPropInfo OnMouseMove();
TPropInfo OnMouseUp();
TPropInfo OnContextPopup();
TPropInfo Anchors();
TPropInfo Constraints();
}  // namespace ControlProps

extern const TEnumInfo AlignInfo;
extern const TEnumInfo AlignmentInfo;
extern const TEnumInfo TextLayoutInfo;
extern const TEnumInfo BiDiModeInfo;
extern const TIdentMap ColorIdents;
extern const TIdentMap CursorIdents;

// The tables of the classes in this file and of fonts.
void RegisterControlClasses();

}  // namespace lp
