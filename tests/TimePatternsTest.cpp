// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The date-time label's patterns: how a QLocale pattern is cut into tokens,
// how the locale's time patterns are rewritten, and the label's texts in every
// locale Qt knows.
#include "DateTimeLabel.h"
#include "TimePatterns.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace lp;

namespace {

using K = TPatternTokenKind;

std::string Show(const std::vector<TPatternToken>& Tokens)
{
    std::string Out;
    for (const TPatternToken& T : Tokens)
        Out += (T.Kind == K::Literal ? "L[" : T.Kind == K::Field ? "F[" : "O[") + T.Text.toStdString() + "]";
    return Out;
}

QList<QLocale> EveryLocale()
{
    return QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
}

// The texts of Pattern's tokens, each formatted alone, joined: what the
// whole pattern gives when Qt reads it as the tokens cut it. Qt shows the
// hour on the twelve-hour clock when the pattern has an AM/PM field anywhere,
// so each token is formatted with that field behind it, cut off again.
template <class T>
QString FormattedTokenByToken(const QLocale& Locale, const T& Value, const QString& Pattern)
{
    const std::vector<TPatternToken> Tokens = PatternTokens(Pattern);
    const bool AmPm = std::any_of(Tokens.begin(), Tokens.end(), [](const TPatternToken& Token) {
        return Token.Kind == TPatternTokenKind::Field && Token.Text.front().toUpper() == QLatin1Char('A');
    });
    const QChar Cut(0x1);
    QString Text;
    for (const TPatternToken& Token : Tokens) {
        if (!AmPm) {
            Text += Locale.toString(Value, Token.Text);
            continue;
        }
        const QString Both = Locale.toString(Value, Token.Text + Cut + QStringLiteral("AP"));
        Text += Both.left(Both.indexOf(Cut));
    }
    return Text;
}

}  // namespace

// --------------------------------------------------------------- tokens

TEST(PatternTokens, CutAsQtReadsThePattern)
{
    struct Case {
        const char* Pattern;
        const char* Tokens;
    };
    const Case Cases[] = {
        {"h:mm:ss AP t", "F[h]O[:]F[mm]O[:]F[ss]O[ ]F[AP]O[ ]F[t]"},
        {"'Kl'. H.mm", "L['Kl']O[. ]F[H]O[.]F[mm]"},
        {"h 'o''clock'", "F[h]O[ ]L['o''clock']"},
        {"''h", "L['']F[h]"},
        {"H 'open", "F[H]O[ ]L['open]"},
        {"Aph:mm", "F[Ap]F[h]O[:]F[mm]"},
        {"AAP a", "F[A]F[AP]O[ ]F[a]"},
        {"Bh:mm", "F[B]F[h]O[:]F[mm]"},
        {"ss \u0EA7\u0EB4\u0E99\u0EB2\u0E97\u0EB5 t", "F[ss]O[ \u0EA7\u0EB4\u0E99\u0EB2\u0E97\u0EB5 ]F[t]"},
        {"", ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Pattern);
        const QString Pattern = QString::fromUtf8(C.Pattern);
        const std::vector<TPatternToken> Tokens = PatternTokens(Pattern);
        EXPECT_EQ(Show(Tokens), C.Tokens);
        EXPECT_EQ(JoinPatternTokens(Tokens), Pattern);
    }
}

// Qt formats each token as it formats it within the whole pattern: the cut
// is Qt's own, for every pattern of every locale.
TEST(PatternTokens, EveryLocalePatternFormatsTokenByToken)
{
    const QDate Date(2001, 2, 3);
    const QTime Time(16, 7, 9);
    for (const QLocale& Locale : EveryLocale()) {
        SCOPED_TRACE(Locale.bcp47Name().toStdString());
        for (const QLocale::FormatType Format : {QLocale::ShortFormat, QLocale::LongFormat}) {
            const QString DatePattern = Locale.dateFormat(Format);
            const QString TimePattern = Locale.timeFormat(Format);
            EXPECT_EQ(FormattedTokenByToken(Locale, Date, DatePattern), Locale.toString(Date, DatePattern));
            EXPECT_EQ(FormattedTokenByToken(Locale, Time, TimePattern), Locale.toString(Time, TimePattern));
        }
    }
}

// ------------------------------------------------------------ rewriting

TEST(TimePatterns, RewriteTheLocalesOwnPatterns)
{
    struct Case {
        const char* Why;
        const char* Regional;
        const char* Short;  // nullptr: no short time is written so
        const char* Long;
    };
    const Case Cases[] = {
        {"zone after a space", "h:mm:ss AP t", "h:mm AP", "h:mm:ss AP"},
        {"seconds in the short time", "HH:mm:ss", "HH:mm", "HH:mm:ss"},
        {"zone in brackets", "H:mm:ss (t)", "H:mm", "H:mm:ss"},
        {"zone in square brackets", "APh:mm:ss [t]", "APh:mm", "APh:mm:ss"},
        {"brackets without a space", "HH:mm:ss(t)", "HH:mm", "HH:mm:ss"},
        {"zone first", "t HH:mm:ss", "HH:mm", "HH:mm:ss"},
        {"zone first in brackets", "(t) HH:mm", "HH:mm", "HH:mm:ss"},
        {"zone after a comma", "h:mm:ss AP, t", "h:mm AP", "h:mm:ss AP"},
        {"abbreviation before the zone keeps its period", "H:mm:ss '\u0447'. t", "H:mm '\u0447'.",
         "H:mm:ss '\u0447'."},
        {"literals on both sides of the zone stay apart from a quote", "HH:mm 'a't'b'", "HH:mm 'ab'", "HH:mm:ss 'ab'"},
        {"literal after the zone stays whole", "h:mm t 'o''clock'", "h:mm 'o''clock'", "h:mm:ss 'o''clock'"},
        {"brackets around more than the zone stay", "HH:mm (t 'x')", "HH:mm ('x')", "HH:mm:ss ('x')"},
        {"word with a combining vowel before the zone",
         "H \u0E19\u0E32\u0E2C\u0E34\u0E01\u0E32 mm \u0E19\u0E32\u0E17\u0E35 ss \u0E27\u0E34\u0E19\u0E32\u0E17\u0E35 t", nullptr,
         "H \u0E19\u0E32\u0E2C\u0E34\u0E01\u0E32 mm \u0E19\u0E32\u0E17\u0E35 ss \u0E27\u0E34\u0E19\u0E32\u0E17\u0E35"},
        {"flexible day period", "Bh:mm:ss [t]", "Aph:mm", "Aph:mm:ss"},
        {"long flexible day period", "BBBB h:mm", "Ap h:mm", "Ap h:mm:ss"},
        {"am, pm, noon and midnight", "h:mm b", "h:mm Ap", "h:mm:ss Ap"},
        {"long time without seconds", "H.mm", "H.mm", "H.mm.ss"},
        {"minutes after a literal", "HH 'h' mm", "HH 'h' mm", "HH 'h' mm:ss"},
        {"literal units", "HH 'h' mm 'min' ss 's' t", nullptr, "HH 'h' mm 'min' ss 's'"},
        {"quoted letters are no fields", "HH:mm 'ts'", "HH:mm 'ts'", "HH:mm:ss 'ts'"},
        {"only a zone", "t", "", ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Why);
        const QString Regional = QString::fromUtf8(C.Regional);
        if (C.Short) {
            EXPECT_EQ(ShortTimePattern(Regional).toStdString(), C.Short);
        }
        EXPECT_EQ(LongTimePattern(Regional).toStdString(), C.Long);
    }
}

// ------------------------------------------------------ every locale

namespace {

class FixedClock : public TTimeSource {
public:
    QDateTime Now() const override { return Time; }
    QDateTime Time;
};

struct TTextForm {
    TFormatDate Date;
    TFormatTime Time;
    const char* Name;
};
const TTextForm Forms[] = {
    {fdShort, ftShort, "short date, short time"},
    {fdShort, ftFull, "short date, long time"},
    {fdFull, ftShort, "long date, short time"},
    {fdFull, ftFull, "long date, long time"},
};

// Every field is one Qt formats; anything else would be shown as a letter.
bool IsQtField(const QString& Field)
{
    static const QRegularExpression Known(QStringLiteral("^(d{1,4}|M{1,4}|yy|yyyy|h{1,2}|H{1,2}|m{1,2}|s{1,2}|[Aa][Pp]?)$"));
    return Known.match(Field).hasMatch();
}

// Round and square brackets, plain and fullwidth, each closed in order.
bool BracketsBalance(const QString& Text)
{
    const QString Open = QStringLiteral("([{\uFF08\uFF3B");
    const QString Close = QStringLiteral(")]}\uFF09\uFF3D");
    QString Stack;
    for (const QChar C : Text) {
        if (Open.contains(C))
            Stack += C;
        else if (const int I = static_cast<int>(Close.indexOf(C)); I >= 0) {
            if (Stack.isEmpty() || Stack.back() != Open.at(I))
                return false;
            Stack.chop(1);
        }
    }
    return Stack.isEmpty();
}

class DateTimeInEveryLocale : public ::testing::Test {
protected:
    DateTimeInEveryLocale()
    {
        Clock.Time = At(QTime(16, 7, 9));
        SetTimeSource(&Clock);
        Label = new TDateTimeLabel(&Owner);
        // The texts are what is checked here. Fitting the label to them
        // would measure glyphs of every script, and Qt warns about scripts
        // that no font of this machine covers.
        Label->SetAutoSize(false);
    }
    ~DateTimeInEveryLocale() override
    {
        delete Label;
        SetTimeSource(nullptr);
        SetRegionalLocale(std::nullopt);
    }

    static QDateTime At(QTime Time) { return QDateTime(QDate(2001, 2, 3), Time); }

    QString TextAt(QTime Time)
    {
        Clock.Time = At(Time);
        Label->UpdateText();
        return Label->Caption();
    }

    void Show(const TTextForm& Form)
    {
        Label->Clock().SetFormatDate(Form.Date);
        Label->Clock().SetFormatTime(Form.Time);
    }

    FixedClock Clock;
    TComponent Owner{nullptr};
    TDateTimeLabel* Label = nullptr;
};

}  // namespace

TEST_F(DateTimeInEveryLocale, TextsKeepTheLabelsPromises)
{
    const QList<QLocale> Locales = EveryLocale();
    ASSERT_GT(Locales.size(), 300) << "Qt lists its locales";
    const QTime Base(16, 7, 9);
    const QString Zone = At(Base).timeZoneAbbreviation();
    ASSERT_FALSE(Zone.isEmpty());
    for (const QLocale& Locale : Locales) {
        SetRegionalLocale(Locale);
        for (const TTextForm& Form : Forms) {
            SCOPED_TRACE(Locale.bcp47Name().toStdString() + ", " + Form.Name);
            Show(Form);
            const QString DatePattern = lp::DatePattern(Form.Date);
            const QString TimePattern = lp::TimePattern(Form.Time);
            const QString Text = TextAt(Base);
            const std::string Shown = Text.toStdString();

            for (const QString& Pattern : {DatePattern, TimePattern}) {
                for (const TPatternToken& Token : PatternTokens(Pattern)) {
                    if (Token.Kind == K::Field) {
                        EXPECT_TRUE(IsQtField(Token.Text)) << "field " << Token.Text.toStdString() << " of "
                                                          << Pattern.toStdString() << " shows as letters: " << Shown;
                    }
                }
            }
            // Qt reads the patterns as cut, so every letter shown comes from a
            // literal of the locale or from a field Qt formats.
            EXPECT_EQ(Text, FormattedTokenByToken(Locale, At(Base).date(), DatePattern) + QLatin1Char(' ')
                                + FormattedTokenByToken(Locale, Base, TimePattern));

            EXPECT_TRUE(BracketsBalance(Text)) << Shown;
            EXPECT_FALSE(Text.contains(Zone)) << Shown;
            EXPECT_EQ(Text, Text.trimmed()) << "a separator left behind: " << Shown;

            EXPECT_NE(TextAt(QTime(13, 7, 9)), Text) << "no hours: " << Shown;
            EXPECT_NE(TextAt(QTime(16, 48, 9)), Text) << "no minutes: " << Shown;
            if (Form.Time == ftShort)
                EXPECT_EQ(TextAt(QTime(16, 7, 38)), Text) << "seconds in the short time: " << Shown;
            else
                EXPECT_NE(TextAt(QTime(16, 7, 38)), Text) << "no seconds in the long time: " << Shown;
        }
    }
}

// Whole texts, read one by one against what each locale writes: locales
// whose patterns put the zone in brackets or first, end a word with a
// combining vowel or an abbreviation's period, join the zone with a comma,
// use a day period Qt cannot format or words for the units.
TEST_F(DateTimeInEveryLocale, UnusualPatternsReadRight)
{
    struct Case {
        const char* Locale;
        const char* Short;  // short date, short time
        const char* Long;   // long date, long time
    };
    const Case Cases[] = {
        {"bg_BG", "3.02.01 г. 16:07 ч.", "събота, 3 февруари 2001 г. 16:07:09 ч."},
        {"ca_ES", "3/2/01 16:07", "dissabte, 3 de febrer de 2001 16:07:09"},
        {"nds_DE", "3.02.01 Kl. 16.07", "Sünnavend, de 3. Februaar 2001 Klock 16.07:09"},
        {"zh_TW", "2001/2/3 下午4:07", "2001年2月3日 星期六 下午4:07:09"},
        {"zh_CN", "2001/2/3 16:07", "2001年2月3日星期六 16:07:09"},
        {"th_TH", "3/2/01 16:07", "วันเสาร์ที่ 3 กุมภาพันธ์ 2001 16 นาฬิกา 07 นาที 09 วินาที"},
        {"lo_LA", "3/2/2001 16:07", "ວັນເສົາ ທີ 3 ກຸມພາ 2001 16 ໂມງ 7 ນາທີ 09 ວິນາທີ"},
        {"fr_CA", "2001-02-03 16 h 07", "samedi 3 février 2001 16 h 07 min 09 s"},
        {"be_BY", "3.02.01 16:07", "субота, 3 лютага 2001 г. 16:07:09"},
        {"ko_KR", "01. 2. 3. 오후 4:07", "2001년 2월 3일 토요일 오후 4시 7분 9초"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Locale);
        SetRegionalLocale(QLocale(QString::fromLatin1(C.Locale)));
        Show(Forms[0]);
        EXPECT_EQ(TextAt(QTime(16, 7, 9)).toStdString(), C.Short);
        Show(Forms[3]);
        EXPECT_EQ(TextAt(QTime(16, 7, 9)).toStdString(), C.Long);
    }
}
