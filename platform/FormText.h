// The text of a form description as a tree of objects and their stored
// property values, before any component exists. A fault raises EReadError
// naming the line.
#pragma once

#include "Classes.h"

#include <QStringList>

#include <vector>

namespace lp {

LP_EXCEPTION(EReadError, Exception)

enum class TValueKind { Number, Ident, String, Set, List };

struct TFormValue {
    TValueKind Kind = TValueKind::Number;
    int64_t Number = 0;
    QString Text;        // identifier or string
    QStringList Items;   // set members or list lines
};

struct TFormProperty {
    QStringList Path;
    TFormValue Value;
    int Line = 0;
};

struct TFormObject {
    QString Name;
    QString ClassName;
    int Line = 0;
    std::vector<TFormProperty> Props;
    std::vector<TFormObject> Children;
};

// The top object of Text with everything nested in it.
TFormObject ParseFormText(const QString& Text);

// Raises EReadError "line <Line>: <What>".
[[noreturn]] void FailAtLine(int Line, const QString& What);

}  // namespace lp
