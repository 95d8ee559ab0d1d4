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

namespace {

// Case-insensitive keys without folding a copy of the name at each lookup.
// Equal names (as compared below) hash alike: each UTF-16 unit is folded as
// the comparison folds it, and surrogates, which fold only within their own
// plane, are left out.
struct TFoldedHash {
    size_t operator()(QStringView Name) const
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
};

struct TFoldedEqual {
    bool operator()(QStringView A, QStringView B) const { return SameText(A, B); }
};

}  // namespace

// Keyed by views of the names in the tables, which outlive the index.
struct TClassInfo::TNameIndex::TNames {
    std::unordered_map<QStringView, const TPropInfo*, TFoldedHash, TFoldedEqual> Props;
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
std::unordered_map<QStringView, const TClassInfo*, TFoldedHash, TFoldedEqual>& Registry()
{
    static std::unordered_map<QStringView, const TClassInfo*, TFoldedHash, TFoldedEqual> Classes;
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
