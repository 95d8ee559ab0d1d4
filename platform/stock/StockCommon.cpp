// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "StockCommon.h"

#include "Accessibility.h"

#include <QAccessibleWidget>
#include <QPainter>

#include <cmath>

namespace lp::StockDetail {

int LineHeight(const TFont& Font)
{
    // Every group box and radio group asks at each font change, each
    // alignment and each arranging of its buttons, and a form has one or
    // two faces: the face last measured is kept with its height.
    struct TFace {
        QString Name;
        int Height = 0;
        TFontStyles Style = 0;
        TFontCharset Charset = 0;
        int LineHeight = -1;
    };
    static TFace Last;
    if (Last.LineHeight >= 0 && Last.Name == Font.Name() && Last.Height == Font.Height()
        && Last.Style == Font.Style() && Last.Charset == Font.Charset())
        return Last.LineHeight;
    TCanvas Canvas;
    Canvas.SetFont(Font);
    Last = {Font.Name(), Font.Height(), Font.Style(), Font.Charset(), Canvas.TextHeight(QStringLiteral("0"))};
    return Last.LineHeight;
}

bool TryCall(const std::function<void()>& Handler)
{
    try {
        Handler();
        return true;
    } catch (const std::exception& Error) {
        HandleException(Error);
        return false;
    }
}

TPropInfo TabOrderProp()
{
    return Published<TWinControl>::Int<int>("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1);
}

bool ShowsFocus(const QWidget* Widget)
{
    return Widget->hasFocus() && Widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void KeyboardUsed(QWidget* Widget)
{
    QWidget* Window = Widget->window();
    if (Window->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    Window->setAttribute(Qt::WA_KeyboardFocusChange);
    Window->update();
}

void DrawFocusFrame(QPainter& P, const QRect& R, const QColor& Color)
{
    QPen Pen(Color, 0);
    Pen.setDashPattern({1.0, 1.0});
    P.save();
    P.setPen(Pen);
    P.setBrush(Qt::NoBrush);
    P.setRenderHint(QPainter::Antialiasing, false);
    P.drawRect(R.adjusted(1, 1, -2, -2));
    P.restore();
}

TPropInfo TextProp() { return Published<TControl>::Str("Text", &TControl::Text, &TControl::SetText); }

namespace {

// A grouping named by its title, unless the program names it otherwise.
class TAccessibleGroupBox : public QAccessibleWidget {
public:
    explicit TAccessibleGroupBox(TClassicGroupBox* Box) : QAccessibleWidget(Box, QAccessible::Grouping) {}

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return StripAccelChars(static_cast<const TClassicGroupBox*>(widget())->title());
        return QAccessibleWidget::text(Kind);
    }
};

}  // namespace

TClassicGroupBox::TClassicGroupBox()
{
    InstallAccessibleInterface<TClassicGroupBox, TAccessibleGroupBox>();
}

// The name is read from the title when asked for: setting it on the widget
// would make Qt build the box's interface at once, for every box of a form.
void TClassicGroupBox::setTitle(const QString& Title)
{
    if (Title == FTitle)
        return;
    FTitle = Title;
    AccessibleNameChanged(this);
    update();
}

void TClassicGroupBox::paintEvent(QPaintEvent*)
{
    QPainter P(this);
    const QColor Face = FControl ? ToQColor(FControl->Color()) : palette().color(QPalette::Window);
    P.fillRect(rect(), Face);
    const QFontMetrics Metrics(font());
    const QRect Frame = rect().adjusted(0, Metrics.height() / 2, -1, -1);
    Outline(P, Frame.adjusted(0, 0, -1, -1), ToQColor(clBtnShadow));
    Outline(P, Frame.adjusted(1, 1, 0, 0), ToQColor(clBtnHighlight));
    if (title().isEmpty())
        return;
    const QRect Caption(6, 0, Metrics.horizontalAdvance(title()) + 4, Metrics.height());
    P.fillRect(Caption, Face);
    P.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    P.drawText(Caption.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, title());
}

void TClassicGroupBox::Outline(QPainter& P, const QRect& R, const QColor& Color)
{
    // A child widget paints through a translation (its place in the
    // window's backing store): whole-pixel shifts keep the fills exact.
    const QTransform& T = P.deviceTransform();
    const bool Shifted = T.type() <= QTransform::TxTranslate && T.dx() == std::floor(T.dx()) && T.dy() == std::floor(T.dy());
    if (R.width() < 1 || R.height() < 1 || !Shifted) {
        P.setPen(Color);
        P.drawRect(R);
        return;
    }
    const int Right = R.left() + R.width();
    const int Bottom = R.top() + R.height();
    P.fillRect(QRect(QPoint(R.left(), R.top()), QPoint(Right, R.top())), Color);
    P.fillRect(QRect(QPoint(R.left(), Bottom), QPoint(Right, Bottom)), Color);
    P.fillRect(QRect(QPoint(R.left(), R.top()), QPoint(R.left(), Bottom)), Color);
    P.fillRect(QRect(QPoint(Right, R.top()), QPoint(Right, Bottom)), Color);
}

}  // namespace lp::StockDetail
