// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "VersionBlock.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>
#include <tuple>

namespace lp {

std::pair<uint32_t, uint32_t> VersionWords(uint16_t A, uint16_t B, uint16_t C, uint16_t D)
{
    // The casts come before the shifts because a uint16_t would be promoted to a signed int, which
    // 0x8000 shifted by 16 overflows.
    return {uint32_t(A) << 16 | B, uint32_t(C) << 16 | D};
}

// ------------------------------------------------------------------ writer

namespace {

// Appends nodes in the layout's order. A node's length is only known once
// its children are written, so it is patched in when the node is closed.
class TBlockWriter {
public:
    // Starts a node and returns its offset, which the value methods and Close need to patch the
    // header. An offset stays usable when FOut reallocates; a pointer would not.
    size_t Open(const std::u16string& Key, bool Text)
    {
        // Padding comes before Start is taken, so it stays out of this node's length but counts in
        // the parent's, which is closed later.
        Pad();
        const size_t Start = FOut.size();
        // Two placeholders: the node length, patched by Close, and at Start + 2 the value length,
        // which stays 0 for a node that gets no value.
        Put16(0);
        Put16(0);
        Put16(Text ? 1 : 0);
        PutText(Key);
        return Start;
    }

    void BinaryValue(size_t Start, const std::vector<uint8_t>& Bytes)
    {
        // The key may end between 4-byte boundaries, and the value has to begin on one. These
        // zeros are not part of the value length, which counts bytes here.
        Pad();
        FOut.insert(FOut.end(), Bytes.begin(), Bytes.end());
        Patch16(Start + 2, Bytes.size());
    }

    // Text lengths count characters, the terminator included.
    void TextValue(size_t Start, const std::u16string& Text)
    {
        Pad();
        PutText(Text);
        // "1.0" is stored in 8 bytes but counted as 4, its three characters and the terminator.
        Patch16(Start + 2, Text.size() + 1);
    }

    // The padding after the node's own end belongs to whatever follows, so
    // it is never counted here.
    void Close(size_t Start) { Patch16(Start, FOut.size() - Start); }

    // Empties the writer, so it comes last, after the root is closed.
    std::vector<uint8_t> Take() { return std::move(FOut); }

private:
    // Alignment is measured from the start of the buffer, where the root node begins; a size of 38
    // grows to 40.
    void Pad()
    {
        while (FOut.size() % 4 != 0)
            FOut.push_back(0);
    }
    void Put16(uint16_t Value)
    {
        FOut.push_back(uint8_t(Value & 0xFF));
        FOut.push_back(uint8_t(Value >> 8));
    }
    // Writes the terminator too, so a text of N units takes 2 * (N + 1) bytes.
    void PutText(const std::u16string& Text)
    {
        for (char16_t C : Text)
            Put16(uint16_t(C));
        Put16(0);
    }
    // Overwrites two bytes already written, low byte first as in Put16. A value that does not fit
    // in 16 bits raises an exception, since cutting it off would leave a length that disagrees
    // with the contents.
    void Patch16(size_t At, size_t Value)
    {
        if (Value > 0xFFFF)
            throw std::length_error("a version-information node is longer than 65535 bytes");
        FOut[At] = uint8_t(Value & 0xFF);
        FOut[At + 1] = uint8_t(Value >> 8);
    }

    std::vector<uint8_t> FOut;
};

// Lowest byte first whatever the host's byte order: 0xFEEF04BD becomes BD 04 EF FE.
void PutWord(std::vector<uint8_t>& Out, uint32_t Word)
{
    for (int Shift = 0; Shift < 32; Shift += 8)
        Out.push_back(uint8_t(Word >> Shift));
}

// Thirteen words, 52 bytes. Their order in the list is the stored layout, so it must not follow
// any reordering of TFixedVersion.
std::vector<uint8_t> FixedPart(const TFixedVersion& F)
{
    std::vector<uint8_t> Out;
    for (uint32_t Word : {FixedFileInfoSignature, FixedFileInfoStrucVersion, F.FileVersionMS, F.FileVersionLS,
                          F.ProductVersionMS, F.ProductVersionLS, F.FileFlagsMask, F.FileFlags, F.FileOS,
                          F.FileType, F.FileSubtype, F.FileDateMS, F.FileDateLS})
        PutWord(Out, Word);
    return Out;
}

}  // namespace

// Walks the source from the outside in. Close measures up to the current end of the buffer, so
// each node must be closed after its last child and before its next sibling is opened.
std::vector<uint8_t> WriteVersionBlock(const TVersionBlockSource& Source)
{
    TBlockWriter W;
    // The root's header takes 6 bytes and its key 32, so the fixed part starts at 40 after padding
    // and ends at 92, where the first child can follow at once.
    const size_t Root = W.Open(u"VS_VERSION_INFO", false);
    W.BinaryValue(Root, FixedPart(Source.Fixed));
    if (!Source.StringTables.empty()) {
        const size_t Info = W.Open(u"StringFileInfo", true);
        for (const TStringTable& Table : Source.StringTables) {
            const size_t T = W.Open(Table.Key, true);
            for (const TVersionString& S : Table.Strings) {
                const size_t N = W.Open(S.Key, true);
                W.TextValue(N, S.Value);
                W.Close(N);
            }
            W.Close(T);
        }
        W.Close(Info);
    }
    if (!Source.Translations.empty()) {
        const size_t Var = W.Open(u"VarFileInfo", true);
        const size_t T = W.Open(u"Translation", false);
        std::vector<uint8_t> Entries;
        // All pairs go into one value. Language 0x0419 with code page 0x04E3 is the word
        // 0x04E30419, stored as 19 04 E3 04, language first.
        for (uint32_t Entry : Source.Translations)
            PutWord(Entries, Entry);
        W.BinaryValue(T, Entries);
        W.Close(T);
        W.Close(Var);
    }
    // The root spans the whole buffer, so its 16-bit length also limits the complete block to
    // 65535 bytes.
    W.Close(Root);
    return W.Take();
}

// ------------------------------------------------------------------ source

EVersionSourceError::EVersionSourceError(int Line, const std::string& Message)
    : std::runtime_error(Line > 0 ? "line " + std::to_string(Line) + ": " + Message : Message), FLine(Line)
{
}

namespace {

// Counting '\r' as blank lets files with CRLF line ends parse the same way. Text made only of
// blanks gives an empty string.
std::string Trim(const std::string& S)
{
    const auto Blank = [](char C) { return C == ' ' || C == '\t' || C == '\r'; };
    size_t B = 0;
    size_t E = S.size();
    while (B < E && Blank(S[B]))
        ++B;
    while (E > B && Blank(S[E - 1]))
        --E;
    return S.substr(B, E - B);
}

// Decodes one code point per pass: the lead byte gives the number of further bytes and the top
// bits, and each further byte adds six bits. D0 90 gives 0x10 << 6 | 0x10, which is 0x410.
std::u16string Utf8ToUtf16(const std::string& S, int Line)
{
    std::u16string Out;
    for (size_t I = 0; I < S.size();) {
        const auto Byte = [&](size_t K) { return uint8_t(S[K]); };
        const uint8_t Lead = Byte(I);
        int Extra = 0;
        uint32_t Code = 0;
        if (Lead < 0x80) {
            Code = Lead;
        } else if ((Lead & 0xE0) == 0xC0) {
            Extra = 1;
            Code = Lead & 0x1F;
        } else if ((Lead & 0xF0) == 0xE0) {
            Extra = 2;
            Code = Lead & 0x0F;
        } else if ((Lead & 0xF8) == 0xF0) {
            Extra = 3;
            Code = Lead & 0x07;
        } else {
            throw EVersionSourceError(Line, "text is not valid UTF-8");
        }
        // I + Extra is the index of the sequence's last byte, so a sequence cut off by the end of
        // the text is refused before it is read.
        if (I + size_t(Extra) >= S.size())
            throw EVersionSourceError(Line, "text is not valid UTF-8");
        for (int K = 1; K <= Extra; ++K) {
            if ((Byte(I + K) & 0xC0) != 0x80)
                throw EVersionSourceError(Line, "text is not valid UTF-8");
            Code = Code << 6 | (Byte(I + K) & 0x3F);
        }
        // The smallest code each length may carry, indexed by Extra. It refuses overlong forms
        // such as C0 80, which would decode to 0; the test below also refuses surrogates.
        static const uint32_t Least[] = {0, 0x80, 0x800, 0x10000};
        if (Code < Least[Extra] || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
            throw EVersionSourceError(Line, "text is not valid UTF-8");
        // Codes beyond 16 bits become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, giving
        // D83D and DE00.
        if (Code >= 0x10000) {
            Code -= 0x10000;
            Out.push_back(char16_t(0xD800 + (Code >> 10)));
            Out.push_back(char16_t(0xDC00 + (Code & 0x3FF)));
        } else {
            Out.push_back(char16_t(Code));
        }
        I += size_t(Extra) + 1;
    }
    return Out;
}

// Decimal, or hexadecimal after "0x", up to Max.
uint32_t ParseNumber(const std::string& Text, uint32_t Max, int Line)
{
    // A bare "0x" is too short to count as hexadecimal, so it is read as decimal and fails at the
    // 'x'.
    const bool Hex = Text.size() > 2 && Text[0] == '0' && (Text[1] == 'x' || Text[1] == 'X');
    const std::string Digits = Hex ? Text.substr(2) : Text;
    // Ten digits at most, leading zeros included, keep Value well within 64 bits, so one range
    // check after the loop is enough.
    if (Digits.empty() || Digits.size() > 10)
        throw EVersionSourceError(Line, "'" + Text + "' is not a number");
    uint64_t Value = 0;
    for (char C : Digits) {
        const int D = std::isdigit(uint8_t(C)) ? C - '0'
                      : Hex && std::isxdigit(uint8_t(C)) ? std::tolower(uint8_t(C)) - 'a' + 10
                                                          : -1;
        if (D < 0)
            throw EVersionSourceError(Line, "'" + Text + "' is not a number");
        Value = Value * (Hex ? 16 : 10) + uint64_t(D);
    }
    if (Value > Max)
        throw EVersionSourceError(Line, "'" + Text + "' is too large");
    return uint32_t(Value);
}

std::pair<uint32_t, uint32_t> ParseVersion(const std::string& Text, int Line)
{
    uint16_t Parts[4] = {};
    size_t Start = 0;
    for (int I = 0; I < 4; ++I) {
        // The fourth part takes all the remaining text, so "1.2.3.4.5" leaves "4.5" there and
        // fails the digit check, while "1.2.3" fails for want of a third dot.
        const size_t Dot = I < 3 ? Text.find('.', Start) : Text.size();
        if (Dot == std::string::npos)
            throw EVersionSourceError(Line, "'" + Text + "' is not a version a.b.c.d");
        const std::string Part = Text.substr(Start, Dot - Start);
        // Checked here because ParseNumber would also accept a hexadecimal part such as "0x10".
        if (Part.empty() || Part.find_first_not_of("0123456789") != std::string::npos)
            throw EVersionSourceError(Line, "'" + Text + "' is not a version a.b.c.d");
        Parts[I] = uint16_t(ParseNumber(Part, 0xFFFF, Line));
        Start = Dot + 1;
    }
    return VersionWords(Parts[0], Parts[1], Parts[2], Parts[3]);
}

// Ignores case for A to Z only; other characters must match exactly. Sizes are compared first
// because std::equal reads as many units from B as A has.
bool SameKey(const std::u16string& A, const std::u16string& B)
{
    const auto Lower = [](char16_t C) { return C >= u'A' && C <= u'Z' ? char16_t(C - u'A' + u'a') : C; };
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(),
                                               [&](char16_t X, char16_t Y) { return Lower(X) == Lower(Y); });
}

// The section that receives the "Key = value" lines, kept until the next header.
enum class TSection { None, Fixed, Strings, Var };

}  // namespace

// Reads line by line, with Section as the state between lines. The first fault throws, so a caller
// never gets a partly filled source.
TVersionBlockSource ParseVersionSource(const std::string& Text)
{
    TVersionBlockSource Source;
    TSection Section = TSection::None;
    bool SeenFixed = false;
    bool HasFileVersion = false;
    bool HasProductVersion = false;
    // The fixed fields have defaults, so their values cannot show whether a key was already given;
    // this list does.
    std::vector<std::string> FixedKeys;
    std::istringstream In(Text);
    std::string Raw;
    int Line = 0;
    while (std::getline(In, Raw)) {
        ++Line;
        const std::string L = Trim(Raw);
        if (L.empty() || L[0] == '#')
            continue;
        if (L.front() == '[') {
            if (L.back() != ']')
                throw EVersionSourceError(Line, "a section header ends with ']'");
            // L begins with '[' and ends with ']', so it has at least two characters and the
            // subtraction cannot wrap. Words absent from the header leave their strings empty.
            std::istringstream Words(L.substr(1, L.size() - 2));
            std::string Name;
            std::string Key;
            std::string Extra;
            Words >> Name >> Key >> Extra;
            if (Name == "Fixed" && Key.empty()) {
                if (SeenFixed)
                    throw EVersionSourceError(Line, "a second [Fixed] section");
                SeenFixed = true;
                Section = TSection::Fixed;
            } else if (Name == "VarFileInfo" && Key.empty()) {
                Section = TSection::Var;
            } else if (Name == "StringFileInfo" && Extra.empty()) {
                if (Key.size() != 8 || Key.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
                    throw EVersionSourceError(Line, "a string table is keyed by eight hexadecimal digits");
                // Upper case gives each key one spelling, so "041904e3" and "041904E3" count as
                // the same table.
                std::transform(Key.begin(), Key.end(), Key.begin(), [](char C) { return char(std::toupper(C)); });
                const std::u16string TableKey(Key.begin(), Key.end());
                for (const TStringTable& T : Source.StringTables)
                    if (T.Key == TableKey)
                        throw EVersionSourceError(Line, "a second string table " + Key);
                Source.StringTables.push_back({TableKey, {}});
                Section = TSection::Strings;
            } else {
                throw EVersionSourceError(Line, "unknown section " + L);
            }
            continue;
        }
        // Only the first '=' splits the line, so a value may contain more of them. It may also be
        // empty, which a string table accepts.
        const size_t Eq = L.find('=');
        if (Eq == std::string::npos)
            throw EVersionSourceError(Line, "expected 'Key = value'");
        const std::string Key = Trim(L.substr(0, Eq));
        const std::string Value = Trim(L.substr(Eq + 1));
        if (Key.empty())
            throw EVersionSourceError(Line, "a key is missing before '='");
        switch (Section) {
        case TSection::None: throw EVersionSourceError(Line, "'" + Key + "' stands before any section");
        case TSection::Fixed: {
            if (std::find(FixedKeys.begin(), FixedKeys.end(), Key) != FixedKeys.end())
                throw EVersionSourceError(Line, "a second " + Key);
            FixedKeys.push_back(Key);
            TFixedVersion& F = Source.Fixed;
            struct TWord {
                const char* Name;
                uint32_t TFixedVersion::*Field;
            };
            // Maps key names to members, so a plain number field needs only a row here. The two
            // versions are handled apart because each fills two words.
            static const TWord Words[] = {
                {"FileFlagsMask", &TFixedVersion::FileFlagsMask}, {"FileFlags", &TFixedVersion::FileFlags},
                {"FileOS", &TFixedVersion::FileOS},               {"FileType", &TFixedVersion::FileType},
                {"FileSubtype", &TFixedVersion::FileSubtype},     {"FileDateMS", &TFixedVersion::FileDateMS},
                {"FileDateLS", &TFixedVersion::FileDateLS},
            };
            if (Key == "FileVersion") {
                std::tie(F.FileVersionMS, F.FileVersionLS) = ParseVersion(Value, Line);
                HasFileVersion = true;
            } else if (Key == "ProductVersion") {
                std::tie(F.ProductVersionMS, F.ProductVersionLS) = ParseVersion(Value, Line);
                HasProductVersion = true;
            } else {
                const auto W = std::find_if(std::begin(Words), std::end(Words),
                                            [&](const TWord& X) { return Key == X.Name; });
                if (W == std::end(Words))
                    throw EVersionSourceError(Line, "unknown fixed field " + Key);
                F.*(W->Field) = ParseNumber(Value, 0xFFFFFFFF, Line);
            }
            break;
        }
        case TSection::Strings: {
            // The current table is the last one: the header that selects this section has just
            // appended it.
            TStringTable& Table = Source.StringTables.back();
            const std::u16string K = Utf8ToUtf16(Key, Line);
            for (const TVersionString& S : Table.Strings)
                if (SameKey(S.Key, K))
                    throw EVersionSourceError(Line, "a second " + Key + " in this string table");
            Table.Strings.push_back({K, Utf8ToUtf16(Value, Line)});
            break;
        }
        case TSection::Var: {
            if (Key != "Translation")
                throw EVersionSourceError(Line, "VarFileInfo holds only Translation");
            std::string Items = Value;
            // Commas and blanks separate alike, so "0x0419, 0x04E3" and "0x0419 0x04E3" read the
            // same. Numbers are then taken in pairs, and an odd count is refused.
            std::replace(Items.begin(), Items.end(), ',', ' ');
            std::istringstream Numbers(Items);
            std::string Language;
            std::string CodePage;
            int Pairs = 0;
            while (Numbers >> Language) {
                if (!(Numbers >> CodePage))
                    throw EVersionSourceError(Line, "a translation is a language and a code page");
                Source.Translations.push_back(ParseNumber(Language, 0xFFFF, Line) |
                                              ParseNumber(CodePage, 0xFFFF, Line) << 16);
                ++Pairs;
            }
            if (Pairs == 0)
                throw EVersionSourceError(Line, "a translation is a language and a code page");
            break;
        }
        }
    }
    if (!HasFileVersion || !HasProductVersion)
        throw EVersionSourceError(0, "[Fixed] needs FileVersion and ProductVersion");
    return Source;
}

// Section and Symbol are pasted in unchanged, so they must suit a string literal and an
// identifier. The 4-byte alignment makes the block's padded offsets aligned addresses as well.
std::string VersionBlockCppSource(const std::vector<uint8_t>& Block, const std::string& Section,
                                  const std::string& Symbol)
{
    std::string Out = "// Written at build time by the versioninfo tool; edit the .version source instead.\n"
                      "// \"used\" keeps the array, which nothing references, in the linked program.\n"
                      "extern \"C\" __attribute__((section(\"" +
                      Section + "\"), used, aligned(4)))\nconst unsigned char " + Symbol + "[" +
                      std::to_string(Block.size()) + "] = {";
    for (size_t I = 0; I < Block.size(); ++I) {
        char Hex[8];
        std::snprintf(Hex, sizeof Hex, "0x%02X,", Block[I]);
        // Starts a new row at every sixteenth byte. The comma after the last byte is allowed in an
        // initializer list.
        Out += (I % 16 == 0 ? "\n    " : " ") + std::string(Hex);
    }
    return Out + "\n};\n";
}

}  // namespace lp
