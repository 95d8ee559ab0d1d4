// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "LabelWidget.h"

#include "DrawText.h"
#include "Fonts.h"
#include "GraphicControl.h"
#include "LabelControl.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QScopedValueRollback>
#include <QShortcut>

#include <cmath>

namespace lp {

TLabelWidget::TLabelWidget(TGraphicControl* Control, QWidget* Parent)
    : QWidget(Parent), FControl(Control), FAnnouncer(*this, staticMetaObject)
{
    QWidget* Shown = FControl->Handle();
    Shown->setParent(this);
    Shown->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shown->installEventFilter(this);
    TakeFont();
    TakeLayoutDirection();
    // Labels read their surroundings once loading ends (the version label
    // its program's version information); a label made here is complete.
    SafeCall([this] { FControl->Loaded(); });
    FControl->SetBounds(0, 0, FControl->Width(), FControl->Height());
    Shown->show();
}

// The label goes before the widgets: it frees its own widget, a child of
// this one, and must not find it already gone.
TLabelWidget::~TLabelWidget() = default;

QSize TLabelWidget::sizeHint() const { return FControl->SizeHint(); }

QSize TLabelWidget::minimumSizeHint() const { return FControl->MinimumSizeHint(); }

bool TLabelWidget::hasHeightForWidth() const { return FControl->HasHeightForWidth(); }

int TLabelWidget::heightForWidth(int Width) const { return FControl->HeightForWidth(Width); }

void TLabelWidget::TakeFont()
{
    TFont To;
    To.Assign(&FControl->Font());
    To.AssignQFont(font());
    FControl->SetFont(To);
}

void TLabelWidget::changeEvent(QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::FontChange: TakeFont(); break;
    case QEvent::EnabledChange: FControl->SetEnabled(isEnabled()); break;
    case QEvent::LayoutDirectionChange: TakeLayoutDirection(); break;
    default: break;
    }
    QWidget::changeEvent(Event);
}

// Input given to this widget goes to the label's own widget under it, which
// turns it into the label's messages: a program or a test that sends a click
// to the widget clicks the label. The label's widget is transparent to the
// mouse, so the pointer's own input comes here first too and goes the same
// way. What the label's widget leaves comes back here on its way to the
// parent, and goes on.
bool TLabelWidget::event(QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::ToolTipChange: FControl->SetHint(toolTip()); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (!FForwarding && FControl->Handle()) {
            const QScopedValueRollback<bool> Forwarding(FForwarding, true);
            QCoreApplication::sendEvent(FControl->Handle(), Event);
            return Event->isAccepted();
        }
        break;
    default: break;
    }
    return QWidget::event(Event);
}

// The pointer shape the label gives its widget shows over this one, which is
// the widget under the pointer.
bool TLabelWidget::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FControl->Handle() && Event->type() == QEvent::CursorChange) {
        if (FControl->Handle()->testAttribute(Qt::WA_SetCursor))
            setCursor(FControl->Handle()->cursor());
        else
            unsetCursor();
    }
    return QWidget::eventFilter(Watched, Event);
}

// The label's two plain reading directions are Qt's; the others stay the
// label's own until the direction changes.
void TLabelWidget::TakeLayoutDirection()
{
    const bool RightToLeft = layoutDirection() == Qt::RightToLeft;
    if (RightToLeft != FControl->UseRightToLeftReading())
        FControl->SetBiDiMode(RightToLeft ? lp::bdRightToLeft : lp::bdLeftToRight);
}

QWidget* TLabelWidget::buddy() const { return FBuddy; }

void TLabelWidget::setBuddy(QWidget* Buddy)
{
    if (Buddy == FBuddy)
        return;
    FBuddy = Buddy;
    BuddyKeyChanged();
}

// The accelerator of the caption, as the label itself reads it (shown
// accelerators only), becomes a shortcut of the window that gives the buddy
// the focus, as a QLabel's mnemonic does.
void TLabelWidget::BuddyKeyChanged()
{
    const auto* Label = dynamic_cast<const TLabelControl*>(FControl.get());
    const QChar Key = FBuddy && Label && Label->ShowAccelChar() ? AccelChar(FControl->Caption()) : QChar();
    const QKeySequence Sequence = Key.isNull() ? QKeySequence() : QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(Key.toUpper().unicode())));
    if (FBuddyShortcut && FBuddyShortcut->key() == Sequence)
        return;
    delete FBuddyShortcut;
    FBuddyShortcut = nullptr;
    if (Sequence.isEmpty())
        return;
    FBuddyShortcut = new QShortcut(Sequence, this);
    connect(FBuddyShortcut, &QShortcut::activated, this, [this] {
        if (FBuddy && isEnabled() && FBuddy->isEnabled())
            FBuddy->setFocus(Qt::ShortcutFocusReason);
    });
}

// The label's widget fills this one; the label takes the size as one given
// from outside, which leaves the size it asks for as it was.
void TLabelWidget::resizeEvent(QResizeEvent* Event)
{
    FControl->Handle()->setGeometry(rect());
    QWidget::resizeEvent(Event);
}

// Outside a layout the widget takes the label's size; in one, the layout is
// asked to look again.
void TLabelWidget::LabelBoundsChanged()
{
    if (!FControl)
        return;
    const QSize Own(FControl->Width(), FControl->Height());
    updateGeometry();
    if (Own == size())
        return;
    if (!parentWidget() || !parentWidget()->layout())
        resize(Own);
    else
        FControl->Handle()->setGeometry(rect());
    LabelChanged();
}

void TLabelWidget::connectNotify(const QMetaMethod& Signal)
{
    if (FControl)
        FAnnouncer.Start();
    QWidget::connectNotify(Signal);
}


void TLabelWidget::LabelChanged() { FAnnouncer.Changed(); }


}  // namespace lp
