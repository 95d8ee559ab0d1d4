// The text of a form description as a tree of objects and their stored
// property values, before any component exists. A fault raises EReadError
// naming the line.
#pragma once

#include "Classes.h"

#include <QStringList>

#include <vector>

namespace lp {

// A form description that cannot be read; the message names the line.
LP_EXCEPTION(EReadError, Exception)

// What kind of value a form description holds.
enum class TValueKind { Number, Ident, String, Set, List };

// One stored value as written.
struct TFormValue {
    // Which of the fields below hold it.
    TValueKind Kind = TValueKind::Number;
    // Number: the value.
    int64_t Number = 0;
    QString Text;        // identifier or string
    QStringList Items;   // set members or list lines
};

// One "Path = Value" line of an object.
struct TFormProperty {
    // The property's name, its parts joined by dots: "Font.Color".
    QString Name;
    // The value.
    TFormValue Value;
    // The line the property starts on, 1-based.
    int Line = 0;
};

// One "object Name: ClassName ... end" block.
struct TFormObject {
    // The component's name; empty when the form description gives none.
    QString Name;
    // The class name, as registered.
    QString ClassName;
    // The line the object starts on, 1-based.
    int Line = 0;
    // Its properties, in the order written.
    std::vector<TFormProperty> Props;
    // The objects nested in it, in the order written.
    std::vector<TFormObject> Children;
};

// The top object of Text with everything nested in it.
TFormObject ParseFormText(const QString& Text);

// Raises EReadError "line <Line>: <What>".
[[noreturn]] void FailAtLine(int Line, const QString& What);

}  // namespace lp
