// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The version label: captions before and after loading, the fall-backs to
// the fixed part, translations, the titles list, and the form it is stored in.
// Blocks are built here with the generator's writer and handed to the label
// through a reader installed for the test.
#include "VersionBlock.h"
#include "VersionLabel.h"

#include "Forms.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <tuple>

using namespace lp;

namespace {

// Builds version blocks in memory, lets a label parse them in Loaded(), and compares the captions
// that come out. A test shapes a TVersionBlockSource, WriteVersionBlock turns it into bytes, and
// the label fetches those bytes through the reader last given to SetVersionInfoReader, a global
// setting that TReaderGuard swaps and restores. The block has to be in place before Loaded() runs,
// because later property writes recompose the caption without reading again. Titles and DemoValues
// are indexed by TVersionType, so their order must follow that enum from vtComments to
// vtPrivateBuild.
const char* const Titles[] = {
    "Comments:",         "Company Name:",      "File Description:", "File Version:",
    "Internal Name:",    "Legal Copyright:",   "Legal Trademarks:", "Original Filename:",
    "Product version:",  "Product Name:",      "Special Build:",    "Private Build:",
};

// Every string differs, so an item that reads another item's key shows.
TVersionBlockSource DemoSource()
{
    TVersionBlockSource S;
    std::tie(S.Fixed.FileVersionMS, S.Fixed.FileVersionLS) = VersionWords(1, 0, 0, 15);
    std::tie(S.Fixed.ProductVersionMS, S.Fixed.ProductVersionLS) = VersionWords(1, 1, 1, 1);
    S.StringTables = {{u"041904E3",
                       {
                           {u"CompanyName", u"Vellmark Technologies LLC"},
                           {u"FileDescription", u"Demo for labels"},
                           {u"FileVersion", u"1.1.1.1"},
                           {u"InternalName", u"project"},
                           {u"LegalCopyright", u"Copyright (c) Vellmark Technologies LLC"},
                           {u"LegalTrademarks", u"Labels is a trademark of Vellmark Technologies LLC"},
                           {u"OriginalFilename", u"Project1.exe"},
                           {u"ProductName", u"Demo"},
                           {u"ProductVersion", u"1.0.0.0"},
                           {u"Comments", u"This is a comments"},
                           {u"SpecialBuild", u"special"},
                           {u"PrivateBuild", u"private"},
                       }}};
    // The low word is the language 0419 and the high word the code page 04E3. The table key puts
    // them the other way round, language first, which gives 041904E3. If the two disagree, the
    // label finds no strings.
    S.Translations = {0x04E30419};
    return S;
}

// Expected texts in enum order, not in the order of the table in DemoSource, where the comments
// come near the end. A value changed there must be changed here too.
const char* const DemoValues[] = {
    "This is a comments", "Vellmark Technologies LLC", "Demo for labels", "1.1.1.1", "project",
    "Copyright (c) Vellmark Technologies LLC", "Labels is a trademark of Vellmark Technologies LLC",
    "Project1.exe", "1.0.0.0", "Demo", "special", "private",
};

// Takes the key out of the first string table, so the block has no entry for it at all. A key that
// is not there leaves the table as it was; a source without tables makes at(0) throw.
void RemoveString(TVersionBlockSource& S, const std::u16string& Key)
{
    auto& Strings = S.StringTables.at(0).Strings;
    Strings.erase(std::remove_if(Strings.begin(), Strings.end(), [&](const TVersionString& X) { return X.Key == Key; }),
                  Strings.end());
}

// Overwrites the value of an existing key in the first table and adds nothing when the key is
// absent. With an empty value the entry stays in the block, which is a different case from
// RemoveString.
void SetString(TVersionBlockSource& S, const std::u16string& Key, const std::u16string& Value)
{
    for (TVersionString& X : S.StringTables.at(0).Strings)
        if (X.Key == Key)
            X.Value = Value;
}

// Hands out one block for any file and records what it was asked.
class TFakeReader : public IVersionInfoReader {
public:
    // A size of 0 is how the label learns that a file has no version information. The handle set
    // here is the one GetFileVersionInfo expects to be given back.
    uint32_t GetFileVersionInfoSize(const QString& File, uint32_t& Handle) const override
    {
        Files.push_back(File);
        Handle = 7;
        return Block ? uint32_t(Block->size()) : 0;
    }
    bool GetFileVersionInfo(const QString&, uint32_t Handle, uint32_t Size, void* Buffer) const override
    {
        // Counted before the failure check, so a failed read shows in Reads as well.
        ++Reads;
        EXPECT_EQ(Handle, 7u) << "the size query's handle comes back";
        if (ReadFails || !Block)
            return false;
        // Copies the smaller of the two sizes, so neither the caller's buffer nor the block is
        // overrun.
        std::memcpy(Buffer, Block->data(), std::min<size_t>(Size, Block->size()));
        return true;
    }

    // Empty stands for a file without version information.
    std::optional<std::vector<uint8_t>> Block;
    // Lets the size query succeed and the read after it fail, a path that an empty Block cannot
    // reach.
    bool ReadFails = false;
    // Mutable because the reader interface is const and the calls still have to be recorded.
    mutable std::vector<QString> Files;
    mutable int Reads = 0;
};

// Sends every query to one real file, whatever the label asks for.
class TRedirectReader : public IVersionInfoReader {
public:
    explicit TRedirectReader(QString Target) : FTarget(std::move(Target)) {}
    uint32_t GetFileVersionInfoSize(const QString&, uint32_t& Handle) const override
    {
        // Both methods use a temporary reader, so no reader object lives from the size query to
        // the read; what links the two calls is the handle and size the caller passes on.
        return TElfVersionInfoReader().GetFileVersionInfoSize(FTarget, Handle);
    }
    bool GetFileVersionInfo(const QString&, uint32_t Handle, uint32_t Size, void* Buffer) const override
    {
        return TElfVersionInfoReader().GetFileVersionInfo(FTarget, Handle, Size, Buffer);
    }

private:
    QString FTarget;
};

// Installs a reader for a scope and puts the previous one back at its end. Guards may nest,
// provided they end in reverse order, as locals and members do. The reader is not owned and must
// outlive the guard; copying is disabled because a second destructor would restore the old reader
// twice.
class TReaderGuard {
public:
    explicit TReaderGuard(const IVersionInfoReader* Reader) : FPrevious(SetVersionInfoReader(Reader)) {}
    ~TReaderGuard() { SetVersionInfoReader(FPrevious); }
    TReaderGuard(const TReaderGuard&) = delete;
    TReaderGuard& operator=(const TReaderGuard&) = delete;

private:
    const IVersionInfoReader* FPrevious;
};

QString Title(int Type) { return QString::fromLatin1(Titles[Type]); }
// The space is added even for an empty value, so a missing company name reads "Company Name: "
// with a trailing blank.
QString WithTitle(int Type, const QString& Value) { return Title(Type) + QLatin1Char(' ') + Value; }
// Stands for a block that could not be had at all; an item merely absent from a block that was
// read shows an empty value instead.
const QString NoInformation = QStringLiteral("<No version information>");

class VersionLabelTest : public ::testing::Test {
protected:
    // A label as the form reader leaves it: constructed, then loaded.
    TVersionLabel* LoadedLabel(const std::optional<TVersionBlockSource>& Source = DemoSource())
    {
        // Replaces whatever block a test had set, so a test that patches the bytes itself has to
        // build its label without this helper. ReadFails is left alone and may be set beforehand.
        // Passing nullopt leaves the reader without a block.
        Reader.Block.reset();
        if (Source)
            Reader.Block = WriteVersionBlock(*Source);
        auto* Label = new TVersionLabel(&Owner);
        Label->Loaded();
        return Label;
    }

    TFakeReader Reader;
    // Declared after Reader and before Owner on purpose. Members are destroyed in reverse, so
    // Owner goes first, then the guard restores the earlier reader, and only then does Reader die;
    // the global pointer is never left aimed at a dead object.
    TReaderGuard Guard{&Reader};
    TComponent Owner{nullptr};
};

}  // namespace

// Loaded() is never called here, so the label must work from its built-in titles and the
// no-information text alone.
TEST_F(VersionLabelTest, ConstructedLabelHasNoInformation)
{
    auto* Label = new TVersionLabel(&Owner);
    EXPECT_EQ(Label->Caption(), QStringLiteral("Comments: <No version information>"));
    EXPECT_EQ(Label->VersionType(), vtComments);
    EXPECT_TRUE(Label->ShowTitle());
    QStringList Defaults;
    for (const char* T : Titles)
        Defaults << QString::fromLatin1(T);
    EXPECT_EQ(Label->Comments().Lines(), Defaults);

    // Walks the enum as integers, which relies on its values being contiguous and starting at 0,
    // the first index of Titles.
    for (int Type = vtComments; Type <= vtPrivateBuild; ++Type) {
        SCOPED_TRACE(Type);
        // The previous pass ended with the title off, so it is switched on again before the titled
        // caption is checked.
        Label->SetShowTitle(true);
        Label->SetVersionType(TVersionType(Type));
        EXPECT_EQ(Label->Caption(), WithTitle(Type, NoInformation));
        // Taken while the title is showing; dropping the title shortens the text, and the width
        // must shrink with it.
        const int TitledWidth = Label->Width();
        Label->SetShowTitle(false);
        EXPECT_EQ(Label->Caption(), NoInformation);
        EXPECT_LT(Label->Width(), TitledWidth) << "the label sizes itself to the caption";
    }
    EXPECT_TRUE(Reader.Files.empty()) << "only Loaded reads the file";
}

TEST_F(VersionLabelTest, LoadedLabelShowsEachItem)
{
    auto* Label = LoadedLabel();
    for (int Type = vtComments; Type <= vtPrivateBuild; ++Type) {
        SCOPED_TRACE(Type);
        const QString Value = QString::fromLatin1(DemoValues[Type]);
        Label->SetShowTitle(true);
        Label->SetVersionType(TVersionType(Type));
        EXPECT_EQ(Label->Caption(), WithTitle(Type, Value));
        Label->SetShowTitle(false);
        EXPECT_EQ(Label->Caption(), Value);
    }
}

TEST_F(VersionLabelTest, ReadsTheRunningProgramOnceWhenLoaded)
{
    auto* Label = LoadedLabel();
    // Application can be null in a test process, in which case Qt's own path of the executable is
    // the expected name.
    const QString ExeName = Application ? Application->ExeName() : QCoreApplication::applicationFilePath();
    EXPECT_EQ(Reader.Files, std::vector<QString>{ExeName});
    EXPECT_EQ(Reader.Reads, 1);
    // Three property writes, the last one repeating a value already held. They recompose the
    // caption from what Loaded() kept, so the counts below stay at one query and one read.
    Label->SetVersionType(vtFileVersion);
    Label->SetShowTitle(false);
    Label->SetVersionType(vtFileVersion);
    EXPECT_EQ(Label->Caption(), QStringLiteral("1.1.1.1"));
    EXPECT_EQ(Reader.Files.size(), 1u);
    EXPECT_EQ(Reader.Reads, 1);
}

TEST_F(VersionLabelTest, WithoutABlockEveryItemSaysSo)
{
    struct TCase {
        const char* Name;
        bool HasBlock;
        bool ReadFails;
    };
    // The first case stops at a size of 0. The second supplies a block, so the size is positive
    // and only the read returns false. Both must end in the same caption.
    for (const TCase& C : {TCase{"no version information", false, false}, TCase{"the read fails", true, true}}) {
        SCOPED_TRACE(C.Name);
        Reader.ReadFails = C.ReadFails;
        auto* Label = LoadedLabel(C.HasBlock ? std::optional(DemoSource()) : std::nullopt);
        EXPECT_EQ(Label->Caption(), WithTitle(vtComments, NoInformation));
        Label->SetVersionType(vtFileVersion);
        EXPECT_EQ(Label->Caption(), WithTitle(vtFileVersion, NoInformation));
        Label->SetShowTitle(false);
        EXPECT_EQ(Label->Caption(), NoInformation);
    }
}

// What an item shows for blocks that lack a string, a translation or a fixed
// part: strings win, the two versions fall back to the fixed part.
TEST_F(VersionLabelTest, ItemValuesFallBackAndFollowTheTranslation)
{
    // Change edits a fresh copy of the demo source, Type picks the item to show, and Caption is
    // the full expected text with its title.
    struct TCase {
        const char* Name;
        std::function<void(TVersionBlockSource&)> Change;
        TVersionType Type;
        const char* Caption;
    };
    const TCase Cases[] = {
        {"file version string absent", [](auto& S) { RemoveString(S, u"FileVersion"); }, vtFileVersion,
         "File Version: 1.0.0.15"},
        {"file version string empty", [](auto& S) { SetString(S, u"FileVersion", u""); }, vtFileVersion,
         "File Version: 1.0.0.15"},
        {"file version string kept as written", [](auto& S) { SetString(S, u"FileVersion", u"01.1 beta"); },
         vtFileVersion, "File Version: 01.1 beta"},
        {"product version string absent", [](auto& S) { RemoveString(S, u"ProductVersion"); }, vtProductVersion,
         "Product version: 1.1.1.1"},
        {"product version string beside another fixed one", [](auto&) {}, vtProductVersion,
         "Product version: 1.0.0.0"},
        {"string without fall-back absent", [](auto& S) { RemoveString(S, u"CompanyName"); }, vtCompanyName,
         "Company Name: "},
        {"string without fall-back empty", [](auto& S) { SetString(S, u"Comments", u""); }, vtComments,
         "Comments: "},
        {"no translation: strings empty", [](auto& S) { S.Translations.clear(); }, vtCompanyName, "Company Name: "},
        {"no translation: versions from the fixed part", [](auto& S) { S.Translations.clear(); }, vtProductVersion,
         "Product version: 1.1.1.1"},
        {"translation 0409/04B0",
         [](auto& S) {
             // Key and translation change together: low word 0409 and high word 04B0 form the key
             // 040904B0, so the lookup still succeeds.
             S.StringTables[0].Key = u"040904B0";
             S.Translations = {0x04B00409};
         },
         vtOriginalFilename, "Original Filename: Project1.exe"},
        {"table under another translation", [](auto& S) { S.Translations = {0x04B00409}; }, vtOriginalFilename,
         "Original Filename: "},
        {"only the first translation counts",
         [](auto& S) {
             // The added table comes second in the block but belongs to the first translation.
             // "Other" instead of "Demo" shows that the table is chosen by translation, not by its
             // position.
             S.StringTables.push_back({u"040904B0", {{u"ProductName", u"Other"}}});
             S.Translations = {0x04B00409, 0x04E30419};
         },
         vtProductName, "Product Name: Other"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Made anew for each case, so one case's edits cannot leak into the next.
        TVersionBlockSource S = DemoSource();
        C.Change(S);
        auto* Label = LoadedLabel(S);
        Label->SetVersionType(C.Type);
        EXPECT_EQ(Label->Caption(), QString::fromUtf8(C.Caption));
    }
}

TEST_F(VersionLabelTest, ACorruptFixedPartGivesNoFallBack)
{
    TVersionBlockSource S = DemoSource();
    RemoveString(S, u"FileVersion");
    // Written straight to the reader, since LoadedLabel would replace the block and lose the
    // patched byte.
    Reader.Block = WriteVersionBlock(S);
    (*Reader.Block)[2] = 8;  // the root's value: 8 bytes, too short for a fixed part
    auto* Label = new TVersionLabel(&Owner);
    Label->Loaded();
    Label->SetVersionType(vtFileVersion);
    // The title is followed by nothing, not by the no-information text: the block itself was read,
    // and only the fall-back is lacking.
    EXPECT_EQ(Label->Caption(), QStringLiteral("File Version: "));
}

TEST_F(VersionLabelTest, AnEmptiedTitlesListRefillsAndKeepsTheCaption)
{
    auto* Label = LoadedLabel();
    Label->Comments().SetStrings(vtComments, QStringLiteral("Remarks:"));
    // Sets the type already held, which is enough to bring the new title into the caption.
    Label->SetVersionType(vtComments);
    const QString Before = Label->Caption();
    EXPECT_EQ(Before, QStringLiteral("Remarks: This is a comments"));

    // An empty list is replaced by the twelve default titles, so "Remarks:" is gone from the list
    // while the caption still shows it.
    Label->SetComments(TStringList());
    EXPECT_EQ(Label->Comments().Count(), 12);
    EXPECT_EQ(Label->Comments().Strings(vtProductVersion), QStringLiteral("Product version:"));
    EXPECT_EQ(Label->Caption(), Before) << "a change of titles alone does not recompose";

    // Clearing the list in place refills it too, so the refill does not depend on going through
    // SetComments.
    Label->Comments().Clear();
    EXPECT_EQ(Label->Comments().Count(), 12);
}

// Writing the value already held still rebuilds the caption, so changed
// titles appear.
TEST_F(VersionLabelTest, EveryWriteRecomposes)
{
    auto* Label = LoadedLabel();
    Label->Comments().SetStrings(vtComments, QStringLiteral("Note:"));
    EXPECT_EQ(Label->Caption(), QStringLiteral("Comments: This is a comments"));
    // vtComments is already the current type. A setter that returned early on an equal value would
    // keep the old "Comments:" title.
    Label->SetVersionType(vtComments);
    EXPECT_EQ(Label->Caption(), QStringLiteral("Note: This is a comments"));
    Label->Comments().SetStrings(vtComments, QStringLiteral("N.B.:"));
    // The same rule for the other setter: the title is already on, and writing true still
    // recomposes.
    Label->SetShowTitle(true);
    EXPECT_EQ(Label->Caption(), QStringLiteral("N.B.: This is a comments"));
}

TEST_F(VersionLabelTest, AShortTitlesListRaisesTheListsIndexError)
{
    auto* Label = LoadedLabel();
    // Five titles cover indexes 0 to 4. A short list is kept as given; only an empty one is
    // refilled.
    TStringList Five;
    Five.SetLines({QStringLiteral("1:"), QStringLiteral("2:"), QStringLiteral("3:"), QStringLiteral("4:"),
                   QStringLiteral("5:")});
    Label->SetComments(Five);

    // vtInternalName is 4, the last index the list can serve, so it takes "5:".
    Label->SetVersionType(vtInternalName);
    EXPECT_EQ(Label->Caption(), QStringLiteral("5: project"));
    try {
        // vtLegalCopyright is 5, one past the end. The setter stores the type first and then
        // composes, so the error leaves the new type beside the old caption.
        Label->SetVersionType(vtLegalCopyright);
        ADD_FAILURE() << "no error";
    } catch (const EStringListError& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("List index out of bounds (5)"));
    }
    EXPECT_EQ(Label->VersionType(), vtLegalCopyright) << "stored before the title is read";
    EXPECT_EQ(Label->Caption(), QStringLiteral("5: project")) << "the caption stays";

    // The title is still on and the type is still 5, so recomposing hits the same missing index.
    EXPECT_THROW(Label->SetShowTitle(true), EStringListError);
    Label->SetShowTitle(false);
    EXPECT_EQ(Label->Caption(), QStringLiteral("Copyright (c) Vellmark Technologies LLC")) << "titles not consulted";
}

// ShowTitle is stored only when off, VersionType always, the titles always;
// reading the form back loads the label, which then reads its block.
TEST_F(VersionLabelTest, FormRoundTrip)
{
    TForm Form(nullptr);
    Form.SetName(QStringLiteral("Form1"));
    auto* Label = new TVersionLabel(&Form);
    Label->SetName(QStringLiteral("VersionLabel1"));
    Label->SetParent(&Form);
    const QString Plain = WriteComponents(Form);
    EXPECT_TRUE(Plain.contains(QStringLiteral("VersionType = vtComments"))) << Plain.toStdString();
    EXPECT_TRUE(Plain.contains(QStringLiteral("'Product version:'"))) << Plain.toStdString();
    EXPECT_FALSE(Plain.contains(QStringLiteral("ShowTitle"))) << Plain.toStdString();
    EXPECT_FALSE(Plain.contains(QStringLiteral("Caption"))) << Plain.toStdString();
    EXPECT_FALSE(Plain.contains(QStringLiteral("AutoSize"))) << Plain.toStdString();

    Label->Comments().SetStrings(vtFileVersion, QStringLiteral("Build:"));
    // This label was never loaded, so its caption is now "Build: <No version information>", the
    // longer text the width check further down compares against.
    Label->SetVersionType(vtFileVersion);
    Label->SetShowTitle(false);
    Label->SetShowTitle(true);
    const QString Stored = WriteComponents(Form);
    EXPECT_TRUE(Stored.contains(QStringLiteral("VersionType = vtFileVersion"))) << Stored.toStdString();

    // Has to be set before ReadComponents, because reading the form runs Loaded() and the label
    // fetches its block there.
    Reader.Block = WriteVersionBlock(DemoSource());
    TForm Copy(nullptr);
    ReadComponents(Copy, Stored);
    auto* Read = dynamic_cast<TVersionLabel*>(Copy.FindComponent(QStringLiteral("VersionLabel1")));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->Caption(), QStringLiteral("Build: 1.1.1.1"));
    EXPECT_EQ(Read->Comments().Lines(), Label->Comments().Lines());
    EXPECT_LT(Read->Width(), Label->Width()) << "sized to its caption, shorter than the one without information";

    Read->SetShowTitle(false);
    EXPECT_TRUE(WriteComponents(Copy).contains(QStringLiteral("ShowTitle = False")));
}

// The whole road: the real program's section, found in a copy of the file.
TEST_F(VersionLabelTest, ShowsTheProgramsOwnVersionInformation)
{
    const QString Project1 = QStringLiteral(LP_PROJECT1_PATH);
    // The program is a separate build target, so a missing file skips the test instead of failing
    // it.
    if (!QFile::exists(Project1))
        GTEST_SKIP() << "Project1 is not built: " << Project1.toStdString();
    QTemporaryDir Dir;
    const QString Copy = Dir.filePath(QStringLiteral("Project1"));
    ASSERT_TRUE(QFile::copy(Project1, Copy));
    TRedirectReader Redirect(Copy);
    // Nests inside the fixture's guard and ends first, which puts the fake reader back. Redirect
    // is declared before it and so outlives it.
    TReaderGuard Use(&Redirect);

    auto* Label = new TVersionLabel(&Owner);
    Label->Loaded();
    EXPECT_EQ(Label->Caption(), QStringLiteral("Comments: This is a comments"));
    // DemoValues does not fit here: the real program carries "2" for both the special and the
    // private build, where the demo source has words.
    const std::pair<TVersionType, const char*> Items[] = {
        {vtFileVersion, "1.1.1.1"},   {vtProductVersion, "1.0.0.0"}, {vtOriginalFilename, "Project1.exe"},
        {vtSpecialBuild, "2"},        {vtPrivateBuild, "2"},         {vtFileDescription, "Demo for labels"},
        {vtInternalName, "project"},  {vtProductName, "Demo"},
    };
    for (const auto& [Type, Value] : Items) {
        Label->SetShowTitle(true);
        Label->SetVersionType(Type);
        EXPECT_EQ(Label->Caption(), WithTitle(Type, QString::fromLatin1(Value)));
        Label->SetShowTitle(false);
        EXPECT_EQ(Label->Caption(), QString::fromLatin1(Value));
    }
}
