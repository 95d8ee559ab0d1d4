// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// What the stock controls share: the helpers their units use and the
// classic group box frame the group boxes draw.
#pragma once

#include "Controls.h"

#include <QWidget>
#include <QPalette>

#include <functional>

class QPainter;

namespace lp::StockDetail {

// The height of one line of text in Font, in pixels.
int LineHeight(const TFont& Font);
// Runs a program handler as SafeCall does; false when it raised, so the
// caller can drop what the handler was asked about.
bool TryCall(const std::function<void()>& Handler);
// The TabOrder entry the stock controls publish.
TPropInfo TabOrderProp();
// Whether Widget shows that it has the focus: it has it, and the keyboard
// has been used in its window, as the desktop hides focus frames until then
// (Qt's styles keep the same rule for their own controls).
bool ShowsFocus(const QWidget* Widget);
// The dotted frame that marks the part of a control with the keyboard focus,
// one pixel inside R.
void DrawFocusFrame(QPainter& P, const QRect& R, const QColor& Color);
// A key worked on the focused control: from now on its window shows where
// the focus is, as a key that moves the focus would make it.
void KeyboardUsed(QWidget* Widget);
// The Text entry the stock controls publish, stored as the caption.
TPropInfo TextProp();

// A maker of C for a class table.
template <class C>
std::function<TComponent*(TComponent*)> Maker()
{
    return [](TComponent* Owner) -> TComponent* { return new C(Owner); };
}

namespace CP = ControlProps;

// A group box drawn the classic way: an etched frame around a face of the
// control's own colour, so labels that follow their parent's colour sit on
// the very same face instead of a style's slightly different panel. Not a
// QGroupBox: Qt would make its caption the label of every control inside
// for assistive technology, where each has a caption label of its own.
class TClassicGroupBox : public TControlWidget<QWidget> {
public:
    // Without a title or control.
    TClassicGroupBox();

    // The control whose colour and font the frame and title take; not owned.
    void SetControl(const TControl* Control) { FControl = Control; }
    // The caption shown in the frame.
    const QString& title() const { return FTitle; }
    // Sets the caption, which also names the box for assistive technology,
    // and repaints.
    void setTitle(const QString& Title);

protected:
    // Draws the frame and the caption.
    void paintEvent(QPaintEvent*) override;

private:
    // The pixels drawRect strokes with a one-pixel pen, from Left to
    // Left + width and Top to Top + height, as four filled lines: stroking
    // goes through the path rasterizer and costs many times a fill. Empty
    // rectangles, and painters that scale or shift by part of a pixel, are
    // left to drawRect.
    static void Outline(QPainter& P, const QRect& R, const QColor& Color);

    const TControl* FControl = nullptr;
    QString FTitle;
};

}  // namespace lp::StockDetail
