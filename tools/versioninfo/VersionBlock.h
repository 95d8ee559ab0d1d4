// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Version-information blocks in the VS_VERSIONINFO layout: the readable
// source they are written from and the writer itself. The build tool writes
// the program's block with it; tests build blocks of their own with it.
// Plain C++ without Qt, so the tool builds before anything else.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace lp {

// The fixed part as stored, minus the two words the writer always puts
// first (the signature and the structure version).
struct TFixedVersion {
    uint32_t FileVersionMS = 0;
    uint32_t FileVersionLS = 0;
    uint32_t ProductVersionMS = 0;
    uint32_t ProductVersionLS = 0;
    uint32_t FileFlagsMask = 0x3F;
    uint32_t FileFlags = 0;
    uint32_t FileOS = 0x4;
    uint32_t FileType = 0x2;
    uint32_t FileSubtype = 0;
    uint32_t FileDateMS = 0;
    uint32_t FileDateLS = 0;
};

constexpr uint32_t FixedFileInfoSignature = 0xFEEF04BD;
constexpr uint32_t FixedFileInfoStrucVersion = 0x00010000;

struct TVersionString {
    std::u16string Key;
    std::u16string Value;
};

struct TStringTable {
    // Language and code page as eight hexadecimal digits, "041904E3".
    std::u16string Key;
    std::vector<TVersionString> Strings;
};

struct TVersionBlockSource {
    TFixedVersion Fixed;
    // None: the block has no StringFileInfo node.
    std::vector<TStringTable> StringTables;
    // Language in the low 16 bits, code page in the high 16 bits. None: the
    // block has no VarFileInfo node at all.
    std::vector<uint32_t> Translations;
};

// a.b.c.d as the fixed part stores it: {a << 16 | b, c << 16 | d}.
std::pair<uint32_t, uint32_t> VersionWords(uint16_t A, uint16_t B, uint16_t C, uint16_t D);

// The block, from its root node to the end of its last child. Raises
// std::length_error when a node would outgrow its 16-bit length.
std::vector<uint8_t> WriteVersionBlock(const TVersionBlockSource& Source);

class EVersionSourceError : public std::runtime_error {
public:
    EVersionSourceError(int Line, const std::string& Message);
    int Line() const { return FLine; }

private:
    int FLine;
};

// Reads the source format: "[Fixed]", "[StringFileInfo 041904E3]" and
// "[VarFileInfo]" sections of "Key = value" lines, text in UTF-8, blank lines
// and lines starting with '#' ignored. Strings keep the order they are given
// in. Any fault raises EVersionSourceError naming its line.
TVersionBlockSource ParseVersionSource(const std::string& Text);

// A C++ source that places Block in the ELF section Section of whatever
// links it, as the array Symbol.
std::string VersionBlockCppSource(const std::vector<uint8_t>& Block, const std::string& Section,
                                  const std::string& Symbol);

}  // namespace lp
