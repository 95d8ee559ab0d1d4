// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Version information: the block writer against the published layout, the
// sub-block query on sound, truncated and corrupt blocks, the source format,
// and finding the block's section in ELF files, the real program's included.
#include "VersionBlock.h"
#include "VersionInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <tuple>

using namespace lp;

namespace {

// ------------------------------------------------------------------ helpers

uint16_t At16(const std::vector<uint8_t>& B, size_t At) { return uint16_t(B[At] | B[At + 1] << 8); }
// Joins two little-endian halves. The upper one is widened to 32 bits before the shift, because a
// uint16_t promotes to int and 0xFEEF << 16 would not fit a signed one. Bytes BD 04 EF FE give
// 0xFEEF04BD. Nothing checks the range, so At + 3 must lie inside B.
uint32_t At32(const std::vector<uint8_t>& B, size_t At) { return At16(B, At) | uint32_t(At16(B, At + 2)) << 16; }
// Overwrites two bytes in place, low byte first to match At16. The block keeps its size, so
// offsets taken before a change still hold after it.
void Put16(std::vector<uint8_t>& B, size_t At, uint16_t V)
{
    B[At] = uint8_t(V);
    B[At + 1] = uint8_t(V >> 8);
}

// A node opens with three 16-bit fields (length, value length, type), so its key starts 6 bytes in
// and runs to a zero unit. The loop has no other bound: call it on blocks whose keys still have
// their terminators.
std::u16string KeyAt(const std::vector<uint8_t>& B, size_t At)
{
    std::u16string Key;
    for (size_t P = At + 6; At16(B, P) != 0; P += 2)
        Key += char16_t(At16(B, P));
    return Key;
}

// The shared input of most query tests. Its keys fix the offsets those tests use: the string table
// starts at 128 and its first string, CompanyName, at 152. Renaming the table or putting another
// string first moves or replaces what they patch.
TVersionBlockSource SampleSource()
{
    TVersionBlockSource S;
    // VersionWords packs two parts into each word, the earlier one in the upper half: 1, 2, 3, 4
    // become 0x00010002 and 0x00030004.
    std::tie(S.Fixed.FileVersionMS, S.Fixed.FileVersionLS) = VersionWords(1, 2, 3, 4);
    std::tie(S.Fixed.ProductVersionMS, S.Fixed.ProductVersionLS) = VersionWords(5, 6, 7, 8);
    S.Fixed.FileFlags = 0x2B;
    S.StringTables = {{u"041904E3",
                       {{u"CompanyName", u"Vellmark Technologies LLC"},
                        {u"FileVersion", u"1.1.1.1"},
                        {u"Empty", u""},
                        {u"Comments", u"This is a comments"}}}};
    // The language is in the low half and the code page in the high half. Stored low byte first,
    // the entry reads 19 04 E3 04 in the block, which is what the memcmp checks below compare
    // with.
    S.Translations = {0x04E30419};
    return S;
}

// Every path the label asks for, and a few that must fail; Text says whether
// Length counts characters.
struct TPath {
    const char* Path;
    bool Text;
};
// The two last paths stop at inner nodes, not at strings. Marking them as text doubles whatever
// Length they report, the stricter of the two measures.
const TPath Paths[] = {
    {"\\", false},
    {"\\VarFileInfo\\Translation", false},
    {"\\StringFileInfo\\041904E3\\CompanyName", true},
    {"\\StringFileInfo\\041904E3\\FileVersion", true},
    {"\\StringFileInfo\\041904E3\\Empty", true},
    {"\\StringFileInfo\\041904E3\\Comments", true},
    {"\\StringFileInfo\\041904E3\\Missing", true},
    {"\\StringFileInfo\\041904E3", true},
    {"\\StringFileInfo", true},
};

// Runs every query on Block and counts results that are not wholly inside
// it; a crash or a sanitizer report is the other way to fail.
int QueriesOutside(const std::vector<uint8_t>& Block)
{
    // Only successful queries are measured, so a query that fails counts as staying inside.
    int Outside = 0;
    const uint8_t* Begin = Block.data();
    const uint8_t* End = Begin + Block.size();
    for (const TPath& P : Paths) {
        const void* Value = nullptr;
        uint32_t Length = 0;
        const QString Path = QString::fromLatin1(P.Path);
        if (VerQueryValue(Block.data(), uint32_t(Block.size()), Path, Value, Length)) {
            const auto* V = static_cast<const uint8_t*>(Value);
            // Widened before doubling, so a huge Length from a damaged block cannot wrap in 32
            // bits and look small.
            const size_t Bytes = P.Text ? size_t(Length) * 2 : Length;
            // V > End is tested before End - V is taken, since a negative difference would turn
            // into a huge size_t and let the last test pass. V equal to End is accepted when the
            // value has no bytes.
            Outside += (V < Begin || V > End || Bytes > size_t(End - V)) ? 1 : 0;
        }
        // The result is dropped on purpose: the call is here for the memory it touches, as is the
        // one for the fixed part after the loop.
        VerQueryString(Block.data(), uint32_t(Block.size()), Path);
    }
    VerQueryFixedFileInfo(Block.data(), uint32_t(Block.size()));
    return Outside;
}

}  // namespace

// ------------------------------------------------------------------- writer

// A block small enough to lay out by hand from the published layout: node
// offsets, lengths, keys, values and the zero padding between them.
TEST(VersionBlockTest, FollowsThePublishedLayout)
{
    TVersionBlockSource S;
    std::tie(S.Fixed.FileVersionMS, S.Fixed.FileVersionLS) = VersionWords(1, 2, 3, 4);
    std::tie(S.Fixed.ProductVersionMS, S.Fixed.ProductVersionLS) = VersionWords(5, 6, 7, 8);
    S.Fixed.FileFlags = 0x2B;
    S.StringTables = {{u"040904B0", {{u"A", u"bc"}}}};
    S.Translations = {0x04B00409};
    const std::vector<uint8_t> B = WriteVersionBlock(S);

    // The last node starts at 204 and is 36 bytes long, so the block ends at 240, which is also
    // the root's own length.
    ASSERT_EQ(B.size(), 240u);
    struct TExpectedNode {
        size_t At;
        uint16_t Length;
        // Counts bytes in a node of type 0 (52 for the fixed part, 4 for one translation) and
        // characters with the terminator in a node of type 1 ("bc" gives 3).
        uint16_t ValueLength;
        int Type;  // -1: a node without a value, whose type nothing reads
        const char16_t* Key;
    };
    // Lengths leave out the padding behind a node. The string at 152 has a 6-byte header, a 4-byte
    // key, 2 bytes of padding and 6 bytes of text: 18, ending at 170. Its table is 170 - 128 = 42
    // long and StringFileInfo 170 - 92 = 78, while the next node waits for the boundary at 172.
    const TExpectedNode Nodes[] = {
        {0, 240, 52, 0, u"VS_VERSION_INFO"},  // key to 38, fixed part at 40..92
        {92, 78, 0, -1, u"StringFileInfo"},   // key to 128
        {128, 42, 0, -1, u"040904B0"},        // key to 152
        {152, 18, 3, 1, u"A"},                // key to 162, text at 164..170
        {172, 68, 0, -1, u"VarFileInfo"},     // key to 202
        {204, 36, 4, 0, u"Translation"},      // key to 234, entry at 236..240
    };
    for (const TExpectedNode& N : Nodes) {
        SCOPED_TRACE(N.At);
        EXPECT_EQ(At16(B, N.At), N.Length);
        EXPECT_EQ(At16(B, N.At + 2), N.ValueLength);
        // Inner nodes carry no value, so the test leaves their type open instead of tying the
        // writer to one.
        if (N.Type >= 0) {
            EXPECT_EQ(At16(B, N.At + 4), N.Type);
        }
        EXPECT_EQ(KeyAt(B, N.At), std::u16string(N.Key));
    }
    // Thirteen 32-bit words make up the 52 bytes the root gives as its value length. Words 2 to 5
    // are the file and product versions, upper word first.
    const uint32_t Fixed[13] = {0xFEEF04BD, 0x00010000, 0x00010002, 0x00030004, 0x00050006, 0x00070008, 0x3F,
                                0x2B,       0x4,        0x2,        0,          0,          0};
    for (size_t I = 0; I < 13; ++I)
        EXPECT_EQ(At32(B, 40 + 4 * I), Fixed[I]) << "word " << I;
    EXPECT_EQ(At16(B, 164), u'b');
    EXPECT_EQ(At16(B, 166), u'c');
    EXPECT_EQ(At16(B, 168), 0);
    EXPECT_EQ(At32(B, 236), 0x04B00409u);
    // These pairs are the gaps before a value (38, 162, 202, 234) and the gap between two nodes
    // (170). Leftover bytes there would make equal sources give different blocks.
    for (size_t Pad : {38, 39, 162, 163, 170, 171, 202, 203, 234, 235})
        EXPECT_EQ(B[Pad], 0) << "padding at " << Pad;
}

TEST(VersionBlockTest, RefusesANodeLongerThanItsLengthField)
{
    TVersionBlockSource S = SampleSource();
    // 33000 characters take 66000 bytes, more than the 65535 a 16-bit node length can hold. The
    // character count alone would still fit its field, so it is the length in bytes that has to be
    // refused.
    S.StringTables[0].Strings.push_back({u"Long", std::u16string(33000, u'x')});
    EXPECT_THROW(WriteVersionBlock(S), std::length_error);
}

// ------------------------------------------------------------------- query

TEST(VersionQueryTest, FindsValuesByPathWithoutRegardToCase)
{
    const std::vector<uint8_t> B = WriteVersionBlock(SampleSource());
    const uint32_t Size = uint32_t(B.size());
    struct TCase {
        const char* Path;
        // nullopt stands for a path that is not found, an empty string for an entry that is there
        // and holds nothing. The two must stay apart, as the Empty and Missing cases show.
        std::optional<const char*> Text;
    };
    // The leading backslash may be left out, but an empty part in the middle or at the end matches
    // no node. A path must also end exactly at a string: one that stops at the table, or goes on
    // below CompanyName, gives no text.
    const TCase Cases[] = {
        {"\\StringFileInfo\\041904E3\\CompanyName", "Vellmark Technologies LLC"},
        {"\\stringfileinfo\\041904e3\\COMPANYNAME", "Vellmark Technologies LLC"},
        {"StringFileInfo\\041904E3\\Comments", "This is a comments"},
        {"\\StringFileInfo\\041904E3\\Empty", ""},
        {"\\StringFileInfo\\041904E3\\Missing", std::nullopt},
        {"\\StringFileInfo\\040904E4\\CompanyName", std::nullopt},
        {"\\StringFileInfo\\\\CompanyName", std::nullopt},
        {"\\StringFileInfo\\041904E3\\", std::nullopt},
        {"\\StringFileInfo\\041904E3", std::nullopt},
        {"\\StringFileInfo\\041904E3\\CompanyName\\More", std::nullopt},
        {"\\CompanyName", std::nullopt},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Path);
        const std::optional<QString> Text = VerQueryString(B.data(), Size, QString::fromLatin1(C.Path));
        // An assertion that ends the test, since the next step reads both optionals once Text is
        // known to hold something.
        ASSERT_EQ(Text.has_value(), C.Text.has_value());
        if (Text) {
            EXPECT_EQ(*Text, QString::fromLatin1(*C.Text));
        }
    }

    const void* Value = nullptr;
    uint32_t Length = 0;
    ASSERT_TRUE(VerQueryValue(B.data(), Size, QStringLiteral("\\StringFileInfo\\041904E3\\Empty"), Value, Length));
    EXPECT_EQ(Length, 1u) << "characters, terminator included";
    ASSERT_TRUE(VerQueryValue(B.data(), Size, QStringLiteral("\\VarFileInfo\\Translation"), Value, Length));
    // Bytes here, not characters: a translation entry is binary, so one entry counts 4, while the
    // empty string above counts 1 for its terminator.
    EXPECT_EQ(Length, 4u);
    // Compares the bytes as stored, which keeps the check free of the host's byte order and of any
    // alignment Value may have.
    EXPECT_EQ(std::memcmp(Value, "\x19\x04\xE3\x04", 4), 0);
    ASSERT_TRUE(VerQueryValue(B.data(), Size, QStringLiteral("\\"), Value, Length));
    EXPECT_EQ(Length, 52u);
}

TEST(VersionQueryTest, ReadsTheFixedPart)
{
    // The sample sets just the versions and the flags. The signature, structure version, mask,
    // system and type checked below are what the writer and the source's defaults supply.
    const std::vector<uint8_t> B = WriteVersionBlock(SampleSource());
    const std::optional<TVSFixedFileInfo> F = VerQueryFixedFileInfo(B.data(), uint32_t(B.size()));
    ASSERT_TRUE(F);
    EXPECT_EQ(F->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(F->dwStrucVersion, 0x00010000u);
    EXPECT_EQ(F->dwFileVersionMS, 0x00010002u);
    EXPECT_EQ(F->dwFileVersionLS, 0x00030004u);
    EXPECT_EQ(F->dwProductVersionMS, 0x00050006u);
    EXPECT_EQ(F->dwProductVersionLS, 0x00070008u);
    EXPECT_EQ(F->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(F->dwFileFlags, 0x2Bu);
    EXPECT_EQ(F->dwFileOS, 0x4u);
    EXPECT_EQ(F->dwFileType, 0x2u);
    EXPECT_EQ(F->dwFileDateLS, 0u);
}

TEST(VersionQueryTest, KeepsTextOutsideLatin1)
{
    TVersionBlockSource S = SampleSource();
    // The last character lies above U+FFFF and is stored as two UTF-16 units. Reading one unit as
    // one character, or counting it once in the value length, would break or shorten the text.
    S.StringTables[0].Strings = {{u"Comments", u"\u041F\u0440\u0438\u0432\u0435\u0442 \U0001D11E"}};
    const std::vector<uint8_t> B = WriteVersionBlock(S);
    EXPECT_EQ(VerQueryString(B.data(), uint32_t(B.size()), QStringLiteral("\\StringFileInfo\\041904E3\\Comments")),
              QString::fromUtf8("Привет 𝄞"));
}

// A block cut short, as a short read or a short section gives it: every
// query fails or stays inside what is there. With the root's length patched
// to the cut the children overrun their parent instead.
TEST(VersionQueryTest, TruncatedBlocksStayInside)
{
    const std::vector<uint8_t> Whole = WriteVersionBlock(SampleSource());
    // Runs from an empty block to the whole one, so the cut falls once at every byte: inside
    // headers, keys, padding and values.
    for (size_t N = 0; N <= Whole.size(); ++N) {
        SCOPED_TRACE(N);
        // A vector of its own, not a shorter size over Whole: a read past the cut then leaves the
        // allocation, where a sanitizer can see it.
        std::vector<uint8_t> Cut(Whole.begin(), Whole.begin() + std::ptrdiff_t(N));
        EXPECT_EQ(QueriesOutside(Cut), 0);
        // The root claims more than there is: what is wholly there still
        // counts, the fixed part (bytes 40 to 92) included.
        EXPECT_EQ(VerQueryFixedFileInfo(Cut.data(), uint32_t(N)).has_value(), N >= 92);
        // The length field takes two bytes, so a shorter cut has no room for the patch.
        if (N >= 2) {
            Put16(Cut, 0, uint16_t(N));
            EXPECT_EQ(QueriesOutside(Cut), 0);
        }
    }
}

// Every 16-bit field of the block, whatever it holds, set to the values that
// break length arithmetic: no query may leave the block.
TEST(VersionQueryTest, CorruptFieldsStayInside)
{
    const std::vector<uint8_t> Whole = WriteVersionBlock(SampleSource());
    for (size_t At = 0; At + 1 < Whole.size(); At += 2) {
        // 5, 6 and 7 stand around the 6-byte header. 0x7FFF and 0x8000 are where doubling a
        // character count reaches or passes 16 bits, and 0xFFFF carries out of 16 bits when it is
        // rounded up to a multiple of four.
        for (uint16_t V : {0x0000, 0x0001, 0x0002, 0x0005, 0x0006, 0x0007, 0x7FFF, 0x8000, 0xFFFF}) {
            // A fresh copy each time, so each run has one damaged field and a failure points at
            // its offset and value.
            std::vector<uint8_t> B = Whole;
            Put16(B, At, V);
            ASSERT_EQ(QueriesOutside(B), 0) << "offset " << At << " value " << V;
        }
    }
}

TEST(VersionQueryTest, CorruptNodesAreNotFound)
{
    const std::vector<uint8_t> Whole = WriteVersionBlock(SampleSource());
    // The sample's first string node and its string table, found by key.
    const size_t Table = 128;
    // The table's 6-byte header and its key of 8 characters plus terminator, 18 bytes, put the
    // first string at 128 + 6 + 18 = 152. The key checks below stop the test if the sample's
    // layout moves, before a patch can hit the wrong field.
    const size_t Company = 152;
    ASSERT_EQ(KeyAt(Whole, Table), u"041904E3");
    ASSERT_EQ(KeyAt(Whole, Company), u"CompanyName");
    const QString CompanyPath = QStringLiteral("\\StringFileInfo\\041904E3\\CompanyName");
    const QString TranslationPath = QStringLiteral("\\VarFileInfo\\Translation");

    struct TCase {
        const char* Name;
        // Edits the block in place without resizing it.
        std::function<void(std::vector<uint8_t>&)> Corrupt;
        bool CompanyFound;
        bool TranslationFound;
    };
    // Each case damages one node and tells how far the harm reaches. The CompanyName node is 84
    // bytes long, so a value of 200 characters (400 bytes) leaves it. A root that claims 4 bytes
    // too many still gives both values, while a root without a usable length or value hides both,
    // since its children are found behind its value.
    const TCase Cases[] = {
        {"root longer than the block", [](auto& B) { Put16(B, 0, uint16_t(B.size() + 4)); }, true, true},
        {"root shorter than a header", [](auto& B) { Put16(B, 0, 5); }, false, false},
        {"string value past its node", [&](auto& B) { Put16(B, Company + 2, 200); }, false, true},
        {"string table past its parent", [&](auto& B) { Put16(B, Table, 2000); }, false, true},
        {"string node of an unknown type", [&](auto& B) { Put16(B, Company + 4, 2); }, false, true},
        {"key without a terminator",
         [&](auto& B) {
             // Overwrites the terminator, the padding and the text up to the node's end. The
             // length read in the condition sits in front of the first byte written, so the bound
             // stays put while the loop runs.
             for (size_t P = Company + 6; P < Company + At16(B, Company); P += 2)
                 Put16(B, P, u'x');
         },
         false, true},
        {"fixed part longer than the root", [](auto& B) { Put16(B, 2, 0xFFFF); }, false, false},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        std::vector<uint8_t> B = Whole;
        C.Corrupt(B);
        const void* Value = nullptr;
        uint32_t Length = 0;
        // The boolean alone is compared: Value and Length are used for nothing here.
        EXPECT_EQ(VerQueryValue(B.data(), uint32_t(B.size()), CompanyPath, Value, Length), C.CompanyFound);
        EXPECT_EQ(VerQueryValue(B.data(), uint32_t(B.size()), TranslationPath, Value, Length), C.TranslationFound);
    }
}

// A damaged node is stepped over by its stored length, so only it reads as
// empty; a block cut short keeps every node wholly inside what is there.
TEST(VersionQueryTest, DamageStaysWithTheNodeItIsIn)
{
    const std::vector<uint8_t> Whole = WriteVersionBlock(SampleSource());
    const size_t Company = 152;
    ASSERT_EQ(KeyAt(Whole, Company), u"CompanyName");
    // The order matters: StringsFound in each case is matched to these names by index.
    const char* const Strings[] = {"CompanyName", "FileVersion", "Empty", "Comments"};

    struct TCase {
        const char* Name;
        std::function<void(std::vector<uint8_t>&)> Damage;
        // Taken off after Damage has run, so a case may combine both.
        size_t Cut;  // bytes dropped from the end
        std::vector<bool> StringsFound;
        bool FixedFound;
        bool TranslationFound;
    };
    // The CompanyName value is 26 characters with its terminator, 52 bytes. Written as the value
    // length, 52 is read as characters and asks for 104 bytes, more than the 84-byte node. The
    // translation node is the last 36 bytes of the block: dropping one byte cuts its entry, and
    // dropping 30 leaves just its 6-byte header. All strings stand before it and stay readable.
    const TCase Cases[] = {
        {"undamaged", [](auto&) {}, 0, {true, true, true, true}, true, true},
        {"value length in bytes", [&](auto& B) { Put16(B, Company + 2, 52); }, 0, {false, true, true, true}, true,
         true},
        {"wrong type", [&](auto& B) { Put16(B, Company + 4, 7); }, 0, {false, true, true, true}, true, true},
        {"key without its terminator",
         [&](auto& B) {
             for (size_t P = Company + 6; P < Company + At16(B, Company); P += 2)
                 Put16(B, P, u'x');
         },
         0, {false, true, true, true}, true, true},
        {"cut by one byte", [](auto&) {}, 1, {true, true, true, true}, true, false},
        {"cut inside the translation list", [](auto&) {}, 30, {true, true, true, true}, true, false},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        std::vector<uint8_t> B = Whole;
        C.Damage(B);
        // Shortened last, because the damage is placed by offsets into the whole block.
        B.resize(B.size() - C.Cut);
        const uint32_t Size = uint32_t(B.size());
        for (size_t I = 0; I < std::size(Strings); ++I) {
            const QString Path = QStringLiteral("\\StringFileInfo\\041904E3\\") + QLatin1String(Strings[I]);
            EXPECT_EQ(VerQueryString(B.data(), Size, Path).has_value(), C.StringsFound[I]) << Strings[I];
        }
        const auto Fixed = VerQueryFixedFileInfo(B.data(), Size);
        // Ends the case on a mismatch, so the version below is read from a value known to be
        // there.
        ASSERT_EQ(Fixed.has_value(), C.FixedFound);
        if (Fixed) {
            EXPECT_EQ(Fixed->dwFileVersionMS, 0x00010002u);
        }
        const void* Value = nullptr;
        uint32_t Length = 0;
        EXPECT_EQ(VerQueryValue(B.data(), Size, QStringLiteral("\\VarFileInfo\\Translation"), Value, Length),
                  C.TranslationFound);
        EXPECT_EQ(QueriesOutside(B), 0);
    }
    // The loop above asks just whether each string is found. This checks that the last string's
    // text comes through a cut block unchanged as well.
    std::vector<uint8_t> Cut = Whole;
    Cut.pop_back();
    EXPECT_EQ(VerQueryString(Cut.data(), uint32_t(Cut.size()), QStringLiteral("\\StringFileInfo\\041904E3\\Comments")),
              QStringLiteral("This is a comments"));
}

// Bytes that end inside a header are a node the walk cannot step over, as a
// whole header with no usable length is: a value found past such a node in
// the whole block is found alike in the block cut anywhere inside it. Here
// the string table's length overshoots the translation list, and a broken
// header ends the block, which claims more than it holds.
TEST(VersionQueryTest, AHeaderCutShortIsTakenAsABrokenOne)
{
    std::vector<uint8_t> Whole = WriteVersionBlock(SampleSource());
    size_t Strings = 0;
    // Nodes start at 32-bit boundaries, so a step of 4 meets each of them. On the way KeyAt also
    // reads from places that are no node, and there it depends on meeting a zero unit before the
    // block ends.
    while (Strings + 6 < Whole.size() && KeyAt(Whole, Strings) != u"StringFileInfo")
        Strings += 4;
    ASSERT_LT(Strings + 6, Whole.size());
    // Rounds the size up to a boundary, where a node may start, and adds 6 zero bytes: a complete
    // header whose length is 0.
    Whole.resize(((Whole.size() + 3) & ~size_t(3)) + 6, 0);
    // Claims 64 bytes more than there are, so the root does not end in front of the broken header.
    Put16(Whole, 0, uint16_t(Whole.size() + 64));
    // Stretches StringFileInfo from its own start to the broken header, across the whole of
    // VarFileInfo. A step by this length passes over the translation list.
    Put16(Whole, Strings, uint16_t(Whole.size() - 6 - Strings));
    const QString Translation = QStringLiteral("\\VarFileInfo\\Translation");
    // The uncut block's answer is the yardstick. What the text says is of no interest, just that
    // each cut gives the same.
    const auto Found = VerQueryString(Whole.data(), uint32_t(Whole.size()), Translation);
    ASSERT_TRUE(Found.has_value());
    // Cuts of 1 to 5 leave part of the broken header, and 6 removes it altogether.
    for (size_t Cut = 1; Cut <= 6; ++Cut) {
        SCOPED_TRACE(testing::Message() << "cut by " << Cut);
        const std::vector<uint8_t> B(Whole.begin(), Whole.end() - std::ptrdiff_t(Cut));
        EXPECT_EQ(VerQueryString(B.data(), uint32_t(B.size()), Translation), Found);
        EXPECT_EQ(QueriesOutside(B), 0);
    }
}

// One entry of the string table with a damaged length costs that entry only:
// every later one is found again at the next 32-bit boundary holding a sound
// node, whether the step over the damaged one falls short, lands inside the
// next entry or has no length to step by.
TEST(VersionQueryTest, ADamagedEntryLengthLosesOnlyThatEntry)
{
    const char16_t* const Names[] = {u"CompanyName",      u"FileDescription", u"FileVersion", u"InternalName",
                                     u"LegalCopyright",   u"LegalTrademarks", u"OriginalFilename",
                                     u"ProductName",      u"ProductVersion",  u"Comments",    u"PrivateBuild",
                                     u"SpecialBuild"};
    TVersionBlockSource Source = SampleSource();
    // The sample's own strings would otherwise come first and shift the names against the offsets
    // gathered below. The fixed part and the translations stay.
    Source.StringTables[0].Strings.clear();
    for (const char16_t* Name : Names)
        Source.StringTables[0].Strings.push_back({Name, std::u16string(u"Value of ") + Name});
    const std::vector<uint8_t> Whole = WriteVersionBlock(Source);
    const size_t Table = 128;
    ASSERT_EQ(KeyAt(Whole, Table), u"041904E3");

    // Where each entry starts: after the table's header and key, each after
    // the one before, at 32-bit boundaries.
    std::vector<size_t> Starts;
    // Begins at 128 + 6 + 18 = 152, behind the key's 9 units, and steps by stored length rounded
    // up to 4. The first entry is 74 bytes long: 152 + 74 = 226, so the next starts at 228. It
    // walks the undamaged block, whose lengths can be relied on.
    for (size_t At = Table + 6 + 2 * 9; Starts.size() < std::size(Names); At = (At + At16(Whole, At) + 3) & ~size_t(3)) {
        Starts.push_back(At);
        // The start has just been added, so the name it belongs to is at size() - 1.
        ASSERT_EQ(KeyAt(Whole, At), Names[Starts.size() - 1]);
    }
    const auto Path = [](const char16_t* Name) {
        return QStringLiteral("\\StringFileInfo\\041904E3\\") + QString::fromUtf16(Name);
    };
    for (size_t Damaged = 0; Damaged < std::size(Names); ++Damaged) {
        const uint16_t Length = At16(Whole, Starts[Damaged]);
        // 0, 1 and 5 are shorter than a header and 6 is a bare one. Near the true length, rounding
        // decides: for CompanyName, 74 bytes, 72 steps to 224 instead of 228, while 73, 75 and 76
        // still reach 228. For LegalCopyright, 84 bytes, 85 rounds to 88 and lands 4 bytes inside
        // the next entry. 0xFFFF runs past the block.
        const uint16_t Values[] = {0,
                                   1,
                                   5,
                                   6,
                                   uint16_t(Length - 2),
                                   uint16_t(Length - 1),
                                   uint16_t(Length + 1),
                                   uint16_t(Length + 2),
                                   0xFFFF};
        for (const uint16_t V : Values) {
            SCOPED_TRACE(testing::Message() << "entry " << Damaged << " length " << V);
            std::vector<uint8_t> B = Whole;
            Put16(B, Starts[Damaged], V);
            const uint32_t Size = uint32_t(B.size());
            for (size_t I = 0; I < std::size(Names); ++I) {
                // What the damaged entry itself gives is left open.
                if (I == Damaged)
                    continue;
                EXPECT_EQ(VerQueryString(B.data(), Size, Path(Names[I])),
                          QStringLiteral("Value of ") + QString::fromUtf16(Names[I]))
                    << "entry " << I;
            }
            const void* Value = nullptr;
            uint32_t Got = 0;
            // The damage must not spread beyond the string table either, even with a length of
            // 0xFFFF in its last entry.
            EXPECT_TRUE(VerQueryValue(B.data(), Size, QStringLiteral("\\VarFileInfo\\Translation"), Value, Got));
            EXPECT_EQ(QueriesOutside(B), 0);
        }
    }
}

TEST(VersionQueryTest, AShortFixedPartIsNoFixedPart)
{
    std::vector<uint8_t> B = WriteVersionBlock(SampleSource());
    // Offset 2 is the root's value length. 48 bytes hold twelve of the thirteen words: the plain
    // query hands out what is there, but the typed one must refuse, as its last field would be
    // read from beyond the value.
    Put16(B, 2, 48);
    const void* Value = nullptr;
    uint32_t Length = 0;
    EXPECT_TRUE(VerQueryValue(B.data(), uint32_t(B.size()), QStringLiteral("\\"), Value, Length));
    EXPECT_EQ(Length, 48u);
    EXPECT_FALSE(VerQueryFixedFileInfo(B.data(), uint32_t(B.size())));
}

// ------------------------------------------------------------------ source

TEST(VersionSourceTest, TheProgramsSourceHoldsItsVersionInformation)
{
    // The path comes in as a macro from the build. An unreadable file ends the test with that path
    // in the message.
    std::ifstream In(LP_VERSION_SOURCE);
    ASSERT_TRUE(In) << LP_VERSION_SOURCE;
    std::stringstream Text;
    Text << In.rdbuf();
    const TVersionBlockSource S = ParseVersionSource(Text.str());

    // These are the numeric versions. The strings of the same names are separate entries in the
    // source, and nothing here expects the two to agree.
    EXPECT_EQ(S.Fixed.FileVersionMS, 0x00010001u);
    EXPECT_EQ(S.Fixed.FileVersionLS, 0x00010001u);
    EXPECT_EQ(S.Fixed.ProductVersionMS, 0x00010001u);
    EXPECT_EQ(S.Fixed.ProductVersionLS, 0x00010001u);
    EXPECT_EQ(S.Fixed.FileFlagsMask, 0x3Fu);
    EXPECT_EQ(S.Fixed.FileFlags, 0x2Bu);
    EXPECT_EQ(S.Fixed.FileOS, 0x4u);
    EXPECT_EQ(S.Fixed.FileType, 0x2u);
    EXPECT_EQ(S.Fixed.FileSubtype, 0u);
    EXPECT_EQ(S.Translations, std::vector<uint32_t>{0x04E30419});
    ASSERT_EQ(S.StringTables.size(), 1u);
    EXPECT_EQ(S.StringTables[0].Key, u"041904E3");
    std::vector<std::u16string> Keys;
    for (const TVersionString& Str : S.StringTables[0].Strings)
        Keys.push_back(Str.Key);
    // Compared as a list, so a string that is added, dropped or moved in the source fails here.
    // SpecialBuild stands before PrivateBuild.
    const std::vector<std::u16string> InOrder = {
        u"CompanyName",      u"FileDescription", u"FileVersion",    u"InternalName",
        u"LegalCopyright",   u"LegalTrademarks", u"OriginalFilename", u"ProductName",
        u"ProductVersion",   u"Comments",        u"SpecialBuild",   u"PrivateBuild",
    };
    EXPECT_EQ(Keys, InOrder);
    for (const TVersionString& Str : S.StringTables[0].Strings)
        if (Str.Key == u"CompanyName" || Str.Key == u"LegalCopyright" || Str.Key == u"LegalTrademarks") {
            EXPECT_NE(Str.Value.find(u"Vellmark Technologies LLC"), std::u16string::npos);
        }
}

TEST(VersionSourceTest, ReadsSectionsValuesAndComments)
{
    // One text with the allowed variations together: both line endings, spaces around keys and
    // values, an empty line, decimal and hexadecimal numbers, and an empty value. FileDateLS is
    // the largest 32-bit number, so it must not pass through a signed type.
    const TVersionBlockSource S = ParseVersionSource("# comment\n"
                                                     "[Fixed]\r\n"
                                                     "  FileVersion = 1.0.0.15  \n"
                                                     "ProductVersion=65535.0.1.2\n"
                                                     "FileDateLS = 4294967295\n"
                                                     "\n"
                                                     "[StringFileInfo 040904b0]\n"
                                                     "Comments = a = b # not a comment\n"
                                                     "Empty =\n"
                                                     "[VarFileInfo]\n"
                                                     "Translation = 0x0409 0x04B0, 1049 1251\n");
    EXPECT_EQ(S.Fixed.FileVersionMS, 0x00010000u);
    EXPECT_EQ(S.Fixed.FileVersionLS, 0x0000000Fu);
    EXPECT_EQ(S.Fixed.ProductVersionMS, 0xFFFF0000u);
    EXPECT_EQ(S.Fixed.ProductVersionLS, 0x00010002u);
    EXPECT_EQ(S.Fixed.FileDateLS, 0xFFFFFFFFu);
    ASSERT_EQ(S.StringTables.size(), 1u);
    // Written in lower case in the text and stored in upper case.
    EXPECT_EQ(S.StringTables[0].Key, u"040904B0");
    ASSERT_EQ(S.StringTables[0].Strings.size(), 2u);
    // The first equals sign ends the key. Later ones, and a # inside a value, belong to the text.
    EXPECT_EQ(S.StringTables[0].Strings[0].Value, u"a = b # not a comment");
    EXPECT_EQ(S.StringTables[0].Strings[1].Value, u"");
    // Pairs are divided by commas, language before code page. 1049 is 0x0419 and 1251 is 0x04E3,
    // so the decimal pair becomes 0x04E30419.
    EXPECT_EQ(S.Translations, (std::vector<uint32_t>{0x04B00409, 0x04E30419}));
}

TEST(VersionSourceTest, FaultsNameTheirLine)
{
    const std::string Fixed = "[Fixed]\nFileVersion = 1.1.1.1\nProductVersion = 1.1.1.1\n";
    struct TCase {
        std::string Text;
        // Counted from 1. 0 belongs to a fault of the whole source, such as a required version
        // that appears on no line.
        int Line;
        const char* Message;
    };
    // 65536 is one more than a 16-bit version part holds, and 0x1FFFFFFFF is more than 32 bits. A
    // and a count as the same key, in line with lookups that ignore case. The two UTF-8 cases are
    // a lead byte followed by a byte that continues nothing, and a three-byte character that stops
    // after two.
    const TCase Cases[] = {
        {"Comments = x\n", 1, "stands before any section"},
        {"[Fixed]\nFileVersion = 1.1.1\n", 2, "not a version"},
        {"[Fixed]\nFileVersion = 1.1.1.65536\n", 2, "too large"},
        {"[Fixed]\nFileVersion = 1.x.1.1\n", 2, "not a version"},
        {"[Fixed]\nFileOS = 0x1FFFFFFFF\n", 2, "too large"},
        {"[Fixed]\nFileOS = 0x\n", 2, "not a number"},
        {"[Fixed]\nFileColour = 1\n", 2, "unknown fixed field"},
        {"[Fixed]\nFileFlags = 1\nFileFlags = 2\n", 3, "a second FileFlags"},
        {Fixed + "[StringFileInfo 0419]\n", 4, "eight hexadecimal digits"},
        {Fixed + "[StringFileInfo 041904E3]\nNo equals sign\n", 5, "expected 'Key = value'"},
        {Fixed + "[StringFileInfo 041904E3]\n= value\n", 5, "key is missing"},
        {Fixed + "[StringFileInfo 041904E3]\nA = 1\na = 2\n", 6, "a second a"},
        {Fixed + "[StringFileInfo 041904E3]\nA = \xC3\x28\n", 5, "UTF-8"},
        {Fixed + "[StringFileInfo 041904E3]\nA = \xE2\x82\n", 5, "UTF-8"},
        {Fixed + "[VarFileInfo]\nTranslation = 0x0419\n", 5, "language and a code page"},
        {Fixed + "[VarFileInfo]\nTranslation = 0x10000 0\n", 5, "too large"},
        {Fixed + "[VarFileInfo]\nLanguage = 1\n", 5, "only Translation"},
        {Fixed + "[Strings]\n", 4, "unknown section"},
        {Fixed + "[Fixed\n", 4, "ends with ']'"},
        {"[Fixed]\nFileVersion = 1.1.1.1\n", 0, "needs FileVersion and ProductVersion"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Text);
        try {
            ParseVersionSource(C.Text);
            // Reached just when the parser accepts the text: an error leaves the try block at the
            // call above.
            ADD_FAILURE() << "no error";
        } catch (const EVersionSourceError& E) {
            EXPECT_EQ(E.Line(), C.Line);
            // A part of the message is enough, so the wording around it can change.
            EXPECT_NE(std::string(E.what()).find(C.Message), std::string::npos) << E.what();
        }
    }
}

// --------------------------------------------------------------------- ELF

namespace {

// A minimal ELF file: header, one section's bytes, the section-name table,
// then the section headers (null, names, the section).
std::vector<uint8_t> MakeElf(bool Is64, bool Big, const std::vector<uint8_t>& Payload,
                             const std::string& Name = VersionSectionName)
{
    std::vector<uint8_t> F;
    const auto Put = [&](size_t At, uint64_t V, int Width) {
        if (F.size() < At + size_t(Width))
            F.resize(At + size_t(Width));
        for (int I = 0; I < Width; ++I)
            F[At + size_t(Big ? Width - 1 - I : I)] = uint8_t(V >> (8 * I));
    };
    const size_t HeaderSize = Is64 ? 64 : 52;
    const size_t EntSize = Is64 ? 64 : 40;
    const int Addr = Is64 ? 8 : 4;
    F.resize(HeaderSize);
    // After the magic come the class (1 for 32-bit, 2 for 64-bit), the byte order (1 little, 2
    // big) and the version. These are single bytes, so they need no Put.
    const uint8_t Ident[] = {0x7F, 'E', 'L', 'F', uint8_t(Is64 ? 2 : 1), uint8_t(Big ? 2 : 1), 1};
    std::copy(std::begin(Ident), std::end(Ident), F.begin());
    const size_t PayloadAt = F.size();
    F.insert(F.end(), Payload.begin(), Payload.end());
    const size_t NamesAt = F.size();
    // The count of 11 is needed: without it the string would end at its leading zero. It also
    // fixes the name offsets used below, .shstrtab at 1 and Name at 11.
    const std::string Names = std::string("\0.shstrtab\0", 11) + Name + '\0';
    F.insert(F.end(), Names.begin(), Names.end());
    // Brings the header table to a multiple of 8, the alignment of its widest fields.
    while (F.size() % 8 != 0)
        F.push_back(0);
    const size_t ShOff = F.size();
    // New bytes are zero, so entry 0 is already the null section and needs no call to Section.
    F.resize(ShOff + 3 * EntSize);
    Put(16, 1, 2);  // relocatable
    Put(18, Is64 ? 62 : 3, 2);
    Put(20, 1, 4);
    // From here on come the table's offset, the header's size, the entry size, the number of
    // sections and the index of the name table. Most of the places differ between the classes
    // because addresses and offsets are 4 or 8 bytes wide.
    Put(Is64 ? 40 : 32, ShOff, Addr);
    Put(Is64 ? 52 : 40, HeaderSize, 2);
    Put(Is64 ? 58 : 46, EntSize, 2);
    Put(Is64 ? 60 : 48, 3, 2);
    Put(Is64 ? 62 : 50, 1, 2);
    // Fills in the name, type, offset and size of one header and leaves its other fields zero.
    const auto Section = [&](size_t Index, uint32_t NameAt, uint32_t Type, size_t Offset, size_t Size) {
        const size_t S = ShOff + Index * EntSize;
        Put(S, NameAt, 4);
        Put(S + 4, Type, 4);
        Put(S + (Is64 ? 24 : 16), Offset, Addr);
        Put(S + (Is64 ? 32 : 20), Size, Addr);
    };
    // Type 3 is a string table and type 1 plain contents. Index 1 must stay the name table, since
    // the file header says so and TElf64 users patch it there.
    Section(1, 1, 3, NamesAt, Names.size());
    Section(2, 11, 1, PayloadAt, Payload.size());
    return F;
}

// Field offsets of the 64-bit little-endian file MakeElf writes.
struct TElf64 {
    // Offsets in the file header of the table's position, the entry size, the section count and
    // the name table's index.
    static constexpr size_t ShOff = 40, ShEntSize = 58, ShNum = 60, ShStrNdx = 62;
    // Takes the low 32 bits of an 8-byte field, enough for the small files built here.
    static size_t Table(const std::vector<uint8_t>& F) { return At32(F, ShOff); }
    static size_t Sec(const std::vector<uint8_t>& F, size_t I) { return Table(F) + 64 * I; }
};

// Runs the section search on a vector in place of a file. Reads that would leave the vector are
// refused and, when OutsideReads is given, counted, so a test can tell a search that checks its
// ranges first from one that relies on the refusal.
std::optional<TFileSpan> FindInMemory(const std::vector<uint8_t>& File, int* OutsideReads = nullptr)
{
    const auto ReadAt = [&](uint64_t Offset, uint64_t Size, void* Data) {
        // Offset is compared first so that the subtraction cannot wrap. Adding Offset and Size
        // instead could overflow for the huge values the corrupt headers hold.
        if (Offset > File.size() || Size > File.size() - Offset) {
            if (OutsideReads)
                ++*OutsideReads;
            return false;
        }
        std::memcpy(Data, File.data() + Offset, Size);
        return true;
    };
    return FindElfSection(File.size(), ReadAt, VersionSectionName);
}

bool WriteFile(const QString& Path, const std::vector<uint8_t>& Bytes)
{
    QFile F(Path);
    // A short write counts as a failure, so a test cannot go on with half a file.
    return F.open(QIODevice::WriteOnly) &&
           F.write(reinterpret_cast<const char*>(Bytes.data()), qint64(Bytes.size())) == qint64(Bytes.size());
}

std::vector<uint8_t> ReadFile(const QString& Path)
{
    QFile F(Path);
    // A file that cannot be opened gives the same empty result as an empty file. The truncation
    // test uses this to notice that the program is not there.
    if (!F.open(QIODevice::ReadOnly))
        return {};
    const QByteArray All = F.readAll();
    return std::vector<uint8_t>(All.begin(), All.end());
}

uint32_t SizeOf(const QString& File)
{
    // Starts at 99 so that the check for 0 shows the call has set it, also when no version
    // information is found.
    uint32_t Handle = 99;
    const uint32_t Size = TElfVersionInfoReader().GetFileVersionInfoSize(File, Handle);
    EXPECT_EQ(Handle, 0u);
    return Size;
}

std::vector<uint8_t> BlockOf(const QString& File, uint32_t Size)
{
    // Filled with 0xAA, so bytes the reader leaves alone do not pass for zeros. A refused read
    // comes back as an empty vector.
    std::vector<uint8_t> B(Size, 0xAA);
    if (!TElfVersionInfoReader().GetFileVersionInfo(File, 0, Size, B.data()))
        return {};
    return B;
}

const QString Project1 = QStringLiteral(LP_PROJECT1_PATH);

}  // namespace

TEST(VersionElfTest, FindsTheSectionInEveryClassAndByteOrder)
{
    QTemporaryDir Dir;
    const std::vector<uint8_t> Block = WriteVersionBlock(SampleSource());
    for (bool Is64 : {false, true}) {
        for (bool Big : {false, true}) {
            SCOPED_TRACE(std::string(Is64 ? "ELF64" : "ELF32") + (Big ? " big-endian" : " little-endian"));
            const QString Path = Dir.filePath(QStringLiteral("elf%1%2").arg(int(Is64)).arg(int(Big)));
            ASSERT_TRUE(WriteFile(Path, MakeElf(Is64, Big, Block)));
            // Ends the test on a wrong size, before that size is relied on to compare the
            // contents.
            ASSERT_EQ(SizeOf(Path), Block.size());
            EXPECT_EQ(BlockOf(Path, uint32_t(Block.size())), Block);
        }
    }
}

TEST(VersionElfTest, ReadsAsMuchAsAsked)
{
    QTemporaryDir Dir;
    const std::vector<uint8_t> Block = WriteVersionBlock(SampleSource());
    const QString Path = Dir.filePath(QStringLiteral("elf"));
    ASSERT_TRUE(WriteFile(Path, MakeElf(true, false, Block)));
    std::vector<uint8_t> Short = BlockOf(Path, 10);
    EXPECT_EQ(Short, std::vector<uint8_t>(Block.begin(), Block.begin() + 10));
    std::vector<uint8_t> Long = BlockOf(Path, uint32_t(Block.size() + 8));
    ASSERT_EQ(Long.size(), Block.size() + 8);
    EXPECT_TRUE(std::equal(Block.begin(), Block.end(), Long.begin()));
    // The buffer held 0xAA before the call, so these zeros were written by the reader.
    EXPECT_EQ(std::vector<uint8_t>(Long.end() - 8, Long.end()), std::vector<uint8_t>(8, 0)) << "zeros past the end";
    uint8_t Byte = 0;
    EXPECT_FALSE(TElfVersionInfoReader().GetFileVersionInfo(Path, 0, 0, &Byte));
    EXPECT_FALSE(TElfVersionInfoReader().GetFileVersionInfo(Path, 0, 4, nullptr));
}

// Many sections move the count and the name table's index into section 0.
TEST(VersionElfTest, FollowsExtendedSectionNumbering)
{
    std::vector<uint8_t> F = MakeElf(true, false, WriteVersionBlock(SampleSource()));
    // A count of 0 and an index of 0xFFFF are ELF's marks for values held in section 0, in sh_size
    // and sh_link. One byte is enough for each below, as both fields are zero and the file is
    // little-endian.
    Put16(F, TElf64::ShNum, 0);
    Put16(F, TElf64::ShStrNdx, 0xFFFF);
    F[TElf64::Sec(F, 0) + 32] = 3;  // sh_size: the count
    F[TElf64::Sec(F, 0) + 40] = 1;  // sh_link: the name table
    EXPECT_TRUE(FindInMemory(F));
}

TEST(VersionElfTest, CorruptHeadersFindNothing)
{
    const std::vector<uint8_t> Good = MakeElf(true, false, WriteVersionBlock(SampleSource()));
    // Shows that the file is found before any damage, so each miss below comes from its
    // corruption.
    ASSERT_TRUE(FindInMemory(Good));
    const size_t Names = TElf64::Sec(Good, 1);
    const size_t Version = TElf64::Sec(Good, 2);
    // Little-endian and in place, to suit the one kind of file this test uses.
    const auto Set = [](std::vector<uint8_t>& F, size_t At, uint64_t V, int Width) {
        for (int I = 0; I < Width; ++I)
            F[At + size_t(I)] = uint8_t(V >> (8 * I));
    };
    struct TCase {
        const char* Name;
        std::function<void(std::vector<uint8_t>&)> Corrupt;
    };
    // The huge values are chosen so that offset plus size would wrap to something small. An entry
    // size of 40 is that of a 32-bit file, too little here. Type 8 marks a section that takes no
    // space in the file, so its offset and size describe nothing to read. A name table of 15 bytes
    // ends 4 characters into the name that starts at 11.
    const TCase Cases[] = {
        {"magic", [](auto& F) { F[1] = 'e'; }},
        {"class", [](auto& F) { F[4] = 3; }},
        {"byte order", [](auto& F) { F[5] = 0; }},
        {"no section table", [&](auto& F) { Set(F, TElf64::ShOff, 0, 8); }},
        {"section table past the end", [&](auto& F) { Set(F, TElf64::ShOff, F.size() - 10, 8); }},
        {"section table offset overflowing", [&](auto& F) { Set(F, TElf64::ShOff, ~uint64_t(0) - 8, 8); }},
        {"section headers too small", [&](auto& F) { Set(F, TElf64::ShEntSize, 40, 2); }},
        {"more sections than the file holds", [&](auto& F) { Set(F, TElf64::ShNum, 0xFFFE, 2); }},
        {"name table index out of range", [&](auto& F) { Set(F, TElf64::ShStrNdx, 3, 2); }},
        {"name table past the end", [&](auto& F) { Set(F, Names + 24, F.size(), 8); }},
        {"name table size overflowing", [&](auto& F) { Set(F, Names + 32, ~uint64_t(0), 8); }},
        {"name table without contents", [&](auto& F) { Set(F, Names + 4, 8, 4); }},
        {"name past the name table", [&](auto& F) { Set(F, Version, 0xFFFFFFF0, 4); }},
        {"name running over the table's end", [&](auto& F) { Set(F, Names + 32, 15, 8); }},
        {"section past the end", [&](auto& F) { Set(F, Version + 24, F.size() - 4, 8); }},
        {"section size overflowing", [&](auto& F) { Set(F, Version + 32, ~uint64_t(0), 8); }},
        {"section without contents", [&](auto& F) { Set(F, Version + 4, 8, 4); }},
        {"another name",
         [](auto& F) {
             // The search gives the name's first byte, so one character changes and the table
             // keeps its size.
             const std::string Name = VersionSectionName;
             *std::search(F.begin(), F.end(), Name.begin(), Name.end()) = '_';
         }},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        std::vector<uint8_t> F = Good;
        C.Corrupt(F);
        int OutsideReads = 0;
        EXPECT_FALSE(FindInMemory(F, &OutsideReads));
        // A miss is not enough: the search must reject a bad range by itself, without asking for
        // bytes outside the file.
        EXPECT_EQ(OutsideReads, 0);
    }
}

// The section headers come last, so every cut loses them.
TEST(VersionElfTest, TruncatedFilesFindNothing)
{
    const std::vector<uint8_t> Block = WriteVersionBlock(SampleSource());
    for (bool Is64 : {false, true}) {
        const std::vector<uint8_t> Whole = MakeElf(Is64, false, Block);
        // Stops one short of the whole file, which does hold the section.
        for (size_t N = 0; N < Whole.size(); ++N) {
            int OutsideReads = 0;
            EXPECT_FALSE(FindInMemory(std::vector<uint8_t>(Whole.begin(), Whole.begin() + std::ptrdiff_t(N)),
                                      &OutsideReads))
                << N;
            EXPECT_EQ(OutsideReads, 0) << N;
        }
    }

    // The same through files, on the real program when it is there.
    QTemporaryDir Dir;
    std::vector<uint8_t> Real = ReadFile(Project1);
    // Without the built program a made file takes its place, so these checks run either way.
    if (Real.empty())
        Real = MakeElf(true, false, Block);
    // 63 and 64 are just short of a 64-bit file header and exactly one, with no table behind it.
    // Size - 64 drops as many bytes as one section header has, and size - 1 cuts the last header
    // by a byte.
    for (size_t N : {size_t(0), size_t(3), size_t(16), size_t(63), size_t(64), Real.size() / 2, Real.size() - 64,
                     Real.size() - 1}) {
        const QString Path = Dir.filePath(QStringLiteral("cut%1").arg(N));
        ASSERT_TRUE(WriteFile(Path, std::vector<uint8_t>(Real.begin(), Real.begin() + std::ptrdiff_t(N))));
        EXPECT_EQ(SizeOf(Path), 0u) << N;
        EXPECT_TRUE(BlockOf(Path, 16).empty()) << N;
    }
}

TEST(VersionElfTest, FilesWithoutTheSectionHaveNoVersionInformation)
{
    QTemporaryDir Dir;
    const QString Empty = Dir.filePath(QStringLiteral("empty"));
    const QString Text = Dir.filePath(QStringLiteral("text"));
    ASSERT_TRUE(WriteFile(Empty, {}));
    ASSERT_TRUE(WriteFile(Text, {'h', 'e', 'l', 'l', 'o'}));
    // The first two stand for ordinary executables without the section. The rest cannot be read as
    // ELF at all: a missing file, a directory, an empty file, plain text and an empty path. Each
    // must give size 0 and a refused read, not an error of another kind.
    const QString Files[] = {
        QCoreApplication::applicationFilePath(),
        QStringLiteral("/bin/true"),
        Dir.filePath(QStringLiteral("missing")),
        Dir.path(),
        Empty,
        Text,
        QString(),
    };
    for (const QString& File : Files) {
        SCOPED_TRACE(File.toStdString());
        EXPECT_EQ(SizeOf(File), 0u);
        EXPECT_TRUE(BlockOf(File, 16).empty());
    }
}

TEST(VersionElfTest, TheProgramCarriesItsVersionInformation)
{
    if (!QFile::exists(Project1))
        GTEST_SKIP() << "Project1 is not built: " << Project1.toStdString();
    const uint32_t Size = SizeOf(Project1);
    ASSERT_GT(Size, 0u);
    const std::vector<uint8_t> B = BlockOf(Project1, Size);
    ASSERT_EQ(B.size(), Size);
    const auto String = [&](const char* Key) {
        return VerQueryString(B.data(), Size, QStringLiteral("\\StringFileInfo\\041904E3\\") + QLatin1String(Key))
            .value_or(QStringLiteral("<none>"));
    };
    EXPECT_EQ(String("FileVersion"), QStringLiteral("1.1.1.1"));
    EXPECT_EQ(String("ProductVersion"), QStringLiteral("1.0.0.0"));
    EXPECT_EQ(String("OriginalFilename"), QStringLiteral("Project1.exe"));
    EXPECT_EQ(String("SpecialBuild"), QStringLiteral("2"));
    EXPECT_EQ(String("CompanyName"), QStringLiteral("Vellmark Technologies LLC"));
    const std::optional<TVSFixedFileInfo> F = VerQueryFixedFileInfo(B.data(), Size);
    // Ends the test when there is no fixed part, before F is read.
    ASSERT_TRUE(F);
    EXPECT_EQ(F->dwProductVersionMS, 0x00010001u);
    EXPECT_EQ(F->dwProductVersionLS, 0x00010001u);
    EXPECT_EQ(F->dwFileFlags, 0x2Bu);
    const void* Value = nullptr;
    uint32_t Length = 0;
    ASSERT_TRUE(VerQueryValue(B.data(), Size, QStringLiteral("\\VarFileInfo\\Translation"), Value, Length));
    EXPECT_EQ(std::memcmp(Value, "\x19\x04\xE3\x04", 4), 0);
}
