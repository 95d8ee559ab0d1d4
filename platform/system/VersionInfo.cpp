// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "VersionInfo.h"

#include "Classes.h"
#include "Service.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <limits>

namespace lp {

// ------------------------------------------------------------- ELF sections

namespace {

// Offsets of the few header fields the search needs, per ELF class.
struct TElfLayout {
    uint32_t HeaderSize;
    uint32_t ShOff;
    uint32_t AddrWidth;  // of offsets and sizes
    uint32_t ShEntSize;
    uint32_t ShNum;
    uint32_t ShStrNdx;
    uint32_t SectionHeaderSize;
    uint32_t SecName;
    uint32_t SecType;
    uint32_t SecOffset;
    uint32_t SecSize;
    uint32_t SecLink;
};
constexpr TElfLayout Elf32{52, 32, 4, 46, 48, 50, 40, 0, 4, 16, 20, 24};
constexpr TElfLayout Elf64{64, 40, 8, 58, 60, 62, 64, 0, 4, 24, 32, 40};

constexpr uint32_t SHT_NULL = 0;
constexpr uint32_t SHT_NOBITS = 8;
// A header's section count of 0 and string-table index of SHN_XINDEX move
// the real values into section 0, for files with very many sections.
constexpr uint64_t SHN_XINDEX = 0xFFFF;

uint64_t Decode(const uint8_t* P, uint32_t Width, bool BigEndian)
{
    uint64_t Value = 0;
    for (uint32_t I = 0; I < Width; ++I)
        Value |= uint64_t(P[BigEndian ? Width - 1 - I : I]) << (8 * I);
    return Value;
}

struct TSectionHeader {
    uint64_t Name = 0;
    uint64_t Type = 0;
    uint64_t Offset = 0;
    uint64_t Size = 0;
    uint64_t Link = 0;
};

}  // namespace

std::optional<TFileSpan> FindElfSection(uint64_t FileSize, const TReadAt& ReadAt, const char* Name)
{
    const auto InFile = [FileSize](uint64_t Offset, uint64_t Size) {
        return Offset <= FileSize && Size <= FileSize - Offset;
    };
    const auto Read = [&](uint64_t Offset, uint64_t Size, void* Data) {
        return InFile(Offset, Size) && ReadAt(Offset, Size, Data);
    };

    uint8_t Header[64] = {};
    if (!Read(0, 16, Header) || std::memcmp(Header, "\x7F" "ELF", 4) != 0)
        return std::nullopt;
    const uint8_t Class = Header[4];
    const uint8_t Encoding = Header[5];
    if ((Class != 1 && Class != 2) || (Encoding != 1 && Encoding != 2))
        return std::nullopt;
    const TElfLayout& L = Class == 2 ? Elf64 : Elf32;
    const bool Big = Encoding == 2;
    if (!Read(0, L.HeaderSize, Header))
        return std::nullopt;
    const uint64_t ShOff = Decode(Header + L.ShOff, L.AddrWidth, Big);
    const uint64_t ShEntSize = Decode(Header + L.ShEntSize, 2, Big);
    if (ShOff == 0 || ShEntSize < L.SectionHeaderSize || !InFile(ShOff, ShEntSize))
        return std::nullopt;

    const auto Section = [&](uint64_t Index, TSectionHeader& S) {
        uint8_t Raw[64];
        // Callers keep Index below a count checked against the file size, so
        // the product cannot overflow.
        if (!Read(ShOff + Index * ShEntSize, L.SectionHeaderSize, Raw))
            return false;
        S.Name = Decode(Raw + L.SecName, 4, Big);
        S.Type = Decode(Raw + L.SecType, 4, Big);
        S.Offset = Decode(Raw + L.SecOffset, L.AddrWidth, Big);
        S.Size = Decode(Raw + L.SecSize, L.AddrWidth, Big);
        S.Link = Decode(Raw + L.SecLink, 4, Big);
        return true;
    };

    TSectionHeader First;
    if (!Section(0, First))
        return std::nullopt;
    uint64_t Count = Decode(Header + L.ShNum, 2, Big);
    uint64_t StrIndex = Decode(Header + L.ShStrNdx, 2, Big);
    if (Count == 0)
        Count = First.Size;
    if (StrIndex == SHN_XINDEX)
        StrIndex = First.Link;
    if (Count == 0 || Count > (FileSize - ShOff) / ShEntSize || StrIndex >= Count)
        return std::nullopt;

    TSectionHeader Strings;
    if (!Section(StrIndex, Strings) || Strings.Type == SHT_NOBITS || !InFile(Strings.Offset, Strings.Size))
        return std::nullopt;

    const size_t NameSize = std::strlen(Name) + 1;
    std::string Candidate(NameSize, '\0');
    for (uint64_t I = 0; I < Count; ++I) {
        TSectionHeader S;
        if (!Section(I, S))
            return std::nullopt;
        if (S.Name > Strings.Size || NameSize > Strings.Size - S.Name)
            continue;
        if (!Read(Strings.Offset + S.Name, NameSize, Candidate.data()) ||
            std::memcmp(Candidate.data(), Name, NameSize) != 0)
            continue;
        if (S.Type == SHT_NULL || S.Type == SHT_NOBITS || !InFile(S.Offset, S.Size))
            return std::nullopt;
        return TFileSpan{S.Offset, S.Size};
    }
    return std::nullopt;
}

namespace {

// Reads a file through a window of it. The search reads each section header
// and each section's name, a few bytes at a time, and these lie together near
// the end of the file: a seek and a read for each of them cost more in system
// calls than the whole search. Larger pieces are read as they are asked for.
class TWindowedRead {
public:
    explicit TWindowedRead(QFile& File) : FFile(File) {}

    bool operator()(uint64_t Offset, uint64_t Size, void* Data)
    {
        if (Size > Window / 2)
            return FFile.seek(qint64(Offset)) && FFile.read(static_cast<char*>(Data), qint64(Size)) == qint64(Size);
        if (Offset < FStart || Offset - FStart + Size > FHeld) {
            // Aligned, so that names just before the headers share a window.
            FStart = Offset - Offset % (Window / 2);
            const qint64 Got = FFile.seek(qint64(FStart)) ? FFile.read(FWindow.data(), Window) : -1;
            FHeld = uint64_t(std::max<qint64>(Got, 0));
            if (Offset - FStart + Size > FHeld)
                return false;
        }
        std::memcpy(Data, FWindow.constData() + (Offset - FStart), Size);
        return true;
    }

private:
    // The section headers and their names take a few kilobytes.
    static constexpr qint64 Window = 16 * 1024;
    QFile& FFile;
    uint64_t FStart = 0;
    uint64_t FHeld = 0;
    QByteArray FWindow{Window, Qt::Uninitialized};
};

// Only regular files: opening a FIFO or a device could block or never end.
std::optional<TFileSpan> FindVersionSection(const QString& Path, QFile& File)
{
    if (!QFileInfo(Path).isFile())
        return std::nullopt;
    File.setFileName(Path);
    if (!File.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    const auto Span = FindElfSection(uint64_t(File.size()), TWindowedRead(File), VersionSectionName);
    if (!Span || Span->Size == 0 || Span->Size > std::numeric_limits<uint32_t>::max())
        return std::nullopt;
    return Span;
}

}  // namespace

uint32_t TElfVersionInfoReader::GetFileVersionInfoSize(const QString& File, uint32_t& Handle) const
{
    Handle = 0;
    QFile F;
    const auto Span = FindVersionSection(File, F);
    return Span ? uint32_t(Span->Size) : 0;
}

bool TElfVersionInfoReader::GetFileVersionInfo(const QString& File, uint32_t /*Handle*/, uint32_t Size,
                                               void* Buffer) const
{
    if (!Buffer || Size == 0)
        return false;
    QFile F;
    const auto Span = FindVersionSection(File, F);
    if (!Span)
        return false;
    const uint64_t Copied = std::min<uint64_t>(Size, Span->Size);
    auto* Out = static_cast<char*>(Buffer);
    if (!F.seek(qint64(Span->Offset)) || F.read(Out, qint64(Copied)) != qint64(Copied))
        return false;
    std::memset(Out + Copied, 0, Size - Copied);
    return true;
}

namespace {

TService<const IVersionInfoReader>& Reader()
{
    static const TElfVersionInfoReader Elf;
    static TService<const IVersionInfoReader> Service(Elf);
    return Service;
}

}  // namespace

const IVersionInfoReader* SetVersionInfoReader(const IVersionInfoReader* Value) { return Reader().Install(Value); }

uint32_t GetFileVersionInfoSize(const QString& File, uint32_t& Handle)
{
    return Reader().Get().GetFileVersionInfoSize(File, Handle);
}

bool GetFileVersionInfo(const QString& File, uint32_t Handle, uint32_t Size, void* Buffer)
{
    return Reader().Get().GetFileVersionInfo(File, Handle, Size, Buffer);
}

// ------------------------------------------------------------- block walk

namespace {

// One node of the block, its lengths already checked: [Begin, End) lies in
// its parent, the key's terminator and the value lie in [Begin, End). A node
// of a block cut short ends where the bytes do (Cut).
struct TNode {
    size_t Begin = 0;
    size_t End = 0;
    bool Cut = false;
    size_t KeyChars = 0;
    size_t ValueBegin = 0;
    size_t ValueBytes = 0;
    uint16_t ValueLength = 0;
    size_t ChildrenBegin = 0;
};

constexpr size_t NodeHeaderSize = 6;

uint16_t Read16(const uint8_t* B, size_t At) { return uint16_t(B[At] | B[At + 1] << 8); }

// Padding is counted from the block's start, not the node's.
size_t Align4(size_t At) { return (At + 3) & ~size_t(3); }

// What reading a node's header and content found.
enum class TNodeRead {
    Sound,
    // The stored length holds, the content does not: the node reads as
    // empty and its siblings are found by stepping over it.
    Damaged,
    // No length to step by: nothing from here to the parent's end counts.
    Broken,
};

// A node starting at At inside a parent ending at Limit. LimitIsCut says the
// parent ends where the block's bytes do rather than where its own length
// says, so a node reaching past Limit is cut there instead of broken.
// Limit is where the bytes at hand end; Claimed, from Limit on, how far a
// node may claim to reach: the same for a whole parent, and for one the
// block's end cut short, as far as that parent's own stored length reaches.
// A node is so read alike in a cut block and in the whole one, for every byte
// both hold.
TNodeRead ReadNode(const uint8_t* B, size_t At, size_t Limit, size_t Claimed, TNode& N)
{
    if (At > Limit || Limit - At < NodeHeaderSize)
        return TNodeRead::Broken;
    const uint16_t Length = Read16(B, At);
    const uint16_t ValueLength = Read16(B, At + 2);
    const uint16_t Type = Read16(B, At + 4);
    if (Length < NodeHeaderSize || Length > Claimed - At)
        return TNodeRead::Broken;
    N.Begin = At;
    N.Cut = Length > Limit - At;
    N.End = N.Cut ? Limit : At + Length;
    if (Type > 1)
        return TNodeRead::Damaged;
    size_t P = At + NodeHeaderSize;
    for (;;) {
        if (N.End - P < 2)
            return TNodeRead::Damaged;
        if (Read16(B, P) == 0)
            break;
        P += 2;
    }
    N.KeyChars = (P - At - NodeHeaderSize) / 2;
    N.ValueBegin = Align4(P + 2);
    N.ValueLength = ValueLength;
    N.ValueBytes = Type == 1 ? size_t(ValueLength) * 2 : ValueLength;
    if (N.ValueBytes > 0 && (N.ValueBegin > N.End || N.ValueBytes > N.End - N.ValueBegin))
        return TNodeRead::Damaged;
    N.ChildrenBegin = Align4(N.ValueBegin + N.ValueBytes);
    return TNodeRead::Sound;
}

bool KeyIs(const uint8_t* B, const TNode& N, QStringView Key)
{
    if (Key.isEmpty() || size_t(Key.size()) != N.KeyChars)
        return false;
    QString Stored(qsizetype(N.KeyChars), Qt::Uninitialized);
    for (size_t I = 0; I < N.KeyChars; ++I)
        Stored[qsizetype(I)] = QChar(Read16(B, N.Begin + NodeHeaderSize + 2 * I));
    return SameText(Stored, Key);
}

// How far Parent's children may claim to reach: its end, or where the block
// was cut short, as far as its own stored length reaches.
size_t ClaimedEnd(const uint8_t* B, const TNode& Parent)
{
    return Parent.Cut ? std::max(Parent.End, Parent.Begin + Read16(B, Parent.Begin)) : Parent.End;
}

// The first position from From on, at a 32-bit boundary and before the
// parent's end, where a sound node starts; none when there is none.
std::optional<size_t> NextSoundNode(const uint8_t* B, const TNode& Parent, size_t From, TNode& Child)
{
    // Bytes inside an entry can pass for a header (a key's terminator read
    // as the type word): a node taken up here must also have a key, of text.
    const auto HasTextKey = [B](const TNode& N) {
        if (N.KeyChars == 0)
            return false;
        for (size_t I = 0; I < N.KeyChars; ++I)
            if (Read16(B, N.Begin + NodeHeaderSize + 2 * I) < 0x20)
                return false;
        return true;
    };
    for (size_t At = Align4(From); At < Parent.End && Parent.End - At >= NodeHeaderSize; At += 4) {
        Child = TNode();
        if (ReadNode(B, At, Parent.End, ClaimedEnd(B, Parent), Child) == TNodeRead::Sound && HasTextKey(Child))
            return At;
    }
    return std::nullopt;
}

bool FindChild(const uint8_t* B, const TNode& Parent, QStringView Key, TNode& Child)
{
    // Siblings are found by stepping over each sound one by its stored
    // length. Where a length is damaged (too short for a header, past the
    // parent, a few bytes off) the step lands on no sound node, and a damaged
    // node's own length is no better a guide; the walk then takes up the next
    // sound node at a 32-bit boundary after the last content it trusts, so a
    // damaged entry costs only itself. Each node taken starts after the one
    // before it, so the walk always ends.
    //
    // Where a parent is cut short by the block's end, the bytes may end in a
    // header or just before one, and the missing node may have been damaged
    // itself: the walk takes up the next sound node there too, as it would
    // have in the whole block, so what lies wholly inside the bytes is found
    // alike. It ends when there is none.
    size_t At = Parent.ChildrenBegin;
    size_t Resume = At;
    while (Parent.Cut || (At < Parent.End && Parent.End - At >= NodeHeaderSize)) {
        Child = TNode();
        if (ReadNode(B, At, Parent.End, ClaimedEnd(B, Parent), Child) != TNodeRead::Sound) {
            const std::optional<size_t> Next = NextSoundNode(B, Parent, Resume, Child);
            if (!Next)
                return false;
            At = *Next;
        }
        if (KeyIs(B, Child, Key))
            return true;
        // The value ends a node without children; where a stored length
        // overshoots, the next sibling may start right there.
        Resume = Child.ChildrenBegin;
        At = Align4(Child.End);
    }
    return false;
}

bool FindValue(const void* Block, uint32_t BlockSize, const QString& SubBlock, TNode& Found)
{
    if (!Block)
        return false;
    const auto* B = static_cast<const uint8_t*>(Block);
    // A block shorter than its stored length is read as far as it goes.
    if (ReadNode(B, 0, BlockSize, std::numeric_limits<size_t>::max(), Found) != TNodeRead::Sound)
        return false;
    QStringView Path(SubBlock);
    if (Path.startsWith(QLatin1Char('\\')))
        Path = Path.mid(1);
    if (!Path.isEmpty()) {
        for (QStringView Key : Path.split(QLatin1Char('\\'))) {
            TNode Child;
            if (!FindChild(B, Found, Key, Child))
                return false;
            Found = Child;
        }
    }
    return Found.ValueBytes > 0;
}

}  // namespace

bool VerQueryValue(const void* Block, uint32_t BlockSize, const QString& SubBlock, const void*& Value,
                   uint32_t& Length)
{
    TNode N;
    if (!FindValue(Block, BlockSize, SubBlock, N))
        return false;
    Value = static_cast<const uint8_t*>(Block) + N.ValueBegin;
    Length = N.ValueLength;
    return true;
}

std::optional<QString> VerQueryString(const void* Block, uint32_t BlockSize, const QString& SubBlock)
{
    TNode N;
    if (!FindValue(Block, BlockSize, SubBlock, N))
        return std::nullopt;
    const auto* B = static_cast<const uint8_t*>(Block);
    QString Text;
    for (size_t I = 0; I + 1 < N.ValueBytes; I += 2) {
        const uint16_t C = Read16(B, N.ValueBegin + I);
        if (C == 0)
            break;
        Text.append(QChar(C));
    }
    return Text;
}

std::optional<TVSFixedFileInfo> VerQueryFixedFileInfo(const void* Block, uint32_t BlockSize)
{
    TNode N;
    if (!FindValue(Block, BlockSize, QStringLiteral("\\"), N) || N.ValueBytes < SizeOfVSFixedFileInfo)
        return std::nullopt;
    const uint8_t* P = static_cast<const uint8_t*>(Block) + N.ValueBegin;
    const auto Word = [&P]() {
        const uint32_t W = uint32_t(Decode(P, 4, false));
        P += 4;
        return W;
    };
    TVSFixedFileInfo F;
    for (uint32_t* Field : {&F.dwSignature, &F.dwStrucVersion, &F.dwFileVersionMS, &F.dwFileVersionLS,
                            &F.dwProductVersionMS, &F.dwProductVersionLS, &F.dwFileFlagsMask, &F.dwFileFlags,
                            &F.dwFileOS, &F.dwFileType, &F.dwFileSubtype, &F.dwFileDateMS, &F.dwFileDateLS})
        *Field = Word();
    return F;
}

}  // namespace lp
