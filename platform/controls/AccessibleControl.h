// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The part of the controls' accessibility that a label's declaration needs:
// the answers a control gives. It sits apart from Accessibility.h so that a
// program including a label reads Qt's accessibility roles alone, not the
// interfaces, events and screens that come with the rest.
#pragma once

#include "labelpack_export.h"

#include <QString>

// Qt 6.4 on declares the roles apart from the interfaces; an older Qt has
// them only together.
#if __has_include(<QtGui/qaccessible_base.h>)
#include <QtGui/qaccessible_base.h>
#else
#include <QAccessible>
#endif

namespace lp {

// Mixed into a graphic control that speaks for itself; the stand-in widget of
// such a control answers Qt with these. Constructing one makes sure Qt knows
// where to ask.
class LABELPACK_EXPORT TAccessibleControl {
public:
    // Makes sure the controls' interfaces are installed.
    TAccessibleControl();
    // Nothing to release.
    virtual ~TAccessibleControl();

    // The role assistive technology reads: static text unless a control says
    // otherwise.
    virtual QAccessible::Role AccessibleRole() const { return QAccessible::StaticText; }
    // The text as the control shows it: accelerator marks taken out where the
    // painting takes them out, a shortened text as shortened.
    virtual QString AccessibleName() const = 0;
    // More than the name says, such as the whole of a shortened text; empty
    // when the name says it all.
    virtual QString AccessibleDescription() const { return {}; }
    // Whether the control offers a press, and the press itself: what the
    // mouse gesture that activates the control does. Only offered, and only
    // done, while the control's widget is enabled, as the mouse is ignored
    // otherwise.
    virtual bool HasPressAction() const { return false; }
    // Does what the mouse gesture does; called only while HasPressAction and
    // the widget is enabled.
    virtual void AccessiblePress() {}
};

}  // namespace lp
