// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The windowed control: a control with a Qt widget of its own that holds
// child controls, aligns them, and takes part in the keyboard focus chain.
#pragma once

#include "labelpack_export.h"

#include "Control.h"

#include <QPalette>

#include <QPointer>

#include <vector>

namespace lp {

// A control that holds child controls: it keeps them, aligns them and takes
// part in the keyboard focus chain.
class LABELPACK_EXPORT TWinControl : public TControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TWinControl)
public:
    // TabOrder, TabStop.
    static const TClassInfo& ClassInfo();
    // Widget is the Qt widget this control wraps; a plain one when none.
    explicit TWinControl(TComponent* AOwner, QWidget* Widget = nullptr);
    // Frees the child controls first, as a window takes its children with it.
    ~TWinControl() override;

    // The number of child controls.
    int ControlCount() const { return static_cast<int>(FControls.size()); }
    // The child control at Index, 0-based, in insertion order; out of range
    // throws std::out_of_range.
    TControl* Controls(int Index) const { return FControls.at(static_cast<size_t>(Index)); }

    // Visible and enabled up to a parentless window, and not on a page its
    // page control does not show.
    bool CanFocus() const;
    // Gives the keyboard focus to the widget Tab would stop at (a radio
    // group's checked button, say), else to the control's own widget.
    virtual void SetFocus();
    // Whether the control's widget, or one of its focus widgets, has the
    // keyboard focus.
    bool Focused() const;
    //@{
    // The place in the Tab order among the siblings, lowest first; equal values
    // keep the order of insertion. The default is -1. A change made while the
    // program runs chains the window's focus again at once.
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int Value);
    //@}
    //@{
    // Whether Tab stops at the control.
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    //@}

    // Lays out the aligned children in the client area; while the control is
    // being loaded from a form, once when loading ends.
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
    // Chains the focus of everything in this control: each child's focus
    // widgets, then its own children's, children in TabOrder, depth first.
    void ChainTabOrder();
    // The control whose caption label names this one to assistive
    // technology: itself for a control that shows no caption of its own (an
    // edit box, a colour grid), none for one that does.
    virtual const TWinControl* LabelledControl() const { return nullptr; }

    // Where child widgets go; a page control puts them on its pages.
    virtual QWidget* ClientWidget() const { return Handle(); }

    // The widget then inherits from the new parent's what the control shares
    // with it.
    void SetParent(TWinControl* AParent) override;
    // A new size also places the children again: each follows its anchors,
    // then the aligned ones are aligned.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    // Also passes the font on to the children following ParentFont.
    void FontChanged() override;
    // Also passes the colour on to the children following ParentColor.
    void ColorChanged() override;
    // Also passes ShowHint on to the children following ParentShowHint.
    void ShowHintChanged() override;
    // Parents a control read nested in its block.
    void ReadChild(TComponent& Child) override;
    // Also lays out the aligned children as they were stored.
    void Loaded() override;

protected:
    // The palette role Color fills: Window for a control that paints its own
    // face, Base for an edit field; NoRole for one that shows its parent's
    // background.
    virtual QPalette::ColorRole BackgroundRole() const { return QPalette::NoRole; }
    void WidgetPolished() override;

private:
    friend class TControl;
    void InsertControl(TControl* Control);
    void RemoveControl(TControl* Control);
    // The font or colour changed: the widget follows, now or once it is due.
    void StyleChanged();
    // The place in the Tab order changed: the whole window is chained again,
    // unless it is being read, whose chain is made once it is complete.
    void TabOrderChanged();
    bool HoldsStyleBack() const;
    void ApplyPendingStyle();
    void ApplyStyle();

    std::vector<TControl*> FControls;
    // A change waits for the widget to be due.
    bool FStylePending = false;
    // The widget has had its font and colours once.
    bool FStyleApplied = false;
    // The widget holds the font and text colours, or the background, as its
    // own rather than inheriting its parent's.
    bool FOwnFont = false;
    bool FOwnBackground = false;
    int FTabOrder = -1;
    bool FTabStop = false;
    bool FAligning = false;
    bool FAlignPending = false;
    // Set while the destructor frees the controls, whose widgets it frees
    // after them (FFreedWidgets, newest first).
    bool FFreeingControls = false;
    std::vector<QPointer<QWidget>> FFreedWidgets;
};

}  // namespace lp
