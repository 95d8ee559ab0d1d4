// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// A read-only registry: the registry object the system-information label
// reads through, over a view that answers keys and values. On Linux the view
// answers the few keys the label reads from /proc, os-release and the account
// database; tests install an in-memory view instead.
#pragma once

#include "labelpack_export.h"

#include "Classes.h"

#include <QMap>
#include <QString>

#include <cstdint>
#include <optional>

namespace lp {

// A registry value of the wrong type.
LP_EXCEPTION(ERegistryException, Exception)

// A root key of the registry.
using HKEY = uint32_t;
// The classes root.
constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000;
// The current user's settings.
constexpr HKEY HKEY_CURRENT_USER = 0x80000001;
// The machine's settings.
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002;

// A registry value's data type.
enum TRegDataType : uint8_t { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

// One value of a key: its type and, for text types, its text.
struct LABELPACK_EXPORT TRegData {
    // The value's data type.
    TRegDataType Type = rdString;
    // The value of the two text types; values of other types carry no text.
    QString Text;
};

// The values of one key. Value names compare case-insensitively.
class LABELPACK_EXPORT TRegKey {
public:
    // Sets the value Name, replacing one of that name in any letter case.
    void SetValue(const QString& Name, TRegData Data);
    // Sets Name to a string value.
    void SetString(const QString& Name, const QString& Text) { SetValue(Name, TRegData{rdString, Text}); }
    // None when the key has no value of that name.
    const TRegData* Value(const QString& Name) const;
    // The number of values.
    int ValueCount() const { return static_cast<int>(FValues.size()); }

private:
    QMap<QString, TRegData> FValues;  // by case-folded name
};

// Paths are relative to the root, backslash-separated, without a leading or
// trailing backslash, and compare case-insensitively.
class LABELPACK_EXPORT IRegistryView {
public:
    virtual ~IRegistryView() = default;
    // The key's values as they are now, or none when there is no such key.
    virtual std::optional<TRegKey> ReadKey(HKEY Root, const QString& Path) const = 0;
};

// A registry held in memory, for tests and for anything that wants to show a
// prepared set of values.
class TMemRegistryView : public IRegistryView {
public:
    std::optional<TRegKey> ReadKey(HKEY Root, const QString& Path) const override;
    // The key at Path, made (empty) when missing.
    TRegKey& Key(HKEY Root, const QString& Path);
    // Removes the key at Path with its values; nothing when missing.
    void RemoveKey(HKEY Root, const QString& Path);

private:
    QMap<QPair<HKEY, QString>, TRegKey> FKeys;  // by root and case-folded path
};

// What TRegistry reads: the Linux view unless a test installed another.
LABELPACK_EXPORT const IRegistryView& RegistryView();
// Installs View (not owned; nullptr: the Linux view again) and gives back the
// one installed before, so a test can put it back.
LABELPACK_EXPORT const IRegistryView* SetRegistryView(const IRegistryView* View);

// Reads keys and string values through RegistryView(), one open key at a time.
class LABELPACK_EXPORT TRegistry : public TObject {
    // The class name, for when there is no object to ask ClassName().
    LP_CLASS_NAME(TRegistry)
public:
    // Root HKEY_CURRENT_USER, no key open.
    TRegistry() = default;

    // The root the paths are relative to; HKEY_CURRENT_USER by default.
    HKEY RootKey() const { return FRootKey; }
    // Closes the open key: its path meant something under the old root only.
    void SetRootKey(HKEY Value);
    // The open key's path; empty when none is open.
    const QString& CurrentPath() const { return FCurrentPath; }

    // Opens Key, relative to the open key unless it starts with a backslash.
    // The registry is read-only: a missing key is never made, whatever
    // CanCreate says, and the call gives false leaving the open key as it was.
    bool OpenKey(const QString& Key, bool CanCreate = false);
    // Forgets the open key; CurrentPath becomes empty.
    void CloseKey();

    // The text of a string or expandable-string value as read when its key
    // was opened; "" when the value is missing or no key is open. A value of
    // any other type raises ERegistryException "Invalid data type for '<Name>'".
    QString ReadString(const QString& Name) const;

private:
    HKEY FRootKey = HKEY_CURRENT_USER;
    QString FCurrentPath;
    std::optional<TRegKey> FCurrentKey;
};

// The Linux view's sources, as pure functions of the texts read.
namespace LinuxInfo {

// "Hardware\Description\System\CentralProcessor\0" from /proc/cpuinfo (none:
// unreadable, so no values): "Identifier" as "<Machine> Family F Model M
// Stepping S" with the parts cpuinfo lacks left out, "VendorIdentifier",
// and "MMXIdentifier" = "MMX" only when the flags list mmx.
TRegKey ProcessorKey(const std::optional<QString>& CpuInfo, const QString& Machine);

// The NAME=value assignments of an os-release file, shell quoting undone:
// double quotes with backslash escapes, single quotes taken literally,
// backslash escapes outside quotes. Comments and malformed lines are skipped.
QMap<QString, QString> ParseOsRelease(const QString& Text);

// "SOFTWARE\Microsoft\Windows NT\CurrentVersion": "ProductName" and "Version"
// from os-release (absent when it could not be read), "VersionNumber" the
// kernel release, "RegisteredOwner" the given owner.
TRegKey OperatingSystemKey(const std::optional<QString>& OsRelease, const QString& KernelRelease,
                           const QString& Owner);

// The full name of a GECOS field (its first comma-separated part), or the
// login name when that part is blank.
QString OwnerName(const QString& Gecos, const QString& Login);

}  // namespace LinuxInfo

}  // namespace lp
