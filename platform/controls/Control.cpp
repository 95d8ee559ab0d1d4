// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "Control.h"

#include "DrawText.h"
#include "Menus.h"
#include "WinControl.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace lp {

TControl::TControl(TComponent* AOwner) : TComponent(AOwner)
{
    FFont.SetOnChange([this](TObject*) { FontAttributeChanged(); });
}

TControl::~TControl()
{
    LeaveDrag();
    TWinControl* const Parent = FParent;
    if (FParent)
        FParent->RemoveControl(this);
    ForgetHandle();
    FreeWidget(Parent, FHandle.data());
}

void TControl::FreeWidget(TWinControl* Parent, QWidget* Widget)
{
    if (!Widget)
        return;
    if (Parent && Parent->FFreeingControls)
        Parent->FFreedWidgets.emplace_back(Widget);
    else
        delete Widget;
}

void TControl::ApplyGeometry()
{
    if (!FHandle)
        return;
    const QSize Size(std::max(0, FWidth), std::max(0, FHeight));
    if (!FHandle->isWindow()) {
        // Qt keeps a rectangle by its last pixel, Left + Width - 1: a control
        // placed so far out that this passes either end of int is shown where
        // it fits (it is out of sight either way), while the control keeps
        // the place it was given.
        auto Held = [](int Place, int Extent) {
            return int(std::clamp<int64_t>(Place, int64_t(std::numeric_limits<int>::min()) + 1,
                                           int64_t(std::numeric_limits<int>::max()) - Extent));
        };
        const int Left = Held(FLeft, Size.width());
        const int Top = Held(FTop, Size.height());
        FHandle->setGeometry(QRect(QPoint(Left, Top), Size));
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
    if (Geometry.x() == FLeft && Geometry.y() == FTop && Geometry.width() == FWidth && Geometry.height() == FHeight)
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
    FAnchorPlace = TPlace{FLeft, FTop, FWidth, FHeight};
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
    // While the control is read its stored place holds: the parent may pass
    // through sizes of its own reading (a tab sheet takes its page control's
    // client area before that is laid out) that are not the design's.
    if (FAlign != alNone || !FParent || IsLoading())
        return;
    // A parent without a size (a tab sheet while its form is read, a parent
    // made in code and not yet sized) gives the anchors no distances to
    // keep: the place as designed holds for the first size the parent gets,
    // and later resizes are measured from that one.
    if (FAnchorParentSize.width() <= 0 || FAnchorParentSize.height() <= 0) {
        if (FParent->Width() > 0 && FParent->Height() > 0)
            FAnchorParentSize = QSize(FParent->Width(), FParent->Height());
        return;
    }
    // Left and top anchors leave a control where it is.
    if (FAnchors == DefaultAnchors)
        return;
    const TPlace R = AnchoredBounds(FAnchors, FAnchorPlace, FAnchorParentSize,
                                    QSize(FParent->Width(), FParent->Height()), QSize(FWidth, FHeight));
    const QScopedValueRollback<bool> Anchoring(FAnchoring, true);
    SetBounds(R.Left, R.Top, R.Width, R.Height);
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

TColor TControl::FaceColor() const
{
    if (!FParentColor || FParent || !FHandle || !FHandle->parentWidget())
        return FColor;
    const QWidget* Behind = FHandle->parentWidget();
    return FromQColor(Behind->palette().color(Behind->backgroundRole()));
}

void TControl::WidgetFontChanged()
{
    if (!FParentFont || FParent || !FHandle)
        return;
    FFollowingParentFont = true;
    FFont.AssignQFont(FHandle->font());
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
// the pointer leaves or a button is pressed, as a hint behaves. A tooltip
// that looks like markup Qt lays out as rich text, so such a hint goes
// escaped, to show as typed.
void TControl::ShowHintChanged()
{
    if (!FHandle)
        return;
    QString Tip = FShowHint ? GetShortHint(FHint) : QString();
    if (Qt::mightBeRichText(Tip))
        Tip = Qt::convertFromPlainText(Tip, Qt::WhiteSpacePre);
    FHandle->setToolTip(Tip);
    // Set only when it differs: setting it makes Qt build the widget's
    // accessible interface, which most controls never need.
    const QString Description = GetLongHint(FHint);
    if (FHandle->accessibleDescription() != Description)
        FHandle->setAccessibleDescription(Description);
}

QString GetShortHint(const QString& Hint)
{
    const qsizetype Bar = Hint.indexOf(QLatin1Char('|'));
    return Bar < 0 ? Hint : Hint.left(Bar);
}

QString GetLongHint(const QString& Hint)
{
    const qsizetype Bar = Hint.indexOf(QLatin1Char('|'));
    return Bar < 0 ? Hint : Hint.mid(Bar + 1);
}

const TControlEvents& TControl::Events() const
{
    static const TControlEvents None;
    return FEvents ? *FEvents : None;
}

void TControl::SetOnMouseMove(TMouseMoveEvent Handler)
{
    SetEvent(&TControlEvents::OnMouseMove, std::move(Handler));
    // Moves with no button held cost an event each: asked for only when heard.
    if (FHandle)
        FHandle->setMouseTracking(static_cast<bool>(Events().OnMouseMove));
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Events().OnMouseDown)
        Events().OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Events().OnMouseUp)
        Events().OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y)
{
    if (Events().OnMouseMove)
        Events().OnMouseMove(this, Shift, X, Y);
}

void TControl::ContextPopup(TPoint MousePos, bool& Handled)
{
    if (Events().OnContextPopup)
        Events().OnContextPopup(this, MousePos, Handled);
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
    if (Events().OnClick)
        Events().OnClick(this);
}

void TControl::DblClick()
{
    if (Events().OnDblClick)
        Events().OnDblClick(this);
}

void TControl::Loaded()
{
    TComponent::Loaded();
    // The place read is the designed one for the size the parent has now
    // that reading is done (or for its first size, when it has none yet).
    KeepAnchorPlace();
}

}  // namespace lp
