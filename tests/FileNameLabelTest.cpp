// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The file name label: the shortening sequences with either separator, and
// what the label draws in its canvas's own font.
#include "FileNameLabel.h"
#include "Forms.h"
#include "PaintHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace lp;
using namespace lp::test;

namespace {

// Every text FitFileName would show, in order, when nothing fits: the texts
// it measures, then the one it settles on without measuring.
std::vector<std::string> Shortenings(const char* Path, QChar Separator)
{
    std::vector<std::string> Seen;
    // A limit of -1 is below the width of any text, even an empty one, so the shortening runs to
    // its end.
    const QString Result = FitFileName(
        QString::fromUtf8(Path),
        [&Seen](const QString& S) {
            Seen.push_back(S.toStdString());
            return static_cast<int>(S.size());
        },
        -1, Separator);
    // The last text is returned without being measured, so it is added here, unless it equals the
    // last one recorded and would stand twice.
    if (Seen.empty() || Seen.back() != Result.toStdString())
        Seen.push_back(Result.toStdString());
    return Seen;
}

// A width of one pixel per character.
int Chars(const QString& S) { return static_cast<int>(S.size()); }

// Results starts with the whole path and ends with the bare name. ExpectFirstFit relies on the
// list being complete and in order.
struct SequenceCase {
    const char* Path;
    std::vector<std::string> Results;
};

// A drive stays until the folder is down to "\...\", then goes together with the leading
// separator. When the folder is just "\", the separator goes first and the drive next: C:\a.txt,
// C:a.txt, a.txt. The double separator of a server path counts as an empty first folder, and
// putting "..." in its place makes the path longer, from 25 characters to 28.
const SequenceCase BackslashCases[] = {
    {R"(C:\Data\Reports\2001\summary.txt)",
     {R"(C:\Data\Reports\2001\summary.txt)", R"(C:\...\Reports\2001\summary.txt)", R"(C:\...\2001\summary.txt)",
      R"(C:\...\summary.txt)", R"(...\summary.txt)", "summary.txt"}},
    {R"(\\server\share\docs\a.txt)",
     {R"(\\server\share\docs\a.txt)", R"(\...\server\share\docs\a.txt)", R"(\...\share\docs\a.txt)",
      R"(\...\docs\a.txt)", R"(\...\a.txt)", R"(...\a.txt)", "a.txt"}},
    {R"(C:\a.txt)", {R"(C:\a.txt)", "C:a.txt", "a.txt"}},
    {"C:a.txt", {"C:a.txt", "a.txt"}},
    {R"(docs\old\a.txt)", {R"(docs\old\a.txt)", R"(...\old\a.txt)", R"(...\a.txt)", "a.txt"}},
    {"a.txt", {"a.txt"}},
    // A folder named with a leading period loses four characters as "...\"
    // would, so a short one takes the next folder with it.
    {R"(\.a\b\c\x.txt)", {R"(\.a\b\c\x.txt)", R"(\...\c\x.txt)", R"(\...\x.txt)", R"(...\x.txt)", "x.txt"}},
};

// On this platform: no drives, and a colon is an ordinary character.
const SequenceCase SlashCases[] = {
    {"/Data/Reports/2001/summary.txt",
     {"/Data/Reports/2001/summary.txt", "/.../Reports/2001/summary.txt", "/.../2001/summary.txt",
      "/.../summary.txt", ".../summary.txt", "summary.txt"}},
    {"//server/share/docs/a.txt",
     {"//server/share/docs/a.txt", "/.../server/share/docs/a.txt", "/.../share/docs/a.txt", "/.../docs/a.txt",
      "/.../a.txt", ".../a.txt", "a.txt"}},
    {"/a.txt", {"/a.txt", "a.txt"}},
    {"docs/old/a.txt", {"docs/old/a.txt", ".../old/a.txt", ".../a.txt", "a.txt"}},
    {"a.txt", {"a.txt"}},
    {"C:/x/a:b.txt", {"C:/x/a:b.txt", ".../x/a:b.txt", ".../a:b.txt", "a:b.txt"}},
    {R"(/back\slash/a.txt)", {R"(/back\slash/a.txt)", "/.../a.txt", ".../a.txt", "a.txt"}},
};

// Counts the calls and passes them on, so the label behaves as usual while a test sees whether a
// setter asked for a repaint.
class CountingFileNameLabel : public TFileNameLabel {
public:
    using TFileNameLabel::TFileNameLabel;
    void Invalidate() override
    {
        ++Invalidations;
        TFileNameLabel::Invalidate();
    }
    int Invalidations = 0;
};

class FileNameLabelTest : public ::testing::Test {
protected:
    FileNameLabelTest()
    {
        Label = new CountingFileNameLabel(&Owner);
        // The label's own font must play no part in what it draws.
        Label->Font().SetName(QStringLiteral("Courier New"));
        Label->Font().SetHeight(-30);
        Label->Font().SetColor(clRed);
        Label->SetColor(clYellow);
        Label->SetBounds(0, 0, 200, 20);
    }

    // Text drawn as the label must draw it: a fresh canvas's font, the
    // given flags, over the label's background.
    QImage Reference(const QString& Text, uint32_t Flags, std::optional<TColor> Background = clYellow)
    {
        QImage Image(Label->Width(), Label->Height(), QImage::Format_ARGB32_Premultiplied);
        // Without a colour the image is filled with Backdrop, which is what a transparent label
        // must leave showing around its text.
        Image.fill(ToQColor(Background.value_or(Backdrop)));
        TCanvas Canvas;
        Canvas.Attach(&Image);
        TRect R = Rect(0, 0, Image.width(), Image.height());
        // A clear brush keeps the text from painting a box over the fill, so the pixels outside
        // the glyphs stay as filled.
        Canvas.Brush().Style = TBrushStyle::bsClear;
        DrawText(Canvas, Text, R, Flags);
        Canvas.Detach();
        return Image;
    }

    // Measures in a new canvas's font, the one Reference draws with, so a width from here matches
    // the pictures compared.
    int DefaultWidth(const QString& Text) const { return TCanvas().TextWidth(Text); }

    TComponent Owner{nullptr};
    CountingFileNameLabel* Label = nullptr;
};

}  // namespace

TEST(FileNameFit, BackslashSequences)
{
    // The separator is an argument, so the drive and backslash rules are checked whatever platform
    // runs the test.
    for (const SequenceCase& C : BackslashCases)
        EXPECT_EQ(Shortenings(C.Path, QLatin1Char('\\')), C.Results) << C.Path;
}

TEST(FileNameFit, SlashSequences)
{
    for (const SequenceCase& C : SlashCases)
        EXPECT_EQ(Shortenings(C.Path, QLatin1Char('/')), C.Results) << C.Path;
}

// With the limit set to the width of each step in turn, the result is the
// first step at most that wide: a text as wide as the limit fits, and a path
// that grows at its first pass may fit a later step's width unshortened.
template <size_t N>
void ExpectFirstFit(const SequenceCase (&Cases)[N], QChar Separator)
{
    for (const SequenceCase& C : Cases) {
        for (const std::string& Step : C.Results) {
            const int Limit = Chars(QString::fromStdString(Step));
            size_t First = 0;
            // Needs no bounds check: Step itself is in Results and is exactly Limit wide, so the
            // loop stops there at the latest. For the server path with a limit of 28, the width of
            // its second step, it stops at 0, because the whole path is just 25 wide.
            while (Chars(QString::fromStdString(C.Results[First])) > Limit)
                ++First;
            EXPECT_EQ(FitFileName(QString::fromUtf8(C.Path), Chars, Limit, Separator).toStdString(),
                      C.Results[First])
                << C.Path << " at width " << Limit;
        }
    }
}

TEST(FileNameFit, StopsAtTheFirstTextThatFits)
{
    ExpectFirstFit(BackslashCases, QLatin1Char('\\'));
    ExpectFirstFit(SlashCases, QLatin1Char('/'));
}

TEST(FileNameFit, DropFirstFolderSteps)
{
    struct Case {
        const char* Before;
        const char* After;
    };
    // The input is a folder part with its closing separator. Except for a lone "/", a leading
    // separator is kept; an earlier "..." gives way together with the folder after it; and "a/"
    // grows to ".../". "/.../" leaves "/" here, while a whole path goes on to ".../a.txt": that
    // step is the caller's, as the first branch in the loop of WalkedFit shows.
    const Case Cases[] = {
        {"/", ""},
        {"/a/b/", "/.../b/"},
        {"/.../b/", "/.../"},
        {"/.../", "/"},
        {"a/b/", ".../b/"},
        {".../", ""},
        {"a/", ".../"},
    };
    for (const Case& C : Cases) {
        QString Folder = QString::fromLatin1(C.Before);
        DropFirstFolder(Folder, QLatin1Char('/'));
        EXPECT_EQ(Folder.toStdString(), C.After) << C.Before;
    }
}

namespace {

// Shortening one folder at a time and measuring every text, as simply as it
// can be written: what the bisecting FitFileName must agree with.
QString WalkedFit(const QString& Path, const TTextMeasure& Width, int MaxWidth, QChar Separator)
{
    const bool Windows = Separator == QLatin1Char('\\');
    qsizetype End = Path.lastIndexOf(Separator);
    // A colon ends the folder part too. In C:a.txt End is 1, which makes Folder "C:" and Name
    // "a.txt"; the split below then moves "C:" to Drive and leaves Folder empty. With no separator
    // or colon End is -1, and Name is the whole path.
    if (Windows)
        End = std::max(End, Path.lastIndexOf(QLatin1Char(':')));
    QString Drive;
    QString Folder = Path.left(End + 1);
    const QString Name = Path.mid(End + 1);
    if (Windows && Folder.size() >= 2 && Folder.at(1) == QLatin1Char(':')) {
        Drive = Folder.left(2);
        Folder.remove(0, 2);
    }
    const QString RootedEllipsis = Separator + QStringLiteral("...") + Separator;
    QString Result = Path;
    // A bare name is returned however wide it is. Testing for one first means that it isn't
    // measured either.
    while ((!Folder.isEmpty() || !Drive.isEmpty()) && Width(Result) > MaxWidth) {
        // DropFirstFolder would turn "\...\" into a lone "\". This branch drops the drive and the
        // leading separator instead, so C:\...\a.txt becomes ...\a.txt.
        if (Folder == RootedEllipsis) {
            Drive.clear();
            Folder = QStringLiteral("...") + Separator;
        } else if (Folder.isEmpty()) {
            // Reached with a drive and no folder: C:a.txt becomes a.txt.
            Drive.clear();
        } else {
            DropFirstFolder(Folder, Separator);
        }
        Result = Drive + Folder + Name;
    }
    return Result;
}

}  // namespace

// Paths of up to forty folders made of the characters that steer the
// shortening (separators of both kinds, periods, colons), at every width
// from nothing to the whole path, in characters and in the canvas's font.
TEST(FileNameFit, BisectingAgreesWithWalkingEveryFolder)
{
    // A fixed seed gives the same paths on each run with the same standard library, so a failing
    // path comes back.
    std::mt19937 Random(20011215);
    const auto Below = [&Random](int N) { return std::uniform_int_distribution<int>(0, N - 1)(Random); };
    // W and i differ in width in a proportional font, so there a text with fewer characters isn't
    // always the narrower one.
    const QString Letters = QStringLiteral("ab.:\\/Wi");
    const auto Piece = [&](int Longest) {
        QString Text;
        // The length is drawn once, when the loop starts, and may be 0. Pieces can be empty or
        // hold separators, so doubled separators and more levels than the folder count come up.
        for (int I = Below(Longest + 1); I > 0; --I)
            Text += Letters.at(Below(static_cast<int>(Letters.size())));
        return Text;
    };
    TCanvas Canvas;
    const TTextMeasure Font = [&Canvas](const QString& S) { return Canvas.TextWidth(S); };
    for (const QChar Separator : {QLatin1Char('/'), QLatin1Char('\\')}) {
        for (int Round = 0; Round < 150; ++Round) {
            // About one path in three starts like a drive. With the slash as separator the same
            // two characters are ordinary ones.
            QString Path = Below(3) == 0 ? QStringLiteral("C:") : QString();
            if (Below(2) == 0)
                Path += Separator;
            for (int Folders = Below(41); Folders > 0; --Folders)
                Path += (Below(6) == 0 ? QStringLiteral(".") : QString()) + Piece(6) + Separator;
            Path += Piece(8);
            for (const TTextMeasure& Width : {TTextMeasure(Chars), Font}) {
                const int Whole = Width(Path);
                // Starts at -1, where no text fits. For a path under 60 units wide the step is 1
                // and no limit is left out; wider ones take larger steps to keep the count down. A
                // width of 200 gives a step of 1 + 200 / 60 = 4, which makes 51 limits.
                for (int Limit = -1; Limit <= Whole + 1; Limit += 1 + Whole / 60) {
                    EXPECT_EQ(FitFileName(Path, Width, Limit, Separator).toStdString(),
                              WalkedFit(Path, Width, Limit, Separator).toStdString())
                        << Path.toStdString() << " at width " << Limit;
                }
            }
        }
    }
    // The paths in the tables are short, so here the limit goes up by 1 throughout.
    for (const SequenceCase& C : SlashCases) {
        const QString Path = QString::fromUtf8(C.Path);
        for (int Limit = -1; Limit <= Chars(Path); ++Limit)
            EXPECT_EQ(FitFileName(Path, Chars, Limit, QLatin1Char('/')), WalkedFit(Path, Chars, Limit, QLatin1Char('/')));
    }
    for (const SequenceCase& C : BackslashCases) {
        const QString Path = QString::fromUtf8(C.Path);
        for (int Limit = -1; Limit <= Chars(Path); ++Limit)
            EXPECT_EQ(FitFileName(Path, Chars, Limit, QLatin1Char('\\')),
                      WalkedFit(Path, Chars, Limit, QLatin1Char('\\')));
    }
}

TEST_F(FileNameLabelTest, NewLabelKeepsItsSize)
{
    TFileNameLabel Fresh(&Owner);
    EXPECT_FALSE(Fresh.AutoSize());
    EXPECT_FALSE(Fresh.WordWrap());
    EXPECT_FALSE(Fresh.ShowAccelChar());
    EXPECT_EQ(Fresh.Width(), 65);
    EXPECT_EQ(Fresh.Height(), 17);
    // The name needs far more than 65 pixels, so a label that sized itself to its text would
    // change here.
    Fresh.SetFileName(QStringLiteral("/a/very/long/path/that/does/not/fit.txt"));
    EXPECT_EQ(Fresh.Width(), 65);
}

TEST_F(FileNameLabelTest, EmptyNameDrawsOnlyTheBackground)
{
    const QImage Opaque = PaintControl(*Label);
    EXPECT_EQ(CountColor(Opaque, clYellow), Opaque.width() * Opaque.height());
    Label->SetTransparent(true);
    const QImage Clear = PaintControl(*Label);
    EXPECT_EQ(CountColor(Clear, Backdrop), Clear.width() * Clear.height());
}

TEST_F(FileNameLabelTest, DrawsTheFittedTextInTheCanvasFont)
{
    const QString Path = QStringLiteral("/home/user/docs/a.txt");
    struct Case {
        int Width;
        const char* Shown;
    };
    // Widths exactly those of the texts shown: equal fits.
    const Case Cases[] = {
        {DefaultWidth(Path) + 10, "/home/user/docs/a.txt"},
        {DefaultWidth(Path), "/home/user/docs/a.txt"},
        {DefaultWidth(QStringLiteral("/.../docs/a.txt")), "/.../docs/a.txt"},
        {DefaultWidth(QStringLiteral("/.../docs/a.txt")) - 1, "/.../a.txt"},
        {DefaultWidth(QStringLiteral("a.txt")), "a.txt"},
    };
    Label->SetFileName(Path);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Shown);
        // The label narrows from row to row while the name stays, so a shortening kept from a
        // wider row would show too long a text. One pixel under the width of "/.../docs/a.txt"
        // costs a whole folder.
        Label->SetWidth(C.Width);
        EXPECT_EQ(PaintControl(*Label), Reference(QString::fromLatin1(C.Shown), DT_LEFT | DT_NOPREFIX));
    }
}

// The label keeps its last shortening between paints; a new name or a
// different canvas font must not show the old one.
TEST_F(FileNameLabelTest, ShortensAgainAfterANewNameOrCanvasFont)
{
    Label->SetWidth(DefaultWidth(QStringLiteral("/.../docs/a.txt")));
    Label->SetFileName(QStringLiteral("/home/user/docs/a.txt"));
    // Painted for its side effect: without this first paint there would be no kept shortening for
    // the next one to show by mistake.
    PaintControl(*Label);
    Label->SetFileName(QStringLiteral("/home/user/docs/b.txt"));
    EXPECT_EQ(PaintControl(*Label), Reference(QStringLiteral("/.../docs/b.txt"), DT_LEFT | DT_NOPREFIX));

    // Twice as high, the same folders no longer fit.
    Label->Canvas().Font().SetHeight(2 * Label->Canvas().Font().Height());
    const QImage Painted = PaintControl(*Label);
    // Reference draws in a new canvas's font, so the expected picture is built by hand here with
    // the doubled height.
    QImage Expected(Label->Width(), Label->Height(), QImage::Format_ARGB32_Premultiplied);
    Expected.fill(ToQColor(clYellow));
    TCanvas Canvas;
    Canvas.Font().SetHeight(Label->Canvas().Font().Height());
    Canvas.Attach(&Expected);
    TRect R = Rect(0, 0, Expected.width(), Expected.height());
    Canvas.Brush().Style = TBrushStyle::bsClear;
    DrawText(Canvas, QStringLiteral("b.txt"), R, DT_LEFT | DT_NOPREFIX);
    Canvas.Detach();
    EXPECT_EQ(Painted, Expected);
}

TEST_F(FileNameLabelTest, NameWiderThanTheLabelIsClipped)
{
    // At 40 pixels not even the bare name fits, and this last step is shown all the same.
    Label->SetWidth(40);
    Label->SetFileName(QStringLiteral("/some/folder/a_rather_long_file_name.txt"));
    const QImage Image = PaintControl(*Label);
    EXPECT_EQ(Image, Reference(QStringLiteral("a_rather_long_file_name.txt"), DT_LEFT | DT_NOPREFIX));
    // Ink runs up to the right edge.
    const int Edge = CountPixels(Image, [&](int X, int Y) {
        return X >= Image.width() - 4 && PixelAt(Image, X, Y) != ColorToRGB(clYellow);
    });
    // Ink in the last four columns shows that the name really reaches the edge; the comparison
    // above would pass as well for a name that fits.
    EXPECT_GT(Edge, 0);
}

// Linux file names may hold line breaks and other control characters: the
// name stays on one line, each control character shown as a symbol.
TEST_F(FileNameLabelTest, ControlCharactersShowAsSymbolsOnOneLine)
{
    struct Case {
        const char16_t* Name;
        const char16_t* Shown;
    };
    // The symbols for control codes below 32 stand at U+2400 plus the code: line feed, hex A,
    // becomes U+240A and tab, hex 9, U+2409. Delete has its own, U+2421, while U+0085 has none and
    // becomes U+FFFD. A name without control characters comes through unchanged.
    const Case Cases[] = {
        {u"/tmp/two\nlines.txt", u"/tmp/two\u240Alines.txt"},
        {u"/tmp/a\r\n\tb", u"/tmp/a\u240D\u240A\u2409b"},
        {u"/tmp/\u007F\u0085x", u"/tmp/\u2421\uFFFDx"},
        {u"/tmp/plain.txt", u"/tmp/plain.txt"},
    };
    Label->SetWidth(400);
    // Leaves room below the first line, so that a break drawn as one would put ink there.
    Label->SetHeight(40);
    for (const Case& C : Cases) {
        const QString Name = QString::fromUtf16(C.Name);
        const QString Shown = QString::fromUtf16(C.Shown);
        SCOPED_TRACE(Shown.toStdString());
        EXPECT_EQ(VisibleFileName(Name), Shown);
        Label->SetFileName(Name);
        EXPECT_EQ(Label->FileName(), Name) << "the name itself is kept";
        const QImage Image = PaintControl(*Label);
        EXPECT_EQ(Image, Reference(Shown, DT_LEFT | DT_NOPREFIX));
        const auto Rows = InkRows(Image, clYellow);
        EXPECT_LT(Rows.second, Label->Canvas().TextHeight(Shown)) << "one line";
    }
}

TEST_F(FileNameLabelTest, AmpersandIsShownAsItself)
{
    Label->SetFileName(QStringLiteral("/tmp/R&D.txt"));
    const QImage Image = PaintControl(*Label);
    EXPECT_EQ(Image, Reference(QStringLiteral("/tmp/R&D.txt"), DT_NOPREFIX));
    // Without DT_NOPREFIX the picture must differ; otherwise the equality above would prove
    // nothing about the ampersand.
    EXPECT_NE(Image, Reference(QStringLiteral("/tmp/R&D.txt"), 0)) << "drawn as an accelerator";
}

TEST_F(FileNameLabelTest, AlignmentPlacesTheTextAtTheTop)
{
    Label->SetFileName(QStringLiteral("/a/b.txt"));
    // Much taller than a line of text, so that text centred in the height or set at the bottom
    // would put ink past row 30 and fail the last check.
    Label->SetHeight(60);
    struct Case {
        TAlignment Alignment;
        uint32_t Flag;
    };
    const Case Cases[] = {{taLeftJustify, DT_LEFT}, {taRightJustify, DT_RIGHT}, {taCenter, DT_CENTER}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(int(C.Alignment));
        Label->SetAlignment(C.Alignment);
        const QImage Image = PaintControl(*Label);
        EXPECT_EQ(Image, Reference(QStringLiteral("/a/b.txt"), C.Flag | DT_NOPREFIX));
        EXPECT_LT(InkRows(Image, clYellow).second, 30);
    }
}

TEST_F(FileNameLabelTest, TransparentDrawsOnlyTheText)
{
    Label->SetTransparent(true);
    Label->SetFileName(QStringLiteral("/a/b.txt"));
    EXPECT_EQ(PaintControl(*Label), Reference(QStringLiteral("/a/b.txt"), DT_NOPREFIX, std::nullopt));
}

TEST_F(FileNameLabelTest, SetterComparesExactly)
{
    Label->SetFileName(QStringLiteral("/tmp/a.txt"));
    // Calls from the set-up and from the first name must not count.
    Label->Invalidations = 0;
    Label->SetFileName(QStringLiteral("/tmp/a.txt"));
    EXPECT_EQ(Label->Invalidations, 0);
    Label->SetFileName(QStringLiteral("/tmp/A.txt"));
    EXPECT_EQ(Label->Invalidations, 1) << "a change of letter case is a change";
}

TEST_F(FileNameLabelTest, FileNameIsStoredWhenNotEmpty)
{
    TForm Form(&Owner);
    Form.SetName(QStringLiteral("Form1"));
    auto* Stored = new TFileNameLabel(&Form);
    Stored->SetName(QStringLiteral("FileNameLabel1"));
    Stored->SetParent(&Form);
    EXPECT_FALSE(WriteComponents(Form).contains(QStringLiteral("FileName =")));
    Stored->SetFileName(QStringLiteral("/tmp/it's.txt"));
    Stored->SetAlignment(taCenter);
    TForm Copy(&Owner);
    ReadComponents(Copy, WriteComponents(Form));
    // The reader makes a new label in Copy, so it is looked up by its stored name. A missing label
    // or one of another class gives null.
    auto* Read = dynamic_cast<TFileNameLabel*>(Copy.FindComponent(QStringLiteral("FileNameLabel1")));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->FileName(), QStringLiteral("/tmp/it's.txt"));
    EXPECT_EQ(Read->Alignment(), taCenter);
}
