// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Component model, persistent objects, string lists and the exceptions the
// label pack raises: the small part of a desktop class library the labels need.
#pragma once

#include "labelpack_export.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <functional>
#include <unordered_map>
#include <vector>

namespace lp {

// Whether A and B are the same text but for case, as the form files compare
// names and keywords. Texts of other lengths never are, and most names
// compared differ in length: that is told before any folding of case.
inline bool SameText(QStringView A, QLatin1String B)
{
    return A.size() == B.size() && A.compare(B, Qt::CaseInsensitive) == 0;
}
// The same for two texts; equal ones are told without folding either.
inline bool SameText(QStringView A, QStringView B)
{
    return A.size() == B.size() && (A == B || A.compare(B, Qt::CaseInsensitive) == 0);
}

// A hash and an equality that agree with SameText, for maps keyed by names
// in any letter case without folding a copy of the name at each lookup.
struct TSameTextHash {
    size_t operator()(QStringView Name) const;
};
struct TSameTextEqual {
    bool operator()(QStringView A, QStringView B) const { return SameText(A, B); }
};

class TObject;
class TStoredTree;
// An event with nothing to say but who sent it.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Every class of the layer names itself; the assignment error and the form
// reader rely on it.
#define LP_CLASS_NAME(Name) \
public: \
    static QString StaticClassName() { return QStringLiteral(#Name); } \
    QString ClassName() const override { return StaticClassName(); } \
private:

// The root of the layer's classes: every object names its class.
class LABELPACK_EXPORT TObject {
public:
    // Virtual: any object of the layer may be deleted through a TObject*.
    virtual ~TObject() = default;
    // The class name without namespace, as the form files and error messages
    // write it; every class of the layer overrides it.
    virtual QString ClassName() const { return QStringLiteral("TObject"); }
};

// ---------------------------------------------------------------- exceptions

// The base of the errors the layer raises; the message is kept as given.
class LABELPACK_EXPORT Exception : public std::exception {
public:
    // Message is the text the error display shows.
    explicit Exception(QString Message);
    // The message as given.
    const QString& Message() const { return FMessage; }
    // The message in UTF-8; valid as long as the error lives.
    const char* what() const noexcept override { return FUtf8.constData(); }
    // The class name without namespace, as error messages write it; every error
    // class overrides it.
    virtual QString ClassName() const { return QStringLiteral("Exception"); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

#define LP_EXCEPTION(Name, Base) \
    class Name : public Base { \
    public: \
        using Base::Base; \
        QString ClassName() const override { return QStringLiteral(#Name); } \
    };

// The silent error: the message loop swallows it without showing anything.
class LABELPACK_EXPORT EAbort : public Exception {
public:
    // The message is "Operation aborted", which nothing shows.
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
    QString ClassName() const override { return QStringLiteral("EAbort"); }
};
// A text that does not convert: a number, a colour, a property value.
LP_EXCEPTION(EConvertError, Exception)
// An index outside a list.
LP_EXCEPTION(EListError, Exception)
// An index outside a string list.
LP_EXCEPTION(EStringListError, EListError)
// An allocation that failed.
LP_EXCEPTION(EOutOfMemory, Exception)
// An operation the object's state does not allow.
LP_EXCEPTION(EInvalidOperation, Exception)
// A component name that is not an identifier or is taken.
LP_EXCEPTION(EComponentError, Exception)

// Raises EAbort.
[[noreturn]] LABELPACK_EXPORT void Abort();

// ------------------------------------------------------------ conversions

// Decimal, with a minus sign when negative.
LABELPACK_EXPORT QString IntToStr(int64_t Value);
// Decimal with an optional sign, or hexadecimal after "$" or "0x"; leading
// blanks are skipped. Anything else, or a value outside 32 bits, raises
// EConvertError "'<text>' is not a valid integer value".
LABELPACK_EXPORT int32_t StrToInt(const QString& S);
// The 32-bit multiply-then-divide: the exact 64-bit product divided by
// Denominator, halves rounded away from zero. A zero divisor or a quotient
// that does not fit in 32 bits gives -1.
LABELPACK_EXPORT int32_t MulDiv(int32_t Number, int32_t Numerator, int32_t Denominator);
// A letter or "_", then letters, digits and "_": what a form text reads as a
// name.
LABELPACK_EXPORT bool IsValidIdent(QStringView S);

// ------------------------------------------------------------- persistent

// An object whose values another object of its class can take over
// (Assign): fonts, gradients, string lists, components.
class LABELPACK_EXPORT TPersistent : public TObject {
public:
    QString ClassName() const override { return QStringLiteral("TPersistent"); }
    // Copies Source into this object. The base class hands the work to
    // Source->AssignTo, whose default raises the assignment error.
    virtual void Assign(const TPersistent* Source);

protected:
    // Copies this object into Dest; the default raises the assignment error.
    virtual void AssignTo(TPersistent* Dest) const;
    // Raises EConvertError "Cannot assign a <source class> to a <this class>",
    // "nil" standing for no source.
    [[noreturn]] void AssignError(const TPersistent* Source) const;
};

// -------------------------------------------------------------- components

// What a component is busy with, combined into TComponentState.
enum TComponentStateFlag : uint32_t {
    csLoading = 1u << 0,
    csReading = 1u << 1,
    csWriting = 1u << 2,
    csDestroying = 1u << 3,
    csDesigning = 1u << 4,
};
// A set of TComponentStateFlag bits.
using TComponentState = uint32_t;

// What Notification tells: a component joined or is leaving.
enum class TOperation { opInsert, opRemove };

// An object with an owner, a name and owned components; the owner deletes what
// it owns.
class LABELPACK_EXPORT TComponent : public TPersistent {
public:
    // AOwner takes ownership; nullptr leaves the component to the caller.
    explicit TComponent(TComponent* AOwner);
    // Frees the owned components, last created first, after telling every
    // component that asked for it (FreeNotification) that this one goes.
    ~TComponent() override;
    // Not copyable.
    TComponent(const TComponent&) = delete;
    // Not copyable.
    TComponent& operator=(const TComponent&) = delete;
    QString ClassName() const override { return QStringLiteral("TComponent"); }

    // The name; empty when it has none.
    const QString& Name() const { return FName; }
    // A name is empty or an identifier (a letter or "_", then letters,
    // digits and "_"), and no other component of the owner has it in any
    // case (the form reader checks the names of a form it reads itself);
    // otherwise EComponentError quotes the name and says which.
    void SetName(const QString& Value);
    // The owner; nullptr when none.
    TComponent* Owner() const { return FOwner; }
    //@{
    // A number the program keeps with the component; the component itself
    // makes nothing of it. 0 by default.
    int Tag() const { return FTag; }
    void SetTag(int Value) { FTag = Value; }
    //@}

    // The number of owned components.
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    // The owned component at Index, 0-based, in creation order; out of range
    // raises EListError.
    TComponent* Components(int Index) const;
    // The owned component with the name AName in any case; nullptr when none or
    // AName is empty.
    TComponent* FindComponent(const QString& AName) const;

    // The TComponentStateFlag bits set now.
    TComponentState ComponentState() const { return FComponentState; }
    // Whether csReading is set.
    bool IsReading() const { return (FComponentState & csReading) != 0; }
    // Whether csLoading is set.
    bool IsLoading() const { return (FComponentState & csLoading) != 0; }
    // Whether csDestroying is set.
    bool IsDestroying() const { return (FComponentState & csDestroying) != 0; }
    // The form reader sets csReading/csLoading while it applies stored values.
    void SetComponentState(TComponentStateFlag Flag, bool On);

    // AComponent will call Notification(AComponent, opRemove) on this one when
    // it is destroyed, also when the two have different owners.
    void FreeNotification(TComponent* AComponent);
    // Undoes FreeNotification.
    void RemoveFreeNotification(TComponent* AComponent);

    // Called once all stored properties are applied; clears csLoading.
    virtual void Loaded();

    // Takes AComponent over from its owner, if any, and tells this one
    // opInsert.
    void InsertComponent(TComponent* AComponent);
    // Gives AComponent up, telling this one opRemove; it has no owner
    // afterwards.
    void RemoveComponent(TComponent* AComponent);

    // AComponent joined or is leaving this owner, or is one this component
    // asked FreeNotification of and is going. Other components of the owner
    // are not told: one that keeps a pointer to another asks for free
    // notification, so a form's bookkeeping stays linear in its size. An
    // override that keeps a pointer to AComponent drops it on opRemove and
    // calls this one.
    virtual void Notification(TComponent* AComponent, TOperation Operation);

    // A form text nests a component in the block of the one it belongs to (a
    // control in its parent, a menu item in its menu). The component this
    // one is stored in; nullptr for one stored at the form's own level.
    virtual TComponent* ParentComponent() const { return nullptr; }
    // Whether the component is whole only inside a parent that takes it (a
    // control needs a windowed control): one left at the form's level would
    // read back changed, its parent then being the form.
    virtual bool NeedsParent() const { return false; }
    // The form reader read Child nested in this component's block: the
    // component takes it as its child. One that cannot hold Child raises
    // EInvalidOperation "a <this class> cannot hold a <child class>"; the
    // default takes a child that needs no parent as it is, a child stored at
    // the form's level, and refuses the others.
    virtual void ReadChild(TComponent& Child);
    // The components the form writer stores nested in this one's block, in
    // order. The default: the tree's root's components whose ParentComponent
    // is this one, and for the root itself also those without one, in
    // creation order.
    virtual std::vector<TComponent*> StoredChildren(const TStoredTree& Tree) const;

    // The form handler an event of this component is bound to, by event name;
    // kept so a stored form can name it again.
    QString EventBinding(const QString& Event) const { return FEventBindings.value(Event); }
    // An empty Handler removes the binding.
    void SetEventBinding(const QString& Event, const QString& Handler);

private:
    // Keep FNames in step with the owned components' names.
    void RememberName(TComponent* AComponent);
    void ForgetName(TComponent* AComponent);

    QMap<QString, QString> FEventBindings;
    TComponent* FOwner = nullptr;
    QString FName;
    std::vector<TComponent*> FComponents;
    // The owned components by name in any case; of two with one name (a
    // form read twice), the earlier.
    std::unordered_map<QString, TComponent*, TSameTextHash, TSameTextEqual> FNames;
    // How many owned components share a name with an earlier one.
    int FNameClashes = 0;
    std::vector<TComponent*> FFreeNotifies;
    TComponentState FComponentState = 0;
    int FTag = 0;
};

// The components of a form (Root's) grouped by the block each is stored in:
// its ParentComponent's, or Root's for one without. Made once for a whole
// store: looking each component's children up among all of the form's made
// storing a form cost the square of its size.
class LABELPACK_EXPORT TStoredTree {
public:
    // Root must outlive the tree, which sees no later change to the form.
    explicit TStoredTree(const TComponent& Root);
    // The form whose components the tree holds.
    const TComponent& Root() const { return FRoot; }
    // Root's components stored in Parent's block, in creation order.
    const std::vector<TComponent*>& ChildrenOf(const TComponent& Parent) const;

private:
    const TComponent& FRoot;
    std::unordered_map<const TComponent*, std::vector<TComponent*>> FChildren;
};

// ------------------------------------------------------------- string list

// An ordered list of text lines with a change event.
class LABELPACK_EXPORT TStringList : public TPersistent {
public:
    // An empty list.
    TStringList() = default;
    QString ClassName() const override { return QStringLiteral("TStringList"); }

    // The number of lines.
    int Count() const { return static_cast<int>(FLines.size()); }
    // Raises EStringListError "List index out of bounds (<index>)".
    const QString& Strings(int Index) const;
    // Raises EStringListError "List index out of bounds (<index>)"; fires
    // OnChange.
    void SetStrings(int Index, const QString& Value);
    // Appends S; returns its index. Fires OnChange.
    int Add(const QString& S);
    // Inserts S before Index, Count appending; other values raise
    // EStringListError. Fires OnChange.
    void Insert(int Index, const QString& S);
    // Removes the line at Index; out of range raises EStringListError. Fires
    // OnChange.
    void Delete(int Index);
    // Removes every line; fires OnChange when there were any.
    void Clear();
    // The first line equal to S in any case; -1 when none.
    int IndexOf(const QString& S) const;
    // All lines at once.
    QStringList Lines() const { return FLines; }
    // Replaces all lines; fires OnChange once.
    void SetLines(const QStringList& Lines);

    // Copies the lines of another string list; the change event fires once,
    // at the end of the copy.
    void Assign(const TPersistent* Source) override;

    // Holds OnChange back until the matching EndUpdate; calls nest.
    void BeginUpdate();
    // Ends a BeginUpdate; the last one fires OnChange once. An unmatched call
    // does nothing.
    void EndUpdate();

    //@{
    // Fired after every change with the list as Sender, unless held back by
    // BeginUpdate.
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }
    //@}

private:
    void Changed();
    [[noreturn]] void IndexError(int Index) const;

    QStringList FLines;
    int FUpdateCount = 0;
    TNotifyEvent FOnChange;
};

}  // namespace lp
