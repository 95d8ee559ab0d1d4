// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Published properties: each class lists its own in one table, in declaration
// order, chained to its base class's table. The form reader applies stored
// values through these setters and the form writer reads them back.
#pragma once

#include "labelpack_export.h"

#include "Classes.h"

#include <any>
#include <cstdint>
#include <limits>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>

namespace lp {

class TComponent;

// What kind of value a published property holds, and so how a form stores it.
enum class TPropKind {
    Integer,    // Int, optionally with identifiers (colours, charsets, cursors)
    Boolean,    // Bool
    String,     // Str
    Enum,       // Int: the ordinal, written as the value's identifier
    Set,        // Int: bit i for ordinal i, written as [a, b]
    Strings,    // List: the lines of a string list
    Object,     // a nested persistent object: Font.Color, Gradient.Count ...
    Event,      // a handler of the form, bound by name
    Component,  // Str: the name of another component of the form
};

// A stored value. Events and component references travel as names.
using TValue = std::variant<std::monostate, int64_t, bool, QString, QStringList>;

// An enumeration listed once, as LIST(X) calling X(Name) for each
// enumerator, gives its enumerators with LIST(LP_ENUMERATOR) and their
// identifiers for a TEnumInfo with LIST(LP_ENUM_NAME).
#define LP_ENUMERATOR(Name) Name,
#define LP_ENUM_NAME(Name) #Name,
// For lists that give each enumerator as (stored name, the same with a
// capital first letter), the form QML reads.
#define LP_STORED_ENUMERATOR(Stored, Qml) Stored,
#define LP_QML_ENUMERATOR(Stored, Qml) Qml,
#define LP_STORED_ENUM_NAME(Stored, Qml) #Stored,

// Identifiers of an enumeration, by ordinal.
struct LABELPACK_EXPORT TEnumInfo {
    // The name of the enumeration type, such as "TAlign".
    const char* TypeName;
    // The identifier of each ordinal, in order.
    std::vector<const char*> Names;
    // The ordinal of Ident in any letter case; nullopt when it names none.
    std::optional<int> Ordinal(QStringView Ident) const;
};

// Named integers of an integer type (clBtnFace, RUSSIAN_CHARSET, crHandPoint).
struct LABELPACK_EXPORT TIdentMap {
    // The value a name stands for; nullopt for an unknown name.
    std::function<std::optional<int64_t>(const QString&)> ToInt;
    // The name of a value; nullopt when it has none, and the number is stored.
    std::function<std::optional<QString>(int64_t)> ToIdent;
};

// One published property: its name, kind, accessors, default and limits.
struct LABELPACK_EXPORT TPropInfo {
    // The name as the stored forms write it.
    QString Name;
    // How the value is stored.
    TPropKind Kind = TPropKind::Integer;
    // Reads the value; unset for Object and Event properties.
    std::function<TValue(const TObject&)> Get;
    // Writes the value; the TValue alternative matches Kind.
    std::function<void(TObject&, const TValue&)> Set;
    // The declared default: a value equal to it is left out of a stored form.
    // None: always stored.
    std::optional<TValue> Default;
    // False when the value is not to be stored now (a font that follows the
    // parent's, for instance).
    std::function<bool(const TObject&)> Stored;
    // Enum and Set: the enumerators' identifiers.
    const TEnumInfo* Enum = nullptr;
    // Integer: the names some values are stored by; nullptr when none.
    const TIdentMap* Idents = nullptr;
    //@{
    // Object: the nested object; Event: binds a handler (a std::function of
    // the event's exact type, in a std::any) or clears it with an empty any.
    std::function<TPersistent*(TObject&)> Object;
    std::function<void(TObject&, const std::any&)> Bind;
    //@}
    // Component: the component referred to, nullptr when none; Get gives
    // only its name, which an unnamed component does not have.
    std::function<const TComponent*(const TObject&)> Reference;
    //@{
    // Integer limits a stored value must keep to (a byte, a 16-bit value).
    int64_t Min = std::numeric_limits<int32_t>::min();
    int64_t Max = std::numeric_limits<int32_t>::max();
    //@}
};

// The published properties of one class, chained to its base class's.
struct LABELPACK_EXPORT TClassInfo {
    // The class name, as the stored forms write it.
    QString Name;
    // The base class's table; nullptr for the root.
    const TClassInfo* Parent = nullptr;
    // The class's own properties, in declaration order.
    std::vector<TPropInfo> Props;
    // Makes an instance for the form reader; none for classes that are never
    // stored on their own (settings objects, fonts).
    std::function<TComponent*(TComponent* Owner)> Create;

    // Own properties first, then the base classes', nearest first.
    const TPropInfo* Find(QStringView PropName) const;
    // Every published property in stored order: the root class's first.
    std::vector<const TPropInfo*> All() const;

    // Find's index of the names of the whole chain, built at its first use
    // (the tables are complete by then). A copy builds its own, since it
    // points into its own tables.
    class TNameIndex {
    public:
        TNameIndex() = default;
        // A copy starts without an index.
        TNameIndex(const TNameIndex&) {}
        // Drops the index; the next Find builds it again.
        TNameIndex& operator=(const TNameIndex&)
        {
            FNames.reset();
            return *this;
        }
        // The property PropName (in any letter case) of Info's chain, nearest
        // class first; nullptr when none.
        const TPropInfo* Find(const TClassInfo& Info, QStringView PropName) const;

    private:
        struct TNames;
        mutable std::shared_ptr<const TNames> FNames;
    };
    // Find's index; leave it as it is.
    TNameIndex Index{};
};

// The class registry: the form reader makes components by class name.
LABELPACK_EXPORT void RegisterClass(const TClassInfo& Info);
// The registered table of class Name; nullptr when none.
LABELPACK_EXPORT const TClassInfo* FindClassInfo(QStringView Name);
// The table of Object's own class, or of its nearest registered base.
LABELPACK_EXPORT const TClassInfo* ClassInfoOf(const TObject& Object);

// Helpers that turn member functions into table entries:
//   Published<TLabel3D>::Enum("Style3D", &TLabel3D::Style3D, &TLabel3D::SetStyle3D, Effects, eNormal)
template <class C>
struct Published {
    template <class T>
    // An integer property of type T; its Min and Max are T's limits.
    static TPropInfo Int(const char* Name, T (C::*Get)() const, void (C::*Set)(T), std::optional<int64_t> Default,
                         const TIdentMap* Idents = nullptr)
    {
        TPropInfo P;
        P.Name = QString::fromLatin1(Name);
        P.Kind = TPropKind::Integer;
        P.Get = [Get](const TObject& O) { return TValue(static_cast<int64_t>((static_cast<const C&>(O).*Get)())); };
        P.Set = [Set](TObject& O, const TValue& V) { (static_cast<C&>(O).*Set)(static_cast<T>(std::get<int64_t>(V))); };
        if (Default)
            P.Default = TValue(*Default);
        P.Idents = Idents;
        P.Min = std::numeric_limits<T>::min();
        P.Max = std::numeric_limits<T>::max();
        return P;
    }
    // A Boolean property.
    static TPropInfo Bool(const char* Name, bool (C::*Get)() const, void (C::*Set)(bool), std::optional<bool> Default)
    {
        TPropInfo P;
        P.Name = QString::fromLatin1(Name);
        P.Kind = TPropKind::Boolean;
        P.Get = [Get](const TObject& O) { return TValue((static_cast<const C&>(O).*Get)()); };
        P.Set = [Set](TObject& O, const TValue& V) { (static_cast<C&>(O).*Set)(std::get<bool>(V)); };
        if (Default)
            P.Default = TValue(*Default);
        return P;
    }
    template <class R>
    // A string property; Get may return a QString or a reference to one.
    static TPropInfo Str(const char* Name, R (C::*Get)() const, void (C::*Set)(const QString&),
                         std::optional<QString> Default = QString())
    {
        TPropInfo P;
        P.Name = QString::fromLatin1(Name);
        P.Kind = TPropKind::String;
        P.Get = [Get](const TObject& O) { return TValue(QString((static_cast<const C&>(O).*Get)())); };
        P.Set = [Set](TObject& O, const TValue& V) { (static_cast<C&>(O).*Set)(std::get<QString>(V)); };
        if (Default)
            P.Default = TValue(*Default);
        return P;
    }
    template <class E>
    // An enumeration property, stored by its enumerators' identifiers.
    static TPropInfo Enum(const char* Name, E (C::*Get)() const, void (C::*Set)(E), const TEnumInfo& Info,
                          std::optional<E> Default)
    {
        TPropInfo P;
        P.Name = QString::fromLatin1(Name);
        P.Kind = TPropKind::Enum;
        P.Get = [Get](const TObject& O) { return TValue(static_cast<int64_t>((static_cast<const C&>(O).*Get)())); };
        P.Set = [Set](TObject& O, const TValue& V) { (static_cast<C&>(O).*Set)(static_cast<E>(std::get<int64_t>(V))); };
        if (Default)
            P.Default = TValue(static_cast<int64_t>(*Default));
        P.Enum = &Info;
        return P;
    }
    template <class S>
    // A set property: bit i for ordinal i, written as [a, b].
    static TPropInfo Set(const char* Name, S (C::*Get)() const, void (C::*Set)(S), const TEnumInfo& Info,
                         std::optional<int64_t> Default = 0)
    {
        TPropInfo P = Enum<S>(Name, Get, Set, Info, std::nullopt);
        P.Kind = TPropKind::Set;
        if (Default)
            P.Default = TValue(*Default);
        return P;
    }
    template <class O>
    // A nested object whose own properties are stored as Name.Property; Stored
    // decides whether it is stored now.
    static TPropInfo Object(const char* Name, O& (C::*Get)(), std::function<bool(const C&)> Stored = nullptr)
    {
        TPropInfo P;
        P.Name = QString::fromLatin1(Name);
        P.Kind = TPropKind::Object;
        P.Object = [Get](TObject& Obj) -> TPersistent* { return &(static_cast<C&>(Obj).*Get)(); };
        if (Stored)
            P.Stored = [Stored](const TObject& Obj) { return Stored(static_cast<const C&>(Obj)); };
        return P;
    }
    // A string list: stored as its lines, written through the list's Assign.
    static TPropInfo Strings(const char* Name, TStringList& (C::*Get)())
    {
        TPropInfo P;
        P.Name = QString::fromLatin1(Name);
        P.Kind = TPropKind::Strings;
        P.Get = [Get](const TObject& O) {
            return TValue((const_cast<C&>(static_cast<const C&>(O)).*Get)().Lines());
        };
        P.Set = [Get](TObject& O, const TValue& V) {
            TStringList Lines;
            Lines.SetLines(std::get<QStringList>(V));
            (static_cast<C&>(O).*Get)().Assign(&Lines);
        };
        P.Default = TValue(QStringList());
        return P;
    }
    // Handler of type H (a std::function); the component keeps the bound name
    // so the writer can store it again.
    template <class H>
    static TPropInfo Event(const char* Name, void (C::*Set)(H))
    {
        TPropInfo P;
        P.Name = QString::fromLatin1(Name);
        P.Kind = TPropKind::Event;
        P.Bind = [Set](TObject& O, const std::any& Handler) {
            if (!Handler.has_value()) {
                (static_cast<C&>(O).*Set)(H());
                return;
            }
            const H* Typed = std::any_cast<H>(&Handler);
            if (!Typed)
                throw EConvertError(QStringLiteral("handler of the wrong type"));
            (static_cast<C&>(O).*Set)(*Typed);
        };
        return P;
    }
    template <class T>
    // A reference to a component of the same form by name; the name must be
    // found when read, or EConvertError.
    static TPropInfo Component(const char* Name, T* (C::*Get)() const, void (C::*Set)(T*))
    {
        TPropInfo P;
        P.Name = QString::fromLatin1(Name);
        P.Kind = TPropKind::Component;
        P.Get = [Get](const TObject& O) {
            const T* Target = (static_cast<const C&>(O).*Get)();
            return TValue(Target ? Target->Name() : QString());
        };
        P.Reference = [Get](const TObject& O) -> const TComponent* { return (static_cast<const C&>(O).*Get)(); };
        P.Set = [Set](TObject& O, const TValue& V) {
            auto& Self = static_cast<C&>(O);
            const QString Target = std::get<QString>(V);
            if (Target.isEmpty()) {
                (Self.*Set)(nullptr);
                return;
            }
            TComponent* Root = Self.Owner() ? Self.Owner() : &Self;
            auto* Found = dynamic_cast<T*>(Root->FindComponent(Target));
            if (!Found)
                throw EConvertError(QStringLiteral("no suitable component named %1").arg(Target));
            (Self.*Set)(Found);
        };
        P.Default = TValue(QString());
        return P;
    }
};

}  // namespace lp
