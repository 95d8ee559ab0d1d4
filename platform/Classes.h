// Component model, persistent objects, string lists and the exceptions the
// label pack raises: the small part of a desktop class library the labels need.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

namespace lp {

class TObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Every class of the layer names itself; the assignment error and the form
// reader rely on it.
#define LP_CLASS_NAME(Name) \
public: \
    static QString StaticClassName() { return QStringLiteral(#Name); } \
    QString ClassName() const override { return StaticClassName(); } \
private:

class TObject {
public:
    virtual ~TObject() = default;
    virtual QString ClassName() const { return QStringLiteral("TObject"); }
};

// ---------------------------------------------------------------- exceptions

class Exception : public std::exception {
public:
    explicit Exception(QString Message);
    const QString& Message() const { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }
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
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
    QString ClassName() const override { return QStringLiteral("EAbort"); }
};
LP_EXCEPTION(EConvertError, Exception)
LP_EXCEPTION(EListError, Exception)
LP_EXCEPTION(EStringListError, EListError)
LP_EXCEPTION(EOutOfMemory, Exception)
LP_EXCEPTION(EInvalidOperation, Exception)
LP_EXCEPTION(EComponentError, Exception)

// Raises EAbort.
[[noreturn]] void Abort();

// ------------------------------------------------------------ conversions

QString IntToStr(int64_t Value);
// Decimal with an optional sign, or hexadecimal after "$" or "0x"; leading
// blanks are skipped. Anything else, or a value outside 32 bits, raises
// EConvertError "'<text>' is not a valid integer value".
int32_t StrToInt(const QString& S);
// The 32-bit multiply-then-divide: the exact 64-bit product divided by
// Denominator, halves rounded away from zero. A zero divisor or a quotient
// that does not fit in 32 bits gives -1.
int32_t MulDiv(int32_t Number, int32_t Numerator, int32_t Denominator);
// A letter or "_", then letters, digits and "_": what a form text reads as a
// name.
bool IsValidIdent(QStringView S);

// ------------------------------------------------------------- persistent

class TPersistent : public TObject {
public:
    QString ClassName() const override { return QStringLiteral("TPersistent"); }
    // Copies Source into this object. The base class hands the work to
    // Source->AssignTo, whose default raises the assignment error.
    virtual void Assign(const TPersistent* Source);

protected:
    virtual void AssignTo(TPersistent* Dest) const;
    // Raises EConvertError "Cannot assign a <source class> to a <this class>",
    // "nil" standing for no source.
    [[noreturn]] void AssignError(const TPersistent* Source) const;
};

// -------------------------------------------------------------- components

enum TComponentStateFlag : uint32_t {
    csLoading = 1u << 0,
    csReading = 1u << 1,
    csWriting = 1u << 2,
    csDestroying = 1u << 3,
    csDesigning = 1u << 4,
};
using TComponentState = uint32_t;

enum class TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* AOwner);
    // Frees the owned components, last created first, after telling every
    // component that asked for it (FreeNotification) that this one goes.
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    QString ClassName() const override { return QStringLiteral("TComponent"); }

    const QString& Name() const { return FName; }
    // A name is empty or an identifier (a letter or "_", then letters,
    // digits and "_"), and no other component of the owner has it in any
    // case (the form reader checks the names of a form it reads itself);
    // otherwise EComponentError quotes the name and says which.
    void SetName(const QString& Value);
    TComponent* Owner() const { return FOwner; }

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int Index) const;
    TComponent* FindComponent(const QString& AName) const;

    TComponentState ComponentState() const { return FComponentState; }
    bool IsReading() const { return (FComponentState & csReading) != 0; }
    bool IsLoading() const { return (FComponentState & csLoading) != 0; }
    bool IsDestroying() const { return (FComponentState & csDestroying) != 0; }
    // The form reader sets csReading/csLoading while it applies stored values.
    void SetComponentState(TComponentStateFlag Flag, bool On);

    // AComponent will call Notification(AComponent, opRemove) on this one when
    // it is destroyed, also when the two have different owners.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    // Called once all stored properties are applied; clears csLoading.
    virtual void Loaded();

    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);

    virtual void Notification(TComponent* AComponent, TOperation Operation);

    // The form handler an event of this component is bound to, by event name;
    // kept so a stored form can name it again.
    QString EventBinding(const QString& Event) const { return FEventBindings.value(Event); }
    void SetEventBinding(const QString& Event, const QString& Handler);

private:
    QMap<QString, QString> FEventBindings;
    TComponent* FOwner = nullptr;
    QString FName;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FFreeNotifies;
    TComponentState FComponentState = 0;
};

// ------------------------------------------------------------- string list

class TStringList : public TPersistent {
public:
    TStringList() = default;
    QString ClassName() const override { return QStringLiteral("TStringList"); }

    int Count() const { return static_cast<int>(FLines.size()); }
    // Raises EStringListError "List index out of bounds (<index>)".
    const QString& Strings(int Index) const;
    void SetStrings(int Index, const QString& Value);
    int Add(const QString& S);
    void Insert(int Index, const QString& S);
    void Delete(int Index);
    void Clear();
    int IndexOf(const QString& S) const;
    QStringList Lines() const { return FLines; }
    void SetLines(const QStringList& Lines);

    // Copies the lines of another string list; the change event fires once,
    // at the end of the copy.
    void Assign(const TPersistent* Source) override;

    void BeginUpdate();
    void EndUpdate();

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }

private:
    void Changed();
    [[noreturn]] void IndexError(int Index) const;

    QStringList FLines;
    int FUpdateCount = 0;
    TNotifyEvent FOnChange;
};

}  // namespace lp
