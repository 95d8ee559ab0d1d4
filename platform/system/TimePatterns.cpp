// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "TimePatterns.h"

#include <algorithm>
#include <functional>

namespace lp {

namespace {

using TTokens = std::vector<TPatternToken>;

constexpr QChar Quote = QLatin1Char('\'');

bool IsFieldLetter(QChar C) { return C.isLetter() && C.unicode() < 0x80; }

// Qt's AM/PM field is "A" or "a", taking a following "P" or "p" with it.
bool IsAmPmLetter(QChar C) { return C == QLatin1Char('A') || C == QLatin1Char('a'); }
bool IsAmPmTail(QChar C) { return C == QLatin1Char('P') || C == QLatin1Char('p'); }

bool IsField(const TPatternToken& T, QChar Letter)
{
    return T.Kind == TPatternTokenKind::Field && T.Text.front() == Letter;
}

// Day periods of CLDR that Qt 6.4 copies as a letter: "B" (in the afternoon)
// and "b" (noon, midnight). The nearest Qt has is its AM/PM field, taken in
// the locale's own case, as CLDR writes day periods.
bool IsUnknownDayPeriod(const TPatternToken& T)
{
    return IsField(T, QLatin1Char('B')) || IsField(T, QLatin1Char('b'));
}
constexpr QLatin1String AmPmField("Ap");

// Brackets that may hold a field alone, as "(t)" or "[t]" do in CLDR's long
// times.
struct TBracketPair {
    QChar Open;
    QChar Close;
};
const TBracketPair BracketPairs[] = {
    {QLatin1Char('('), QLatin1Char(')')},
    {QLatin1Char('['), QLatin1Char(']')},
    {QLatin1Char('{'), QLatin1Char('}')},
    {QChar(0xFF08), QChar(0xFF09)},  // fullwidth parentheses
    {QChar(0xFF3B), QChar(0xFF3D)},  // fullwidth square brackets
};

bool IsBracketPair(QChar Open, QChar Close)
{
    return std::any_of(std::begin(BracketPairs), std::end(BracketPairs),
                       [Open, Close](const TBracketPair& P) { return P.Open == Open && P.Close == Close; });
}

bool IsOpeningBracket(QChar C)
{
    return std::any_of(std::begin(BracketPairs), std::end(BracketPairs), [C](const TBracketPair& P) { return P.Open == C; });
}

bool IsClosingBracket(QChar C)
{
    return std::any_of(std::begin(BracketPairs), std::end(BracketPairs), [C](const TBracketPair& P) { return P.Close == C; });
}

// What may join two fields: spaces, punctuation and symbols, never a letter
// or a mark, which belong to a word of the locale's text, nor a bracket,
// which goes only with its partner.
bool IsSeparatorChar(QChar C)
{
    return (C.isSpace() || C.isPunct() || C.isSymbol()) && !IsOpeningBracket(C) && !IsClosingBracket(C);
}

// Cuts the separator at the end of Tokens[I], the text between the removed
// field and what came before it. When that text is all separator and follows
// a field, it only joined the two and goes whole. When it follows a word (a
// quoted literal, or letters of its own), its punctuation belongs to the word,
// as the period of "'ч'." does, and only the spaces go.
void CutSeparatorAtEnd(TTokens& Tokens, size_t I)
{
    QString& Text = Tokens[I].Text;
    const bool AfterLiteral = I > 0 && Tokens[I - 1].Kind == TPatternTokenKind::Literal;
    int Cut = static_cast<int>(Text.size());
    while (Cut > 0 && IsSeparatorChar(Text.at(Cut - 1)))
        --Cut;
    if (Cut == 0 && !AfterLiteral) {
        Text.clear();
        return;
    }
    int End = static_cast<int>(Text.size());
    while (End > 0 && Text.at(End - 1).isSpace())
        --End;
    Text.truncate(End);
}

// The same at the start of Tokens[I], for a field that came first.
void CutSeparatorAtStart(TTokens& Tokens, size_t I)
{
    QString& Text = Tokens[I].Text;
    const bool BeforeLiteral = I + 1 < Tokens.size() && Tokens[I + 1].Kind == TPatternTokenKind::Literal;
    int Cut = 0;
    while (Cut < Text.size() && IsSeparatorChar(Text.at(Cut)))
        ++Cut;
    if (Cut == Text.size() && !BeforeLiteral) {
        Text.clear();
        return;
    }
    int Start = 0;
    while (Start < Text.size() && Text.at(Start).isSpace())
        ++Start;
    Text.remove(0, Start);
}

bool IsOther(const TTokens& Tokens, size_t I)
{
    return I < Tokens.size() && Tokens[I].Kind == TPatternTokenKind::Other;
}

// Two quoted literals that a removed field kept apart, "'a'" and "'b'",
// would read as "a'b" side by side; they become one, "'ab'".
void JoinQuotedLiterals(TPatternToken& First, TPatternToken& Second)
{
    const auto Quoted = [](const TPatternToken& T) {
        return T.Kind == TPatternTokenKind::Literal && T.Text != QStringLiteral("''");
    };
    if (!Quoted(First) || !Quoted(Second) || !First.Text.endsWith(Quote))
        return;
    First.Text.chop(1);
    Second.Text.remove(0, 1);
}

// Removes the field at I with the brackets that hold it alone and the
// separator that joins it to the pattern: the one before it, or the one after
// it when nothing comes before it, in the pattern or within its brackets.
void RemoveField(TTokens& Tokens, size_t I)
{
    if (I > 0 && IsOther(Tokens, I - 1) && IsOther(Tokens, I + 1)
        && IsBracketPair(Tokens[I - 1].Text.back(), Tokens[I + 1].Text.front())) {
        Tokens[I - 1].Text.chop(1);
        Tokens[I + 1].Text.remove(0, 1);
    }
    Tokens[I].Text.clear();
    const auto Empty = [](const TPatternToken& T) { return T.Text.isEmpty(); };
    const auto Field = Tokens.begin() + static_cast<std::ptrdiff_t>(I);
    const size_t Before = static_cast<size_t>(std::count_if(Tokens.begin(), Field, std::not_fn(Empty)));
    Tokens.erase(std::remove_if(Tokens.begin(), Tokens.end(), Empty), Tokens.end());
    if (Before > 0 && Before < Tokens.size())
        JoinQuotedLiterals(Tokens[Before - 1], Tokens[Before]);
    const bool First = Before == 0 || (IsOther(Tokens, Before - 1) && IsOpeningBracket(Tokens[Before - 1].Text.back()));
    if (!First && IsOther(Tokens, Before - 1))
        CutSeparatorAtEnd(Tokens, Before - 1);
    else if (First && IsOther(Tokens, Before))
        CutSeparatorAtStart(Tokens, Before);
}

// Rewrites Pattern with every field of Letter removed.
QString WithoutFields(const QString& Pattern, QChar Letter)
{
    TTokens Tokens = PatternTokens(Pattern);
    for (size_t I = 0; I < Tokens.size();) {
        if (!IsField(Tokens[I], Letter)) {
            ++I;
            continue;
        }
        RemoveField(Tokens, I);
        // Tokens may have emptied or met; cutting again keeps each run whole.
        Tokens = PatternTokens(JoinPatternTokens(Tokens));
        I = 0;
    }
    return JoinPatternTokens(Tokens);
}

QString WithKnownDayPeriods(const QString& Pattern)
{
    TTokens Tokens = PatternTokens(Pattern);
    for (TPatternToken& T : Tokens)
        if (IsUnknownDayPeriod(T))
            T.Text = AmPmField;
    return JoinPatternTokens(Tokens);
}

// Puts seconds after the minutes, joined as the minutes are joined to the
// hours when that is a plain separator ("." in "H.mm"), else with ":".
QString WithSeconds(const QString& Pattern)
{
    TTokens Tokens = PatternTokens(Pattern);
    size_t Minutes = Tokens.size();
    for (size_t I = 0; I < Tokens.size(); ++I) {
        if (IsField(Tokens[I], QLatin1Char('s')))
            return Pattern;
        if (IsField(Tokens[I], QLatin1Char('m')))
            Minutes = I;
    }
    if (Minutes == Tokens.size())
        return Pattern;
    QString Joiner = QStringLiteral(":");
    if (Minutes >= 2 && Tokens[Minutes - 1].Kind == TPatternTokenKind::Other
        && (IsField(Tokens[Minutes - 2], QLatin1Char('h')) || IsField(Tokens[Minutes - 2], QLatin1Char('H')))) {
        const QString& Between = Tokens[Minutes - 1].Text;
        if (std::all_of(Between.begin(), Between.end(), [](QChar C) { return IsSeparatorChar(C) && !C.isSpace(); }))
            Joiner = Between;
    }
    const auto After = Tokens.begin() + static_cast<std::ptrdiff_t>(Minutes) + 1;
    Tokens.insert(After, {{TPatternTokenKind::Other, Joiner}, {TPatternTokenKind::Field, QStringLiteral("ss")}});
    return JoinPatternTokens(Tokens);
}

}  // namespace

std::vector<TPatternToken> PatternTokens(const QString& Pattern)
{
    TTokens Tokens;
    const int Size = static_cast<int>(Pattern.size());
    int I = 0;
    while (I < Size) {
        const int Start = I;
        const QChar C = Pattern.at(I);
        TPatternTokenKind Kind = TPatternTokenKind::Other;
        if (C == Quote) {
            Kind = TPatternTokenKind::Literal;
            if (I + 1 < Size && Pattern.at(I + 1) == Quote) {
                I += 2;  // '' outside quotes: one quote
            } else {
                ++I;
                while (I < Size) {
                    if (Pattern.at(I) != Quote) {
                        ++I;
                    } else if (I + 1 < Size && Pattern.at(I + 1) == Quote) {
                        I += 2;
                    } else {
                        ++I;
                        break;
                    }
                }
            }
        } else if (IsAmPmLetter(C)) {
            Kind = TPatternTokenKind::Field;
            I += (I + 1 < Size && IsAmPmTail(Pattern.at(I + 1))) ? 2 : 1;
        } else if (IsFieldLetter(C)) {
            Kind = TPatternTokenKind::Field;
            while (I < Size && Pattern.at(I) == C)
                ++I;
        } else {
            while (I < Size && Pattern.at(I) != Quote && !IsFieldLetter(Pattern.at(I)))
                ++I;
        }
        Tokens.push_back({Kind, Pattern.mid(Start, I - Start)});
    }
    return Tokens;
}

QString JoinPatternTokens(const std::vector<TPatternToken>& Tokens)
{
    QString Pattern;
    for (const TPatternToken& T : Tokens)
        Pattern += T.Text;
    return Pattern;
}

QString ShortTimePattern(const QString& RegionalPattern)
{
    const QString WithoutZone = WithoutFields(RegionalPattern, QLatin1Char('t'));
    return WithKnownDayPeriods(WithoutFields(WithoutZone, QLatin1Char('s')));
}

QString LongTimePattern(const QString& RegionalPattern)
{
    return WithKnownDayPeriods(WithSeconds(WithoutFields(RegionalPattern, QLatin1Char('t'))));
}

}  // namespace lp
