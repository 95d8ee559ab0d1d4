// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The version information of an executable: a block in the VS_VERSIONINFO
// layout (fixed part, string tables, translation list) that the build places
// in a named ELF section of the program. The size and read queries find that
// section in a file; the sub-block query picks one value out of a block.
// A block and a file are outside input: every length read from them is
// checked, and a corrupt one reads as "none", never past its end.
#pragma once

#include "labelpack_export.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace lp {

// The section of the ELF file that carries the block.
constexpr const char* VersionSectionName = ".lp_version";

// The fixed part, thirteen 32-bit words in this order. A version a.b.c.d is
// stored as MS = a << 16 | b, LS = c << 16 | d.
struct LABELPACK_EXPORT TVSFixedFileInfo {
    // 0xFEEF04BD in a sound block.
    uint32_t dwSignature = 0;
    // The layout version of the fixed part.
    uint32_t dwStrucVersion = 0;
    // The file version's a.b.
    uint32_t dwFileVersionMS = 0;
    // The file version's c.d.
    uint32_t dwFileVersionLS = 0;
    // The product version's a.b.
    uint32_t dwProductVersionMS = 0;
    // The product version's c.d.
    uint32_t dwProductVersionLS = 0;
    // Which bits of dwFileFlags are valid.
    uint32_t dwFileFlagsMask = 0;
    // Debug, pre-release, patched and similar flags.
    uint32_t dwFileFlags = 0;
    // The system the file was built for.
    uint32_t dwFileOS = 0;
    // Application, library, driver and so on.
    uint32_t dwFileType = 0;
    // The kind of driver or font, where dwFileType has kinds.
    uint32_t dwFileSubtype = 0;
    // The high 32 bits of the file's 64-bit date.
    uint32_t dwFileDateMS = 0;
    // The low 32 bits of the file's 64-bit date.
    uint32_t dwFileDateLS = 0;
};
// The size of the fixed part in bytes.
constexpr uint32_t SizeOfVSFixedFileInfo = 13 * 4;

// Where the labels get blocks of files from. The ELF reader is the real one;
// tests install a reader of their own to hand a label any block they like.
class LABELPACK_EXPORT IVersionInfoReader {
public:
    virtual ~IVersionInfoReader() = default;
    // Size of File's block; 0 when it has none or cannot be read. Handle is
    // whatever the read wants back.
    virtual uint32_t GetFileVersionInfoSize(const QString& File, uint32_t& Handle) const = 0;
    // The first Size bytes of File's block into Buffer, zeros past its end.
    virtual bool GetFileVersionInfo(const QString& File, uint32_t Handle, uint32_t Size, void* Buffer) const = 0;
};

// Reads the block from the VersionSectionName section of an ELF32 or ELF64
// file of either byte order. The handle is always 0: the read looks the
// section up again, in case the file changed in between.
class TElfVersionInfoReader : public IVersionInfoReader {
public:
    uint32_t GetFileVersionInfoSize(const QString& File, uint32_t& Handle) const override;
    bool GetFileVersionInfo(const QString& File, uint32_t Handle, uint32_t Size, void* Buffer) const override;
};

// Installs the reader behind GetFileVersionInfoSize and GetFileVersionInfo
// and returns the one it replaces (nullptr for the ELF reader); nullptr puts
// the ELF reader back.
LABELPACK_EXPORT const IVersionInfoReader* SetVersionInfoReader(const IVersionInfoReader* Reader);

// The size of File's block through the installed reader; 0 when none.
LABELPACK_EXPORT uint32_t GetFileVersionInfoSize(const QString& File, uint32_t& Handle);
// The first Size bytes of File's block into Buffer through the installed
// reader; false when it cannot be read.
LABELPACK_EXPORT bool GetFileVersionInfo(const QString& File, uint32_t Handle, uint32_t Size, void* Buffer);

// The value that SubBlock names in the block: "\" the fixed part,
// "\VarFileInfo\Translation" the translation list,
// "\StringFileInfo\041904E3\CompanyName" one string. Keys compare without
// regard to case; an empty key ("\StringFileInfo\\Comments") matches nothing.
// Length is in bytes for binary values and in characters, terminator
// included, for text. Fails for a missing node, a node without a value, and
// any length that leaves the node holding it or the block; on success
// [Value, Value + its bytes) lies inside the block.
LABELPACK_EXPORT bool VerQueryValue(const void* Block, uint32_t BlockSize, const QString& SubBlock, const void*& Value,
                   uint32_t& Length);

// The text SubBlock names, up to its terminator but never past its stored
// length; nullopt when the query fails. An empty text is found and empty.
LABELPACK_EXPORT std::optional<QString> VerQueryString(const void* Block, uint32_t BlockSize, const QString& SubBlock);

// The fixed part; nullopt when "\" fails or holds fewer than its 52 bytes.
// The signature is not checked.
LABELPACK_EXPORT std::optional<TVSFixedFileInfo> VerQueryFixedFileInfo(const void* Block, uint32_t BlockSize);

// The span of a file's bytes that a section occupies.
struct TFileSpan {
    // The offset of the section's first byte.
    uint64_t Offset = 0;
    // The section's size in bytes.
    uint64_t Size = 0;
};
// Reads Size bytes at Offset into Data; false when they are not all there.
using TReadAt = std::function<bool(uint64_t Offset, uint64_t Size, void* Data)>;
// The first section called Name of the ELF image of FileSize bytes that
// ReadAt reads; nullopt when the image is not a sound ELF file or has no such
// section with contents in the file. Every offset and size of the headers is
// checked against FileSize before it is read.
std::optional<TFileSpan> FindElfSection(uint64_t FileSize, const TReadAt& ReadAt, const char* Name);

}  // namespace lp
