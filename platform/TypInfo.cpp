#include "TypInfo.h"

#include <algorithm>

namespace lp {

std::optional<int> TEnumInfo::Ordinal(const QString& Ident) const
{
    for (size_t I = 0; I < Names.size(); ++I)
        if (Ident.compare(QLatin1String(Names[I]), Qt::CaseInsensitive) == 0)
            return static_cast<int>(I);
    return std::nullopt;
}

const TPropInfo* TClassInfo::Find(const QString& PropName) const
{
    // A name of another length never matches, whatever its case: the cheap
    // test first, as reading a form looks up every stored property here.
    for (const TClassInfo* C = this; C; C = C->Parent)
        for (const TPropInfo& P : C->Props)
            if (P.Name.size() == PropName.size() && P.Name.compare(PropName, Qt::CaseInsensitive) == 0)
                return &P;
    return nullptr;
}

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
                                            return Q->Name.compare(P.Name, Qt::CaseInsensitive) == 0;
                                        }),
                         Result.end());
            Result.push_back(&P);
        }
    return Result;
}

namespace {
std::map<QString, const TClassInfo*>& Registry()
{
    static std::map<QString, const TClassInfo*> Classes;
    return Classes;
}
}  // namespace

void RegisterClass(const TClassInfo& Info) { Registry()[Info.Name.toLower()] = &Info; }

const TClassInfo* FindClassInfo(const QString& Name)
{
    const auto It = Registry().find(Name.toLower());
    return It == Registry().end() ? nullptr : It->second;
}

const TClassInfo* ClassInfoOf(const TObject& Object) { return FindClassInfo(Object.ClassName()); }

}  // namespace lp
