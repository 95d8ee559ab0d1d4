// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "LabelWidget.h"

#include "Fonts.h"
#include "GraphicControl.h"

#include <QEvent>
#include <QLayout>
#include <QMetaMethod>
#include <QMetaProperty>

#include <cmath>

namespace lp {

TLabelWidget::TLabelWidget(TGraphicControl* Control, QWidget* Parent) : QWidget(Parent), FControl(Control)
{
    QWidget* Shown = FControl->Handle();
    Shown->setParent(this);
    TakeFont();
    // Labels read their surroundings once loading ends (the version label
    // its program's version information); a label made here is complete.
    SafeCall([this] { FControl->Loaded(); });
    FControl->SetBounds(0, 0, FControl->Width(), FControl->Height());
    Shown->show();
}

// The label goes before the widgets: it frees its own widget, a child of
// this one, and must not find it already gone.
TLabelWidget::~TLabelWidget() = default;

QSize TLabelWidget::sizeHint() const { return {FControl->Width(), FControl->Height()}; }

void TLabelWidget::TakeFont()
{
    const QFont& From = font();
    TFont To;
    To.Assign(&FControl->Font());
    To.SetName(From.family());
    if (From.pixelSize() > 0)
        To.SetHeight(-From.pixelSize());
    else
        To.SetSize(static_cast<int>(std::lround(From.pointSizeF())));
    To.SetStyle(static_cast<TFontStyles>((From.bold() ? fsBold : 0) | (From.italic() ? fsItalic : 0) |
                                         (From.underline() ? fsUnderline : 0) |
                                         (From.strikeOut() ? fsStrikeOut : 0)));
    FControl->SetFont(To);
}

void TLabelWidget::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::FontChange)
        TakeFont();
    else if (Event->type() == QEvent::EnabledChange)
        FControl->SetEnabled(isEnabled());
    QWidget::changeEvent(Event);
}

bool TLabelWidget::event(QEvent* Event)
{
    if (Event->type() == QEvent::ToolTipChange)
        FControl->SetHint(toolTip());
    return QWidget::event(Event);
}

void TLabelWidget::resizeEvent(QResizeEvent* Event)
{
    FControl->SetBounds(0, 0, width(), height());
    QWidget::resizeEvent(Event);
}

// Outside a layout the widget takes the label's size; in one, the layout is
// asked to look again.
void TLabelWidget::LabelBoundsChanged()
{
    if (!FControl)
        return;
    const QSize Own(FControl->Width(), FControl->Height());
    if (Own == size())
        return;
    updateGeometry();
    if (!parentWidget() || !parentWidget()->layout())
        resize(Own);
    LabelChanged();
}

std::vector<QVariant> TLabelWidget::PropertyValues() const
{
    const QMetaObject* Meta = metaObject();
    std::vector<QVariant> Values;
    Values.reserve(static_cast<size_t>(Meta->propertyCount() - staticMetaObject.propertyOffset()));
    for (int I = staticMetaObject.propertyOffset(); I < Meta->propertyCount(); ++I) {
        const QMetaProperty Property = Meta->property(I);
        Values.push_back(Property.hasNotifySignal() ? Property.read(this) : QVariant());
    }
    return Values;
}

// The first receiver of any signal makes the values of that moment the ones
// announced; changes from then on are compared against them.
void TLabelWidget::connectNotify(const QMetaMethod& Signal)
{
    if (FAnnounced.empty() && FControl)
        FAnnounced = PropertyValues();
    QWidget::connectNotify(Signal);
}

void TLabelWidget::LabelChanged()
{
    if (FAnnounced.empty())
        return;
    if (FAnnouncing) {
        FAnnounceAgain = true;
        return;
    }
    FAnnouncing = true;
    do {
        FAnnounceAgain = false;
        const std::vector<QVariant> Values = PropertyValues();
        const QMetaObject* Meta = metaObject();
        for (size_t I = 0; I < Values.size(); ++I) {
            if (Values[I] == FAnnounced[I])
                continue;
            FAnnounced[I] = Values[I];
            const QMetaProperty Property = Meta->property(staticMetaObject.propertyOffset() + static_cast<int>(I));
            Property.notifySignal().invoke(this, Qt::DirectConnection,
                                           QGenericArgument(Property.typeName(), Values[I].constData()));
        }
    } while (FAnnounceAgain);
    FAnnouncing = false;
}

}  // namespace lp
