#include "StockCommon.h"

#include "Accessibility.h"

#include <QPainter>

namespace lp::StockDetail {

int LineHeight(const TFont& Font)
{
    TCanvas Canvas;
    Canvas.SetFont(Font);
    return Canvas.TextHeight(QStringLiteral("0"));
}

void SetBackground(QWidget* Widget, TColor Color, QPalette::ColorRole Role)
{
    if (!Widget)
        return;
    QPalette Palette = Widget->palette();
    Palette.setColor(Role, ToQColor(Color));
    Widget->setPalette(Palette);
    if (Role == QPalette::Window)
        Widget->setAutoFillBackground(true);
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

TClassicGroupBox::TClassicGroupBox() { SetAccessibleRole(this, QAccessible::Grouping); }

void TClassicGroupBox::setTitle(const QString& Title)
{
    if (Title == FTitle)
        return;
    FTitle = Title;
    setAccessibleName(StripAccelChars(Title));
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
    if (R.width() < 1 || R.height() < 1 || !P.deviceTransform().isIdentity()) {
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
