// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "Classes.h"

#include <algorithm>

namespace lp {

// ---------------------------------------------------------------- exceptions

Exception::Exception(QString Message)
    : FMessage(std::move(Message)), FUtf8(FMessage.toUtf8())
{
}

void Abort()
{
    throw EAbort();
}

// ------------------------------------------------------------ conversions

QString IntToStr(int64_t Value)
{
    return QString::number(static_cast<qlonglong>(Value));
}

namespace {

bool IsBlank(QChar C)
{
    return C == QLatin1Char(' ') || C == QLatin1Char('\t');
}

// QChar::isDigit would also accept Arabic-Indic and other script digits,
// which the integer syntax does not.
int DigitValue(QChar C, bool Hex)
{
    const char16_t U = C.unicode();
    if (U >= u'0' && U <= u'9')
        return U - u'0';
    if (Hex) {
        if (U >= u'a' && U <= u'f')
            return U - u'a' + 10;
        if (U >= u'A' && U <= u'F')
            return U - u'A' + 10;
    }
    return -1;
}

[[noreturn]] void ConvertError(const QString& S)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(S));
}

}  // namespace

// Names equal but for case hash alike: each UTF-16 unit is folded as the
// comparison folds it, and surrogates, which fold only within their own
// plane, are left out.
size_t TSameTextHash::operator()(QStringView Name) const
{
    size_t Hash = static_cast<size_t>(Name.size());
    for (const QChar C : Name) {
        // Names are nearly always ASCII, whose folding is lowering.
        const char16_t U = C.unicode();
        if (U < 0x80)
            Hash = Hash * 31 + (U >= 'A' && U <= 'Z' ? U + ('a' - 'A') : U);
        else if (!C.isSurrogate())
            Hash = Hash * 31 + C.toCaseFolded().unicode();
    }
    return Hash;
}

int32_t StrToInt(const QString& S)
{
    const int N = S.size();
    int I = 0;
    while (I < N && IsBlank(S[I]))
        ++I;

    bool Negative = false;
    if (I < N && (S[I] == QLatin1Char('+') || S[I] == QLatin1Char('-'))) {
        Negative = S[I] == QLatin1Char('-');
        ++I;
    }

    bool Hex = false;
    if (I < N && S[I] == QLatin1Char('$')) {
        Hex = true;
        ++I;
    } else if (I + 1 < N && S[I] == QLatin1Char('0')
               && (S[I + 1] == QLatin1Char('x') || S[I + 1] == QLatin1Char('X'))) {
        Hex = true;
        I += 2;
    }

    if (I >= N)
        ConvertError(S);

    const int64_t Base = Hex ? 16 : 10;
    // The magnitude of INT32_MIN; anything beyond it is out of range for
    // either sign, so accumulation stops there and 64 bits can never overflow
    // however many digits follow.
    const int64_t Limit = int64_t(1) << 31;
    int64_t Value = 0;
    for (; I < N; ++I) {
        const int D = DigitValue(S[I], Hex);
        if (D < 0)
            ConvertError(S);
        Value = Value * Base + D;
        if (Value > Limit)
            ConvertError(S);
    }

    if (Negative)
        Value = -Value;
    if (Value > INT32_MAX)
        ConvertError(S);
    return static_cast<int32_t>(Value);
}

bool IsValidIdent(QStringView S)
{
    if (S.isEmpty() || !(S.front().isLetter() || S.front() == QLatin1Char('_')))
        return false;
    return std::all_of(S.begin(), S.end(), [](QChar C) { return C.isLetterOrNumber() || C == QLatin1Char('_'); });
}

int32_t MulDiv(int32_t Number, int32_t Numerator, int32_t Denominator)
{
    if (Denominator == 0)
        return -1;
    const int64_t Product = int64_t(Number) * Numerator;
    // Magnitudes in unsigned arithmetic: |INT32_MIN * INT32_MIN| is 2^62 and
    // |INT32_MIN| is 2^31, neither of which survives negation in its signed
    // type everywhere, while their rounded sum stays far below 2^64.
    const uint64_t AbsP = Product < 0 ? uint64_t(0) - uint64_t(Product) : uint64_t(Product);
    const uint64_t AbsC = Denominator < 0 ? uint64_t(0) - uint64_t(int64_t(Denominator))
                                          : uint64_t(Denominator);
    const uint64_t Q = (AbsP + AbsC / 2) / AbsC;
    const bool Negative = (Product < 0) != (Denominator < 0) && Q != 0;
    if (Negative) {
        if (Q > uint64_t(1) << 31)
            return -1;
        return static_cast<int32_t>(-static_cast<int64_t>(Q));
    }
    if (Q > uint64_t(INT32_MAX))
        return -1;
    return static_cast<int32_t>(Q);
}

// ------------------------------------------------------------- persistent

void TPersistent::Assign(const TPersistent* Source)
{
    if (Source)
        Source->AssignTo(this);
    else
        AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* Dest) const
{
    // The error is raised by the target so that the message reads
    // "<source> to <target>" whichever side found the mismatch.
    Dest->AssignError(this);
}

void TPersistent::AssignError(const TPersistent* Source) const
{
    const QString SourceName = Source ? Source->ClassName() : QStringLiteral("nil");
    throw EConvertError(
        QStringLiteral("Cannot assign a %1 to a %2").arg(SourceName, ClassName()));
}

// -------------------------------------------------------------- components

namespace {

void EraseOne(std::vector<TComponent*>& List, const TComponent* Item)
{
    const auto It = std::find(List.begin(), List.end(), Item);
    if (It != List.end())
        List.erase(It);
}

void AddUnique(std::vector<TComponent*>& List, TComponent* Item)
{
    if (std::find(List.begin(), List.end(), Item) == List.end())
        List.push_back(Item);
}

}  // namespace

TComponent::TComponent(TComponent* AOwner)
{
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    FComponentState |= csDestroying;

    // Unlink before notifying so that a partner's Notification (which
    // calls RemoveFreeNotification) finds nothing left to touch and no
    // partner can call back into this half-destroyed object later.
    std::vector<TComponent*> Notifies;
    Notifies.swap(FFreeNotifies);
    for (TComponent* Other : Notifies) {
        EraseOne(Other->FFreeNotifies, this);
        Other->Notification(this, TOperation::opRemove);
    }

    // Last created first: a later component may refer to an earlier one,
    // never the other way round. Each delete removes itself from the list.
    while (!FComponents.empty())
        delete FComponents.back();

    if (FOwner)
        FOwner->RemoveComponent(this);
}

void TComponent::SetName(const QString& Value)
{
    if (Value == FName)
        return;
    // Checked here, where the name is given, so the writer never stores a
    // form the reader refuses.
    if (!Value.isEmpty() && !IsValidIdent(Value))
        throw EComponentError(QStringLiteral("Component name '%1' is not an identifier").arg(Value));
    // A component being read takes the name its form text gives: the reader
    // refuses a name taken inside the form itself, with the line, and a
    // form read twice under one owner is two forms of one name.
    if (FOwner && !IsReading()) {
        const TComponent* Other = FOwner->FindComponent(Value);
        if (Other && Other != this)
            throw EComponentError(
                QStringLiteral("Component name '%1' is taken by another component of its owner").arg(Value));
    }
    if (FOwner)
        FOwner->ForgetName(this);
    FName = Value;
    if (FOwner)
        FOwner->RememberName(this);
}

void TComponent::RememberName(TComponent* AComponent)
{
    if (AComponent->FName.isEmpty())
        return;
    if (!FNames.emplace(AComponent->FName, AComponent).second)
        ++FNameClashes;
}

void TComponent::ForgetName(TComponent* AComponent)
{
    if (AComponent->FName.isEmpty())
        return;
    const auto It = FNames.find(AComponent->FName);
    if (It == FNames.end())
        return;
    if (It->second != AComponent) {
        --FNameClashes;
        return;
    }
    FNames.erase(It);
    if (FNameClashes == 0)
        return;
    // Only where names clash: the next component of the name, in creation
    // order, takes the place.
    for (TComponent* C : FComponents)
        if (C != AComponent && SameText(C->FName, AComponent->FName)) {
            FNames.emplace(C->FName, C);
            --FNameClashes;
            return;
        }
}

TComponent* TComponent::Components(int Index) const
{
    if (Index < 0 || Index >= ComponentCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
    return FComponents[static_cast<size_t>(Index)];
}

TComponent* TComponent::FindComponent(const QString& AName) const
{
    if (AName.isEmpty())
        return nullptr;
    const auto It = FNames.find(AName);
    return It == FNames.end() ? nullptr : It->second;
}

void TComponent::SetComponentState(TComponentStateFlag Flag, bool On)
{
    if (On)
        FComponentState |= Flag;
    else
        FComponentState &= ~static_cast<TComponentState>(Flag);
}

void TComponent::FreeNotification(TComponent* AComponent)
{
    if (!AComponent || AComponent == this)
        return;
    AddUnique(FFreeNotifies, AComponent);
    AddUnique(AComponent->FFreeNotifies, this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent)
{
    if (!AComponent)
        return;
    EraseOne(FFreeNotifies, AComponent);
    EraseOne(AComponent->FFreeNotifies, this);
}

void TComponent::Loaded()
{
    FComponentState &= ~static_cast<TComponentState>(csLoading);
}

void TComponent::InsertComponent(TComponent* AComponent)
{
    if (!AComponent)
        return;
    if (AComponent->FOwner)
        AComponent->FOwner->RemoveComponent(AComponent);
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
    RememberName(AComponent);
    Notification(AComponent, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent)
{
    if (!AComponent)
        return;
    // From the end: an owner frees its components last first, and each
    // is then found at once.
    const auto It = std::find(FComponents.rbegin(), FComponents.rend(), AComponent);
    if (It == FComponents.rend())
        return;
    FComponents.erase(std::next(It).base());
    ForgetName(AComponent);
    AComponent->FOwner = nullptr;
    Notification(AComponent, TOperation::opRemove);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation)
{
    // Every opRemove the layer sends comes from AComponent's own destructor
    // (its TComponent part, and so its lists, still exist) or from removing
    // a live component from its owner, so touching both lists is safe here.
    // Most components have no links, and then there is nothing to unlink.
    if (Operation == TOperation::opRemove && AComponent && !FFreeNotifies.empty())
        RemoveFreeNotification(AComponent);
}

void TComponent::ReadChild(TComponent& Child)
{
    if (Child.NeedsParent())
        throw EInvalidOperation(QStringLiteral("a %1 cannot hold a %2").arg(ClassName(), Child.ClassName()));
}

std::vector<TComponent*> TComponent::StoredChildren(const TStoredTree& Tree) const
{
    return Tree.ChildrenOf(*this);
}

TStoredTree::TStoredTree(const TComponent& Root) : FRoot(Root)
{
    for (int I = 0; I < Root.ComponentCount(); ++I) {
        TComponent* C = Root.Components(I);
        const TComponent* Parent = C->ParentComponent();
        FChildren[Parent ? Parent : &Root].push_back(C);
    }
}

const std::vector<TComponent*>& TStoredTree::ChildrenOf(const TComponent& Parent) const
{
    static const std::vector<TComponent*> None;
    const auto It = FChildren.find(&Parent);
    return It == FChildren.end() ? None : It->second;
}

// ------------------------------------------------------------- string list

const QString& TStringList::Strings(int Index) const
{
    if (Index < 0 || Index >= Count())
        IndexError(Index);
    return FLines.at(Index);
}

void TStringList::SetStrings(int Index, const QString& Value)
{
    if (Index < 0 || Index >= Count())
        IndexError(Index);
    FLines[Index] = Value;
    Changed();
}

int TStringList::Add(const QString& S)
{
    const int Index = Count();
    FLines.append(S);
    Changed();
    return Index;
}

void TStringList::Insert(int Index, const QString& S)
{
    if (Index < 0 || Index > Count())
        IndexError(Index);
    FLines.insert(Index, S);
    Changed();
}

void TStringList::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        IndexError(Index);
    FLines.removeAt(Index);
    Changed();
}

void TStringList::Clear()
{
    if (FLines.isEmpty())
        return;
    FLines.clear();
    Changed();
}

int TStringList::IndexOf(const QString& S) const
{
    // String lists compare case-insensitively unless told otherwise, and this
    // one has no switch for it.
    for (int I = 0; I < Count(); ++I)
        if (SameText(FLines.at(I), S))
            return I;
    return -1;
}

void TStringList::SetLines(const QStringList& Lines)
{
    FLines = Lines;
    Changed();
}

void TStringList::Assign(const TPersistent* Source)
{
    if (const auto* Other = dynamic_cast<const TStringList*>(Source)) {
        BeginUpdate();
        SetLines(Other->FLines);
        EndUpdate();
        return;
    }
    TPersistent::Assign(Source);
}

void TStringList::BeginUpdate()
{
    ++FUpdateCount;
}

void TStringList::EndUpdate()
{
    // An unmatched EndUpdate must not drive the count negative, which would
    // silence every later change event.
    if (FUpdateCount <= 0)
        return;
    if (--FUpdateCount == 0)
        Changed();
}

void TStringList::Changed()
{
    if (FUpdateCount != 0 || !FOnChange)
        return;
    // A handler may replace or clear OnChange while it runs; calling a copy
    // keeps the running function object alive.
    const TNotifyEvent Handler = FOnChange;
    Handler(this);
}

void TStringList::IndexError(int Index) const
{
    throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

void TComponent::SetEventBinding(const QString& Event, const QString& Handler)
{
    if (Handler.isEmpty())
        FEventBindings.remove(Event);
    else
        FEventBindings.insert(Event, Handler);
}

}  // namespace lp
