// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The text of a form description as a tree of objects and their stored
// property values, before any component exists. A fault raises EReadError
// naming the line.
#pragma once

#include "labelpack_export.h"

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
    // Ident: the identifier, in the form text.
    QStringView Ident;
    // String: the text, its quotes and character codes decoded.
    QString Text;
    // Set members or list lines.
    QStringList Items;
};

// One "Path = Value" line of an object.
struct TFormProperty {
    // The property's name, its parts joined by dots: "Font.Color". It is in
    // the form text, or in Joined where the text has blanks after a dot.
    QStringView Name;
    // The value.
    TFormValue Value;
    // The line the property starts on, 1-based.
    int Line = 0;
    // The name without the blanks the text put after its dots, when it did.
    // Name views its characters, which stay where they are when the property
    // is moved or copied.
    QString Joined;
};

// Consecutive items of one of a TFormText's lists.
template <class T>
class TFormItems {
public:
    TFormItems(const T* First, size_t Count) : FFirst(First), FCount(Count) {}
    const T* begin() const { return FFirst; }
    const T* end() const { return FFirst + FCount; }
    size_t size() const { return FCount; }

private:
    const T* FFirst;
    size_t FCount;
};

// One "object Name: ClassName ... end" block.
struct TFormObject {
    // The component's name, in the form text; empty when it gives none.
    QStringView Name;
    // The class name, as registered, in the form text.
    QStringView ClassName;
    // The line the object starts on, 1-based.
    int Line = 0;
    //@{
    // Where its properties and the objects nested in it are in their lists.
    size_t FirstProp = 0;
    size_t PropCount = 0;
    size_t FirstChild = 0;
    size_t ChildCount = 0;
    //@}
};

// A whole form text read: every object and property in two lists, each
// object's own consecutive. Names and identifiers are views of the text
// read, which is to outlive this.
class TFormText {
public:
    // The objects refer into the lists by place: a copy would have to follow.
    TFormText(const TFormText&) = delete;
    TFormText& operator=(const TFormText&) = delete;
    TFormText(TFormText&&) = default;
    TFormText& operator=(TFormText&&) = default;

    // The top object, holding everything else.
    const TFormObject& Root() const { return FObjects.back(); }
    // Object's properties, in the order written.
    TFormItems<TFormProperty> Props(const TFormObject& Object) const
    {
        return {FProps.data() + Object.FirstProp, Object.PropCount};
    }
    // The objects nested in Object, in the order written.
    TFormItems<TFormObject> Children(const TFormObject& Object) const
    {
        return {FObjects.data() + Object.FirstChild, Object.ChildCount};
    }

private:
    friend class TFormTextParser;
    // Only the parser makes one, and never without its top object.
    TFormText() = default;
    // The top object last.
    std::vector<TFormObject> FObjects;
    std::vector<TFormProperty> FProps;
};

// Everything written in Text; the result views Text's characters.
TFormText ParseFormText(const QString& Text);
// A temporary text would be gone before its tree is used.
TFormText ParseFormText(QString&&) = delete;

// Raises EReadError "line <Line>: <What>".
[[noreturn]] void FailAtLine(int Line, const QString& What);

}  // namespace lp
