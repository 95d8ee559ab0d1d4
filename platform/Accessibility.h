// What a control tells assistive technology (screen readers, magnifiers,
// automation): its role, the text it shows and what pressing it does. Qt asks
// through its accessibility interfaces whenever it needs to know, so the
// answers are computed then and always match the screen.
#pragma once

#include <QAccessible>
#include <QString>

namespace lp {

class TControl;

// Mixed into a graphic control that speaks for itself; the stand-in widget of
// such a control answers Qt with these. Constructing one makes sure Qt knows
// where to ask.
class TAccessibleControl {
public:
    TAccessibleControl();
    virtual ~TAccessibleControl();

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
    virtual void AccessiblePress() {}
};

// Adds the controls' interfaces to Qt's accessibility lookup; any later call
// does nothing.
void InstallAccessibility();

// Tells assistive technology that Control shows another text, so a screen
// reader can read out the new one. Qt passes it on only while one listens.
void AccessibleNameChanged(const TControl& Control);

// Where the controls' accessibility updates go: Qt's update unless another
// receiver is installed (nullptr restores Qt's). Tests record them here, as
// Qt drops every update on a platform without an accessibility bridge.
using TAccessibleUpdate = void (*)(QAccessibleEvent* Event);
void SetAccessibleUpdate(TAccessibleUpdate Update);

}  // namespace lp
