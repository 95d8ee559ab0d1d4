// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "TypInfo.h"

#include <QHash>

#include <algorithm>

namespace lp {

std::optional<int> TEnumInfo::Ordinal(QStringView Ident) const
{
    for (size_t I = 0; I < Names.size(); ++I)
        if (SameText(Ident, QLatin1String(Names[I])))
            return static_cast<int>(I);
    return std::nullopt;
}

namespace {

// A name as a key that matches in any letter case. The keys view the names in
// the tables, which outlive the maps.
struct TFoldedName {
    QStringView Name;
};
bool operator==(TFoldedName A, TFoldedName B) { return SameText(A.Name, B.Name); }
size_t qHash(TFoldedName Key, size_t Seed) { return TSameTextHash()(Key.Name) ^ Seed; }

}  // namespace

// QHash, which keeps its entries together: a form's start looks up each of
// its properties here, and a table of a node per name cost a cache miss at
// every step of a lookup.
struct TClassInfo::TNameIndex::TNames {
    QHash<TFoldedName, const TPropInfo*> Props;
};

const TPropInfo* TClassInfo::TNameIndex::Find(const TClassInfo& Info, QStringView PropName) const
{
    // Reading a form looks up every stored property here: a hash lookup
    // instead of comparing with each name of the class chain.
    if (!FNames) {
        auto Names = std::make_shared<TNames>();
        for (const TClassInfo* C = &Info; C; C = C->Parent)
            for (const TPropInfo& P : C->Props)
                if (!Names->Props.contains(TFoldedName{P.Name}))  // the nearest class's stays
                    Names->Props.insert(TFoldedName{P.Name}, &P);
        FNames = std::move(Names);
    }
    return FNames->Props.value(TFoldedName{PropName}, nullptr);
}

const TPropInfo* TClassInfo::Find(QStringView PropName) const { return Index.Find(*this, PropName); }

std::vector<const TPropInfo*> TClassInfo::All() const
{
    std::vector<const TClassInfo*> Chain;
    for (const TClassInfo* C = this; C; C = C->Parent)
        Chain.insert(Chain.begin(), C);
    std::vector<const TPropInfo*> Result;
    for (const TClassInfo* C : Chain)
        for (const TPropInfo& P : C->Props) {
            // A class that publishes an inherited property again moves it to
            // its own place in the order.
            Result.erase(std::remove_if(Result.begin(), Result.end(),
                                        [&](const TPropInfo* Q) {
                                            return SameText(Q->Name, P.Name);
                                        }),
                         Result.end());
            Result.push_back(&P);
        }
    return Result;
}

namespace {
// Keyed case-insensitively without lowering a copy of the name: reading a
// form looks up the class of every component. The keys view the names of the
// registered tables, which live as long.
QHash<TFoldedName, const TClassInfo*>& Registry()
{
    static QHash<TFoldedName, const TClassInfo*> Classes;
    return Classes;
}
}  // namespace

void RegisterClass(const TClassInfo& Info)
{
    // The key views the name in the table: a table registered again under
    // its name replaces the earlier one, key and all.
    Registry().remove(TFoldedName{Info.Name});
    Registry().insert(TFoldedName{Info.Name}, &Info);
}

const TClassInfo* FindClassInfo(QStringView Name) { return Registry().value(TFoldedName{Name}, nullptr); }

const TClassInfo* ClassInfoOf(const TObject& Object) { return FindClassInfo(Object.ClassName()); }

}  // namespace lp
