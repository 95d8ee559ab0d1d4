// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "Registry.h"
#include "Service.h"
#include "SysServices.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>
#include <vector>

namespace lp {

namespace {

// Serves registry reads from Linux sources or from memory. OpenKey asks the installed view for a
// whole key and holds that copy; ReadString answers from it without going back to the view, so a
// later change shows only once the key is opened again. The Linux view knows two paths under
// HKEY_LOCAL_MACHINE and builds the key afresh on each read, passing the texts it gathers to the
// parsing functions further down. Names and paths are case-folded both when stored and when looked
// up, and the two sides must stay in step.
const QString ProcessorPath = QStringLiteral("Hardware\\Description\\System\\CentralProcessor\\0");
const QString OperatingSystemPath = QStringLiteral("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");

QString Folded(const QString& Name) { return Name.toCaseFolded(); }

bool SamePath(const QString& A, const QString& B) { return Folded(A) == Folded(B); }

// One backslash at either end is the path syntax, not part of a key name.
QString TrimSeparators(QString Path)
{
    // "\A\B\" becomes "A\B". A lone "\" is emptied by the first test, and the second then finds
    // nothing to remove.
    if (Path.startsWith(QLatin1Char('\\')))
        Path.remove(0, 1);
    if (Path.endsWith(QLatin1Char('\\')))
        Path.chop(1);
    return Path;
}

struct TUname {
    QString Machine;
    QString Release;
};

// Both fields stay empty when uname fails, and the key builders leave out the parts they would
// have filled.
TUname Uname()
{
    utsname U{};
    if (uname(&U) != 0)
        return {};
    return {QString::fromUtf8(U.machine), QString::fromUtf8(U.release)};
}

// The account database, not /etc/passwd itself, so directory-service users
// (LDAP, SSSD) get their names too.
QString AccountOwner()
{
    // sysconf gives -1 when the system states no size, hence the fallback of 16384 bytes.
    const long Size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> Buffer(Size > 0 ? static_cast<size_t>(Size) : 16384);
    passwd Entry{};
    passwd* Found = nullptr;
    for (;;) {
        const int Error = getpwuid_r(getuid(), &Entry, Buffer.data(), Buffer.size(), &Found);
        // The size is only a hint, so a buffer that proves too small is doubled and the call
        // repeated. From 16384 that allows six doublings, up to 1 MiB, after which ERANGE ends the
        // loop like any other result.
        if (Error == ERANGE && Buffer.size() < (1u << 20)) {
            Buffer.resize(Buffer.size() * 2);
            continue;
        }
        break;
    }
    // Null both when the lookup failed and when the user has no entry.
    if (!Found)
        return {};
    // The entry's strings lie inside Buffer, so they are copied into QStrings before it goes out
    // of scope.
    return LinuxInfo::OwnerName(QString::fromUtf8(Found->pw_gecos ? Found->pw_gecos : ""),
                                QString::fromUtf8(Found->pw_name ? Found->pw_name : ""));
}

class TLinuxRegistryView : public IRegistryView {
public:
    std::optional<TRegKey> ReadKey(HKEY Root, const QString& Path) const override
    {
        if (Root != HKEY_LOCAL_MACHINE)
            return std::nullopt;
        // Path is compared as it comes, without trimming; OpenKey has already taken off the outer
        // backslashes.
        if (SamePath(Path, ProcessorPath))
            // The key takes the first processor's fields: reading stops after
            // the first block, rather than having the kernel write one for
            // every processor of a machine that may have hundreds.
            return LinuxInfo::ProcessorKey(LinuxInfo::ReadTextFile(QStringLiteral("/proc/cpuinfo"), "\n\n"),
                                           Uname().Machine);
        if (SamePath(Path, OperatingSystemPath)) {
            // Where the os-release convention says to look, in its order.
            std::optional<QString> OsRelease = LinuxInfo::ReadTextFile(QStringLiteral("/etc/os-release"));
            // Only an unreadable first file leads to the second; one that is readable but empty is
            // still used.
            if (!OsRelease)
                OsRelease = LinuxInfo::ReadTextFile(QStringLiteral("/usr/lib/os-release"));
            return LinuxInfo::OperatingSystemKey(OsRelease, Uname().Release, AccountOwner());
        }
        return std::nullopt;
    }
};

}  // namespace

// ------------------------------------------------------------------ keys

void TRegKey::SetValue(const QString& Name, TRegData Data)
{
    FValues.insert(Folded(Name), std::move(Data));
}

// The pointer leads into the key's own map, so it must not be kept past a change to the key or its
// end.
const TRegData* TRegKey::Value(const QString& Name) const
{
    const auto It = FValues.constFind(Folded(Name));
    return It == FValues.constEnd() ? nullptr : &*It;
}

// Gives a copy, so a key already opened from this view does not follow later edits made through
// Key.
std::optional<TRegKey> TMemRegistryView::ReadKey(HKEY Root, const QString& Path) const
{
    const auto It = FKeys.constFind({Root, Folded(TrimSeparators(Path))});
    if (It == FKeys.constEnd())
        return std::nullopt;
    return *It;
}

// Folds and trims just as ReadKey does, so "\A\" and "a" reach the same entry.
TRegKey& TMemRegistryView::Key(HKEY Root, const QString& Path)
{
    return FKeys[{Root, Folded(TrimSeparators(Path))}];
}

void TMemRegistryView::RemoveKey(HKEY Root, const QString& Path)
{
    FKeys.remove({Root, Folded(TrimSeparators(Path))});
}

namespace {

// Function-local statics are built on first use, and Linux comes first because Service is
// constructed from it.
TService<const IRegistryView>& InstalledView()
{
    static const TLinuxRegistryView Linux;
    static TService<const IRegistryView> Service(Linux);
    return Service;
}

}  // namespace

const IRegistryView& RegistryView() { return InstalledView().Get(); }

const IRegistryView* SetRegistryView(const IRegistryView* View) { return InstalledView().Install(View); }

// -------------------------------------------------------------- registry

void TRegistry::SetRootKey(HKEY Value)
{
    // Setting the same root again leaves the open key open.
    if (Value == FRootKey)
        return;
    CloseKey();
    FRootKey = Value;
}

bool TRegistry::OpenKey(const QString& Key, bool /*CanCreate*/)
{
    QString Path = TrimSeparators(Key);
    // Asks Key, not Path, because Path has already lost the leading backslash that marks an
    // absolute path. With "A" open, "B" leads to "A\B" and "\B" to "B".
    const bool Relative = FCurrentKey && !Key.startsWith(QLatin1Char('\\'));
    // An empty relative path reads the open key again, which refreshes its values.
    if (Relative)
        Path = Path.isEmpty() ? FCurrentPath : FCurrentPath + QLatin1Char('\\') + Path;
    // The lookup comes before any member changes; that is what keeps the old key and path intact
    // on failure.
    std::optional<TRegKey> Found = RegistryView().ReadKey(FRootKey, Path);
    if (!Found)
        return false;
    FCurrentKey = std::move(Found);
    FCurrentPath = Path;
    return true;
}

void TRegistry::CloseKey()
{
    FCurrentKey.reset();
    FCurrentPath.clear();
}

QString TRegistry::ReadString(const QString& Name) const
{
    if (!FCurrentKey)
        return {};
    const TRegData* Data = FCurrentKey->Value(Name);
    if (!Data)
        return {};
    // An expandable string comes back as stored, with no variables replaced.
    if (Data->Type != rdString && Data->Type != rdExpandString)
        throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(Name));
    return Data->Text;
}

// ------------------------------------------------------- Linux sources

namespace LinuxInfo {

namespace {

// The first value of each of Names among the "name : value" lines of Text; a
// multi-processor file repeats the names for every processor, and the first
// processor speaks for all. Only the wanted names are looked at, in place:
// the file has dozens of lines for each processor.
template <size_t N>
std::array<QStringView, N> FirstFields(QStringView Text, const std::array<QLatin1String, N>& Names)
{
    // The values are views into Text, which must outlive them. Found is kept apart from Values so
    // that a first field with an empty value still counts and a later processor's does not replace
    // it.
    std::array<QStringView, N> Values;
    std::array<bool, N> Found{};
    size_t Missing = N;
    for (const QStringView Line : Text.split(QLatin1Char('\n'))) {
        const qsizetype Colon = Line.indexOf(QLatin1Char(':'));
        if (Colon < 0)
            continue;
        // The whole name must match: "model name : X" is not taken for "model". Only the first
        // colon divides the line, so a value may hold more.
        const QStringView Name = Line.left(Colon).trimmed();
        for (size_t I = 0; I < N; ++I)
            if (!Found[I] && Name == Names[I]) {
                Found[I] = true;
                Values[I] = Line.mid(Colon + 1).trimmed();
                --Missing;
            }
        if (Missing == 0)
            break;
    }
    return Values;
}

}  // namespace

TRegKey ProcessorKey(const std::optional<QString>& CpuInfo, const QString& Machine)
{
    TRegKey Key;
    if (!CpuInfo)
        return Key;
    // The bindings follow the order of the names in the array; change one and the other must
    // change too.
    const auto [Family, Model, Stepping, Vendor, Flags] =
        FirstFields(*CpuInfo, std::array{QLatin1String("cpu family"), QLatin1String("model"),
                                         QLatin1String("stepping"), QLatin1String("vendor_id"), QLatin1String("flags")});

    const std::pair<const char*, QStringView> IdentifierParts[] = {
        {"Family", Family}, {"Model", Model}, {"Stepping", Stepping}};
    QStringList Identifier;
    if (!Machine.isEmpty())
        Identifier << Machine;
    // A missing value takes its word with it: machine "x86_64", family 6 and stepping 7 without a
    // model give "x86_64 Family 6 Stepping 7".
    for (const auto& [Word, Value] : IdentifierParts)
        if (!Value.isEmpty())
            Identifier << QLatin1String(Word) << Value.toString();
    if (!Identifier.isEmpty())
        Key.SetString(QStringLiteral("Identifier"), Identifier.join(QLatin1Char(' ')));

    if (!Vendor.isEmpty())
        Key.SetString(QStringLiteral("VendorIdentifier"), Vendor.toString());

    // Compared word by word, since a search of the whole text would also accept a longer flag such
    // as "mmxext".
    const QList<QStringView> FlagWords = Flags.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (std::any_of(FlagWords.begin(), FlagWords.end(), [](QStringView W) { return W == QLatin1String("mmx"); }))
        Key.SetString(QStringLiteral("MMXIdentifier"), QStringLiteral("MMX"));
    return Key;
}

namespace {

// ASCII only, whereas QChar's own letter test would let in letters of other scripts.
bool IsNameChar(QChar C)
{
    const char16_t U = C.unicode();
    return (U >= u'A' && U <= u'Z') || (U >= u'a' && U <= u'z') || (U >= u'0' && U <= u'9') || U == u'_';
}

// One shell word: quoted and unquoted pieces run together until an unquoted
// blank. An unterminated quote keeps what it holds.
QString ShellWord(QStringView S)
{
    // "A B"'c'd e gives A Bcd: the blank inside the quotes is kept, the three pieces join, and the
    // bare blank ends the word.
    QString Word;
    qsizetype I = 0;
    const qsizetype N = S.size();
    while (I < N) {
        const QChar C = S[I];
        if (C == QLatin1Char(' ') || C == QLatin1Char('\t'))
            break;
        if (C == QLatin1Char('\'')) {
            for (++I; I < N && S[I] != QLatin1Char('\''); ++I)
                Word += S[I];
            ++I;
        } else if (C == QLatin1Char('"')) {
            for (++I; I < N && S[I] != QLatin1Char('"'); ++I) {
                // Inside double quotes a backslash escapes only these; before
                // anything else it stands for itself.
                if (S[I] == QLatin1Char('\\') && I + 1 < N
                    && QStringView(u"\"\\$`").contains(S[I + 1]))
                    ++I;
                Word += S[I];
            }
            ++I;
        } else if (C == QLatin1Char('\\')) {
            // A backslash at the very end has nothing to escape and is dropped.
            if (I + 1 < N)
                Word += S[I + 1];
            I += 2;
        } else {
            Word += C;
            ++I;
        }
    }
    return Word;
}

}  // namespace

QMap<QString, QString> ParseOsRelease(const QString& Text)
{
    QMap<QString, QString> Values;
    for (QStringView Line : QStringView(Text).split(QLatin1Char('\n'))) {
        Line = Line.trimmed();
        if (Line.isEmpty() || Line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype Equals = Line.indexOf(QLatin1Char('='));
        // Rejects a line without "=" as well as one with nothing before it.
        if (Equals <= 0)
            continue;
        const QStringView Name = Line.left(Equals);
        // A blank before "=" or a prefix such as "export " makes the name invalid, and the line is
        // skipped.
        if (!std::all_of(Name.begin(), Name.end(), IsNameChar))
            continue;
        // When a name is assigned twice, the later line wins, as it would in a shell.
        Values.insert(Name.toString(), ShellWord(Line.mid(Equals + 1)));
    }
    return Values;
}

TRegKey OperatingSystemKey(const std::optional<QString>& OsRelease, const QString& KernelRelease,
                           const QString& Owner)
{
    TRegKey Key;
    if (OsRelease) {
        const QMap<QString, QString> Values = ParseOsRelease(*OsRelease);
        // Tests for presence, not content: an empty PRETTY_NAME still gives an empty ProductName
        // value. The same holds for VERSION, which then keeps VERSION_ID from being tried.
        if (Values.contains(QStringLiteral("PRETTY_NAME")))
            Key.SetString(QStringLiteral("ProductName"), Values.value(QStringLiteral("PRETTY_NAME")));
        // Rolling releases have no VERSION; their VERSION_ID is the nearest.
        for (const char* Name : {"VERSION", "VERSION_ID"}) {
            if (Values.contains(QLatin1String(Name))) {
                Key.SetString(QStringLiteral("Version"), Values.value(QLatin1String(Name)));
                break;
            }
        }
    }
    if (!KernelRelease.isEmpty())
        Key.SetString(QStringLiteral("VersionNumber"), KernelRelease);
    if (!Owner.isEmpty())
        Key.SetString(QStringLiteral("RegisteredOwner"), Owner);
    return Key;
}

QString OwnerName(const QString& Gecos, const QString& Login)
{
    // "Full Name,Room 4" gives "Full Name", while ",Room 4" has a blank first part and gives the
    // login.
    const QString FullName = Gecos.section(QLatin1Char(','), 0, 0).trimmed();
    return FullName.isEmpty() ? Login : FullName;
}

}  // namespace LinuxInfo

}  // namespace lp
