// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Captions in every script on every label kind, auto-sized: drawn whole and
// where Qt itself draws the same text in the same font, with underlines
// under the glyphs. Glyphs from fallback fonts (Thai, Chinese, emoji) make a
// line taller than the label's own font.
#include "BeveLabel.h"
#include "DateTimeLabel.h"
#include "DrawText.h"
#include "FileNameLabel.h"
#include "GradientLabel.h"
#include "Label3D.h"
#include "LinkLabel.h"
#include "PaintHelpers.h"
#include "SysInfoLabel.h"
#include "VersionLabel.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <memory>

using namespace lp;
using namespace lp::test;

namespace {

struct Caption {
    const char* Name;
    const char16_t* Text;
    // Where the script is written: the date-time label's long date comes in
    // its script under this locale; C, none.
    QLocale::Language Language;
    // Has colour glyphs, which paint their own colours whatever the pen: a
    // 3D label's white copy shows too.
    bool Colour = false;
};

const Caption Captions[] = {
    {"Thai with above and below marks", u"\u0e17\u0e35\u0e48\u0e19\u0e35\u0e48 \u0e0d\u0e39 \u0e1b\u0e39\u0e48", QLocale::Thai},
    {"Chinese", u"\u4e2d\u6587\u6807\u7b7e", QLocale::Chinese},
    {"Japanese", u"\u65e5\u672c\u8a9e\u306e\u30e9\u30d9\u30eb", QLocale::Japanese},
    {"Arabic", u"\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645", QLocale::Arabic},
    {"Devanagari", u"\u0928\u092e\u0938\u094d\u0924\u0947 \u0926\u0941\u0928\u093f\u092f\u093e", QLocale::Hindi},
    {"emoji", u"Smile \U0001F600\U0001F389", QLocale::C, true},
    {"mixed with Latin", u"Label \u0e17\u0e35\u0e48 \u4e2d\u6587 \U0001F600 end", QLocale::C, true},
    {"with an accelerator", u"&File \u4e2d\u6587 \u0e0d\u0e39", QLocale::C},
    {"Latin", u"Plain Hy", QLocale::English},
};

// The background every kind here paints, so ink is what differs from it.
constexpr TColor Paper = clWhite;

// The label's drawing of a caption, and the text it shows for it.
struct Made {
    TLabelControl* Label = nullptr;
    QString Shown;
};

template <typename T>
T* Dress(T* L)
{
    L->Font().SetName(QStringLiteral("Arial"));
    L->Font().SetHeight(-13);
    L->Font().SetStyle(fsBold);
    L->Font().SetColor(clBlack);
    L->SetColor(Paper);
    L->SetTransparent(false);
    return L;
}

// Puts Text as the caption through the label's own route and says what the
// label shows; an empty Shown means the kind has no such caption.
using TMaker = Made (*)(TComponent& Owner, const Caption& C);

QString Plain(const TLabelControl& L) { return L.ShowAccelChar() ? StripAccelChars(L.Caption()) : L.Caption(); }

template <TEffect Effect>
Made Make3D(TComponent& Owner, const Caption& C)
{
    auto* L = Dress(new TLabel3D(&Owner));
    L->SetStyle3D(Effect);
    L->SetCaption(QString::fromUtf16(C.Text));
    return {L, Plain(*L)};
}

template <TBlEffect Effect>
Made MakeBevel(TComponent& Owner, const Caption& C)
{
    auto* L = Dress(new TBevelLabel(&Owner));
    L->SetStyle3D(Effect);
    L->SetCaption(QString::fromUtf16(C.Text));
    // Room for the caption and some line beside it.
    L->SetWidth(QFontMetrics(L->Font().Handle()).horizontalAdvance(Plain(*L)) + 40);
    return {L, Plain(*L)};
}

Made MakeLink(TComponent& Owner, const Caption& C)
{
    auto* L = Dress(new TLinkLabel(&Owner));
    L->SetCaption(QString::fromUtf16(C.Text));
    return {L, Plain(*L)};
}

Made MakeGradient(TComponent& Owner, const Caption& C)
{
    auto* L = Dress(new TGradientLabel(&Owner));
    // One colour of band, not the paper's, so every glyph pixel shows.
    L->Gradient().SetStartColor(clNavy);
    L->Gradient().SetEndColor(clNavy);
    L->SetCaption(QString::fromUtf16(C.Text));
    // It draws "&" as a character.
    return {L, L->Caption()};
}

Made MakeFileName(TComponent& Owner, const Caption& C)
{
    auto* L = Dress(new TFileNameLabel(&Owner));
    const QString Name = QString::fromUtf16(C.Text);
    L->SetFileName(Name);
    // It keeps the size it is given: wide enough to show the name whole,
    // and taller than any line, so what is drawn is all there is.
    L->SetBounds(0, 0, QFontMetrics(L->Canvas().Font().Handle()).horizontalAdvance(Name) + 20, 60);
    return {L, Name};
}

// The long date and time in the caption's script.
Made MakeDateTime(TComponent& Owner, const Caption& C)
{
    if (C.Language == QLocale::C)
        return {};
    SetRegionalLocale(QLocale(C.Language));
    auto* L = Dress(new TDateTimeLabel(&Owner));
    L->Clock().SetFormatDate(fdFull);
    SetRegionalLocale(std::nullopt);
    return {L, L->Caption()};
}

// The caption as the title of the first item: the version information is
// what the program has, the title is ours.
Made MakeVersion(TComponent& Owner, const Caption& C)
{
    auto* L = Dress(new TVersionLabel(&Owner));
    L->Comments().SetStrings(0, QString::fromUtf16(C.Text));
    L->SetVersionType(vtComments);
    return {L, Plain(*L)};
}

Made MakeSysInfo(TComponent& Owner, const Caption& C)
{
    auto* L = Dress(new TSysInfoLabel(&Owner));
    L->Comments().SetStrings(0, QString::fromUtf16(C.Text));
    L->SetVeiwSysInfo(svTotalPhysicalMemory);
    return {L, Plain(*L)};
}

struct KindCase {
    const char* Name;
    TMaker Make;
    // Rows the 3D copies add above and below Qt's line, as far as the label
    // lets them: the grey copy shows, the white one is the paper's colour.
    int Above = 0;
    int Below = 0;
    // Centred in its height (the bevel label) rather than at the top.
    bool Centred = false;
    // Its mask reads a glyph pixel as covered by half or more.
    bool HalfCovered = false;
    // Draws "&" as a character, so has no accelerator to underline.
    bool NoAccelerator = false;
    // Draws in its canvas's own font, never the label's Font.
    bool CanvasFont = false;
};

// Rows [first, last] of Image that hold ink in columns [Left, Right); -1 when
// none. Ink is what differs from the paper.
std::pair<int, int> Rows(const QImage& Image, int Left = 0, int Right = INT_MAX)
{
    int First = -1, Last = -1;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = std::max(0, Left); X < std::min(Image.width(), Right); ++X)
            if (PixelAt(Image, X, Y) != Paper) {
                if (First < 0)
                    First = Y;
                Last = Y;
                break;
            }
    return {First, Last};
}

// Qt's own drawing of Text in Font, with the line's top at row Margin of a
// tall image: the rows its ink covers, counted from the line's top. Covered
// means any coverage, or with Half half or more, as a mask reads it.
std::pair<int, int> QtRows(const QFont& Font, const QString& Text, bool Half)
{
    constexpr int Margin = 40;
    QImage Image(QFontMetrics(Font).horizontalAdvance(Text) + 2 * Margin, 3 * Margin, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    QPainter P(&Image);
    P.setFont(Font);
    P.setPen(Qt::black);
    P.drawText(QRect(Margin, Margin, Image.width(), Margin), int(Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine), Text);
    P.end();
    int First = -1, Last = -1;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (qAlpha(Image.pixel(X, Y)) >= (Half ? 128 : 1)) {
                if (First < 0)
                    First = Y;
                Last = Y;
                break;
            }
    return {First - Margin, Last - Margin};
}

// Failures name the kind, not its bytes.
void PrintTo(const KindCase& K, std::ostream* Os) { *Os << K.Name; }

class ScriptsTest : public ::testing::TestWithParam<KindCase> {
protected:
    ScriptsTest() { SetTimeSource(&Clock); }
    ~ScriptsTest() override { SetTimeSource(nullptr); }

    // A date whose long form is wide in every script.
    class FixedClock : public TTimeSource {
    public:
        QDateTime Now() const override { return QDateTime(QDate(2024, 9, 28), QTime(13, 45, 56)); }
    } Clock;
    TComponent Owner{nullptr};
};

TEST_P(ScriptsTest, EveryCaptionIsDrawnWholeWhereQtDrawsIt)
{
    const KindCase& K = GetParam();
    for (const Caption& C : Captions) {
        SCOPED_TRACE(C.Name);
        const Made M = K.Make(Owner, C);
        if (!M.Label)
            continue;
        std::unique_ptr<TLabelControl> Label(M.Label);
        SCOPED_TRACE(M.Shown.toStdString());
        // The bevel label takes the caption's height while it paints, and
        // the repaint that follows is what shows.
        PaintControl(*Label, Paper);
        const QImage Image = PaintControl(*Label, Paper);
        const QFont Font = K.CanvasFont ? Label->Canvas().Font().Handle() : Label->Font().Handle();
        const int TextW = QFontMetrics(Font).horizontalAdvance(M.Shown);
        // The bevel line runs beside the caption, in its middle rows.
        const auto Drawn = Rows(Image, 0, TextW);
        auto Expected = QtRows(Font, M.Shown, K.HalfCovered);
        if (K.Centred) {
            const int Shift = (Label->Height() - Label->Canvas().TextHeight(M.Shown)) / 2;
            EXPECT_GE(Shift, 0) << "the line fits the label";
            Expected.first += Shift;
            Expected.second += Shift;
        }
        // Only the copies' fringe may fall outside the label, never a row of
        // the caption itself.
        EXPECT_GE(Expected.first, 0) << "the label shows every row";
        EXPECT_LT(Expected.second, Label->Height()) << "the label shows every row";
        const auto Within = [&](int Above, int Below) {
            return std::pair{std::max(0, Expected.first - Above), std::min(Label->Height() - 1, Expected.second + Below)};
        };
        if (C.Colour && K.Above + K.Below > 0) {
            // Where a colour glyph is the line's highest or lowest, its
            // white copy reaches a row further.
            const auto Least = Within(K.Above, K.Below);
            const auto Most = Within(1, 1);
            EXPECT_TRUE(Drawn.first <= Least.first && Drawn.first >= Most.first && Drawn.second >= Least.second
                        && Drawn.second <= Most.second)
                << "drawn " << Drawn.first << "-" << Drawn.second << ", Qt " << Expected.first << "-"
                << Expected.second;
        } else {
            EXPECT_EQ(Drawn, Within(K.Above, K.Below)) << "label " << Label->Width() << " x " << Label->Height();
        }
    }
}

// The accelerator's underline lies below its letter, inside the label,
// whatever fallback glyphs share the line.
TEST_P(ScriptsTest, AcceleratorUnderlineLiesUnderItsLetter)
{
    const KindCase& K = GetParam();
    if (K.NoAccelerator)
        GTEST_SKIP() << "draws \"&\" as a character";
    const Caption Marked{"marked", u"&File \u4e2d\u6587 \u0e0d\u0e39", QLocale::C};
    const Caption Unmarked{"unmarked", u"File \u4e2d\u6587 \u0e0d\u0e39", QLocale::C};
    std::unique_ptr<TLabelControl> With(K.Make(Owner, Marked).Label);
    std::unique_ptr<TLabelControl> Without(K.Make(Owner, Unmarked).Label);
    PaintControl(*With, Paper);
    PaintControl(*Without, Paper);
    const QImage WithMark = PaintControl(*With, Paper);
    const QImage Plain = PaintControl(*Without, Paper);
    ASSERT_EQ(WithMark.size(), Plain.size());
    const int FWidth = QFontMetrics(With->Font().Handle()).horizontalAdvance(QLatin1Char('F'));
    const auto Letter = Rows(Plain, 0, FWidth);
    int Top = -1, Bottom = -1;
    for (int Y = 0; Y < WithMark.height(); ++Y)
        for (int X = 0; X < FWidth; ++X)
            if (PixelAt(WithMark, X, Y) != PixelAt(Plain, X, Y)) {
                Top = Top < 0 ? Y : Top;
                Bottom = Y;
            }
    ASSERT_GE(Top, 0) << "an underline is drawn";
    // Each copy's underline sits a row off the caption's, and the white one
    // shows where it crosses the grey letter; the grey letter reaches Below
    // rows further down.
    EXPECT_GT(Top + K.Above + K.Below, Letter.second - K.Below) << "below the letter, not through it";
    EXPECT_LT(Bottom, WithMark.height()) << "inside the label";
}

const KindCase Kinds[] = {
    {"3D label", &Make3D<eNormal>},
    {"raised 3D label", &Make3D<eRaised>, 0, 1},
    {"lowered 3D label", &Make3D<eLowered>, 1, 0},
    {"bevel label", &MakeBevel<leNormal>, 0, 0, true},
    {"raised bevel label", &MakeBevel<leRaised>, 0, 1, true},
    {"lowered bevel label", &MakeBevel<leLowered>, 1, 0, true},
    {"link label", &MakeLink},
    {"gradient label", &MakeGradient, 0, 0, false, true, true},
    {"file name label", &MakeFileName, 0, 0, false, false, true, true},
    {"date-time label", &MakeDateTime, 0, 0, false, false, true},
    {"version label", &MakeVersion},
    {"system information label", &MakeSysInfo},
};

INSTANTIATE_TEST_SUITE_P(Kinds, ScriptsTest, ::testing::ValuesIn(Kinds), [](const auto& Info) {
    std::string Name = Info.param.Name;
    for (char& Ch : Name)
        if (!isalnum(static_cast<unsigned char>(Ch)))
            Ch = '_';
    return Name;
});

}  // namespace
