#include "TypInfo.h"

#include <algorithm>
#include <unordered_map>

namespace lp {

std::optional<int> TEnumInfo::Ordinal(QStringView Ident) const
{
    for (size_t I = 0; I < Names.size(); ++I)
        if (SameText(Ident, QLatin1String(Names[I])))
            return static_cast<int>(I);
    return std::nullopt;
}

// Keyed by views of the names in the tables, which outlive the index.
struct TClassInfo::TNameIndex::TNames {
    std::unordered_map<QStringView, const TPropInfo*, TSameTextHash, TSameTextEqual> Props;
};

const TPropInfo* TClassInfo::TNameIndex::Find(const TClassInfo& Info, QStringView PropName) const
{
    // Reading a form looks up every stored property here: a hash lookup
    // instead of comparing with each name of the class chain.
    if (!FNames) {
        auto Names = std::make_shared<TNames>();
        for (const TClassInfo* C = &Info; C; C = C->Parent)
            for (const TPropInfo& P : C->Props)
                Names->Props.emplace(P.Name, &P);  // the nearest class's stays
        FNames = std::move(Names);
    }
    const auto It = FNames->Props.find(PropName);
    return It == FNames->Props.end() ? nullptr : It->second;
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
// form looks up the class of every component at each of its properties. The
// keys view the names of the registered tables, which live as long.
std::unordered_map<QStringView, const TClassInfo*, TSameTextHash, TSameTextEqual>& Registry()
{
    static std::unordered_map<QStringView, const TClassInfo*, TSameTextHash, TSameTextEqual> Classes;
    return Classes;
}
}  // namespace

void RegisterClass(const TClassInfo& Info)
{
    // The key views the name in the table: a table registered again under
    // its name replaces the earlier one, key and all.
    Registry().erase(Info.Name);
    Registry().emplace(Info.Name, &Info);
}

const TClassInfo* FindClassInfo(QStringView Name)
{
    const auto It = Registry().find(Name);
    return It == Registry().end() ? nullptr : It->second;
}

const TClassInfo* ClassInfoOf(const TObject& Object) { return FindClassInfo(Object.ClassName()); }

}  // namespace lp
