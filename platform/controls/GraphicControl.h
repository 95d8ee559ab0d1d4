// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The windowless control: painted through a light host widget with no
// background of its own, over whatever lies behind it.
#pragma once

#include "labelpack_export.h"

#include "Canvas.h"
#include "Control.h"

#include <QPalette>

namespace lp {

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
//
// In a process without a QApplication (a QGuiApplication, as Qt's qml tool
// runs) there can be no widget: the control has none, and whatever shows it
// paints it through PaintOn and hands it the mouse through its messages.
class LABELPACK_EXPORT TGraphicControl : public TControl {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TGraphicControl)
public:
    // AOwner deletes the control with itself; nullptr leaves it to Qt's
    // deletion of the widget.
    explicit TGraphicControl(TComponent* AOwner);
    // Deletes the widget that shows the control.
    ~TGraphicControl() override;

    // The canvas Paint draws on; outside a paint it has no image and only
    // measures.
    TCanvas& Canvas() { return FCanvas; }

    // Paints the control into Target through its canvas; Target shows the
    // part of the control whose top-left corner is Origin (the whole control
    // when Target has its size and Origin is 0, 0), with exactly the pixels
    // that part has in a paint of the whole. The host widget's paint event
    // and the tests use the same path.
    void PaintOn(QImage& Target, TPoint Origin = {});
    // The same with the system colours of Palette, for a control shown
    // without its host widget, whose palette it would take otherwise.
    void PaintOn(QImage& Target, TPoint Origin, const QPalette& Palette);

    // What the control's widget tells a layout, as a QLabel's does: the
    // size the control asks for (by default PreferredSize), the least it
    // takes, and for a height that follows the width, that height. Measured
    // afresh each time from what the control shows, never from the size a
    // layout gave.
    virtual QSize SizeHint() { return PreferredSize(); }
    // By default the same as SizeHint.
    virtual QSize MinimumSizeHint() { return SizeHint(); }
    // False by default.
    virtual bool HasHeightForWidth() const { return false; }
    // -1 by default: the height does not follow the width.
    virtual int HeightForWidth(int) { return -1; }

    // Both also let go of what the widget keeps of an earlier paint.
    void Invalidate() override;
    void Repaint() override;

protected:
    // Lets the host widget go, for a control that something else shows and
    // hands the mouse (a Qt Quick item), so that it is shown the same with
    // and without a QApplication.
    void DropHost();
    // Draws the control on Canvas; the default draws nothing.
    virtual void Paint() {}

private:
    friend class TGraphicHost;
    // Qt is deleting the host widget.
    void HostDestroyed();

    TCanvas FCanvas;
};

// The graphic control Widget shows, or nullptr when Widget is not the stand-in
// widget of one.
LABELPACK_EXPORT TGraphicControl* HostedControl(const QObject* Widget);

}  // namespace lp
