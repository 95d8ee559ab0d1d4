// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "DrawText.h"

#include "TextLine.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace lp {

namespace {

struct TextLine {
    QString Text;
    std::vector<int> Accels;  // positions of underlined characters
};

// Removes accelerator marks: "&x" underlines x, "&&" is one "&", a lone "&" at
// the end vanishes.
void StripPrefix(const QString& In, QString& Out, std::vector<int>& Accels)
{
    Out.clear();
    Out.reserve(In.size());
    for (int I = 0; I < In.size(); ++I) {
        if (In[I] == QLatin1Char('&')) {
            ++I;
            if (I >= In.size())
                break;
            if (In[I] != QLatin1Char('&'))
                Accels.push_back(static_cast<int>(Out.size()));
        }
        Out.append(In[I]);
    }
}

int TabStop(const QFontMetrics& Metrics) { return 8 * std::max(1, Metrics.averageCharWidth()); }

// Width with tabs advancing to the next tab stop when TabWidth is set.
int LineWidth(const QFontMetrics& Metrics, const QString& Text, int TabWidth)
{
    if (TabWidth <= 0 || !Text.contains(QLatin1Char('\t')))
        return TextAdvance(Metrics, Text);
    int X = 0;
    const QStringList Pieces = Text.split(QLatin1Char('\t'));
    for (int I = 0; I < Pieces.size(); ++I) {
        X += TextAdvance(Metrics, Pieces[I]);
        if (I + 1 < Pieces.size())
            X = (X / TabWidth + 1) * TabWidth;
    }
    return X;
}

// Greedy breaking between words; a word wider than the line stays whole. A
// line ends after the last word whose line, measured whole, is at most
// MaxWidth, and always holds at least one word.
void BreakParagraph(const QFontMetrics& Metrics, const QString& Text, const std::vector<int>& Accels,
                    int MaxWidth, int TabWidth, std::vector<TextLine>& Lines)
{
    auto Emit = [&](int From, int To) {
        TextLine Line;
        Line.Text = Text.mid(From, To - From);
        for (int A : Accels)
            if (A >= From && A < To)
                Line.Accels.push_back(A - From);
        Lines.push_back(std::move(Line));
    };
    const int N = static_cast<int>(Text.size());
    if (N == 0) {
        Lines.push_back({});
        return;
    }
    const auto Whole = [&](int From, int To) { return LineWidth(Metrics, Text.mid(From, To - From), TabWidth); };
    // A tab's advance depends on where the line starts, so pieces of a line
    // with tabs cannot be measured apart.
    const bool Additive = TabWidth <= 0 || !Text.contains(QLatin1Char('\t'));
    // Ends[J]: the end of the line's J-th word, found as needed.
    std::vector<int> Ends;
    int Start = 0;
    while (Start < N) {
        Ends.clear();
        int Scan = Start;
        const auto EndAt = [&](size_t J) {
            while (Ends.size() <= J) {
                if (Ends.empty()) {
                    // A leading blank of a paragraph belongs to its first
                    // word; a second one ends that word empty.
                    if (Text[Scan] == QLatin1Char(' '))
                        ++Scan;
                } else {
                    while (Scan < N && Text[Scan] == QLatin1Char(' '))
                        ++Scan;
                    if (Scan >= N)
                        break;
                }
                while (Scan < N && Text[Scan] != QLatin1Char(' '))
                    ++Scan;
                Ends.push_back(Scan);
            }
            return J < Ends.size() ? Ends[J] : -1;
        };
        const auto Fits = [&](size_t J) { return J == 0 || Whole(Start, Ends[J]) <= MaxWidth; };
        // The first word that does not fit: estimated by adding the widths
        // of the words with the blanks before them, each measured once, then
        // settled by measuring the line whole around the estimate, since
        // shaping and rounding can make the sum differ by a pixel. Measuring
        // every candidate line whole instead costs time in the square of the
        // words on a wide line.
        size_t Over = 1;
        if (Additive) {
            int64_t Sum = 0;
            int Previous = Start;
            for (size_t J = 0; EndAt(J) >= 0; ++J) {
                Sum += TextAdvance(Metrics, Text.mid(Previous, Ends[J] - Previous));
                Previous = Ends[J];
                Over = J + 1;
                if (J > 0 && Sum > MaxWidth) {
                    Over = J;
                    break;
                }
            }
            while (Over > 1 && !Fits(Over - 1))
                --Over;
        }
        while (EndAt(Over) >= 0 && Fits(Over))
            ++Over;
        const int Fit = Ends[Over - 1];
        Emit(Start, Fit);
        Start = Fit;
        while (Start < N && Text[Start] == QLatin1Char(' '))
            ++Start;
    }
}

std::vector<TextLine> LayOut(const QFontMetrics& Metrics, const QString& Text, const TRect& R, uint32_t Flags)
{
    std::vector<TextLine> Lines;
    if (Text.isEmpty())
        return Lines;
    // Tab stops matter only to a text with tabs; working them out asks the
    // font for its average character width, dear beside a short caption.
    const int TabWidth = (Flags & DT_EXPANDTABS) && Text.contains(QLatin1Char('\t')) ? TabStop(Metrics) : 0;
    QString Normalised = Text;
    Normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& Paragraph : Normalised.split(QLatin1Char('\n'))) {
        TextLine Line;
        if (Flags & DT_NOPREFIX)
            Line.Text = Paragraph;
        else
            StripPrefix(Paragraph, Line.Text, Line.Accels);
        if (Flags & DT_WORDBREAK)
            BreakParagraph(Metrics, Line.Text, Line.Accels, R.Width(), TabWidth, Lines);
        else
            Lines.push_back(std::move(Line));
    }
    // Only the accelerator, the character after the last mark, is underlined,
    // so the underline a user sees names the key that works (AccelChar).
    bool Found = false;
    for (auto It = Lines.rbegin(); It != Lines.rend(); ++It) {
        if (Found) {
            It->Accels.clear();
        } else if (!It->Accels.empty()) {
            It->Accels.erase(It->Accels.begin(), It->Accels.end() - 1);
            Found = true;
        }
    }
    return Lines;
}

// The flags that change how a text is broken into lines and measured.
constexpr uint32_t LayoutFlags = DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS;

// A text broken into lines and each line measured, kept with the text, font,
// width and flags that made them: a label painted again, or measured and
// then painted, breaks and measures nothing again, whatever its length.
struct TLaidOut {
    QString Text;
    QFont Font;
    int Width = 0;
    uint32_t Flags = 0;
    bool Valid = false;
    std::vector<TextLine> Lines;
    // Each line as Qt lays it out with its fallback fonts: measuring,
    // drawing and the underline all stand on these, so what is drawn lies
    // inside what was measured in every script.
    std::vector<TLineMetrics> Extents;
    int Height = 0;
};

const TLaidOut& LaidOut(const QFontMetrics& Metrics, const QFont& Font, const QString& Text, const TRect& R,
                        uint32_t Flags, int TabWidth)
{
    // Enough for the labels of a window repainted one after another.
    static std::array<TLaidOut, 32> Kept;
    static size_t Next = 0;
    const int Width = (Flags & DT_WORDBREAK) ? R.Width() : 0;
    Flags &= LayoutFlags;
    for (const TLaidOut& Entry : Kept)
        if (Entry.Valid && Entry.Width == Width && Entry.Flags == Flags && Entry.Text.size() == Text.size()
            && Entry.Font == Font && Entry.Text == Text)
            return Entry;
    TLaidOut& Entry = Kept[Next];
    Next = (Next + 1) % Kept.size();
    Entry.Valid = false;
    Entry.Lines = LayOut(Metrics, Text, R, Flags);
    Entry.Extents.clear();
    Entry.Extents.reserve(Entry.Lines.size());
    int64_t Total = 0;
    for (const TextLine& Line : Entry.Lines) {
        TLineMetrics M = MeasureLine(Font, Line.Text);
        if (TabWidth > 0 && Line.Text.contains(QLatin1Char('\t')))
            M.Width = LineWidth(Metrics, Line.Text, TabWidth);
        Total += M.Height;
        Entry.Extents.push_back(M);
    }
    Entry.Height = static_cast<int>(std::min<int64_t>(Total, INT_MAX));
    Entry.Text = Text;
    Entry.Font = Font;
    Entry.Width = Width;
    Entry.Flags = Flags;
    Entry.Valid = true;
    return Entry;
}

}  // namespace

int DrawText(TCanvas& Canvas, const QString& Text, TRect& R, uint32_t Flags)
{
    const QFontMetrics& Metrics = Canvas.Metrics();
    const QFont& Font = Canvas.Font().Handle();
    // Tab stops matter only to a text with tabs; working them out asks the
    // font for its average character width, dear beside a short caption.
    const int TabWidth = (Flags & DT_EXPANDTABS) && Text.contains(QLatin1Char('\t')) ? TabStop(Metrics) : 0;
    // Held by the kept layouts, which nothing below lays out into.
    const TLaidOut& Laid = LaidOut(Metrics, Font, Text, R, Flags, TabWidth);
    const std::vector<TextLine>& Lines = Laid.Lines;
    const std::vector<TLineMetrics>& Extents = Laid.Extents;
    const int Height = Laid.Height;

    if (Flags & DT_CALCRECT) {
        int Widest = 0;
        for (const TLineMetrics& M : Extents)
            Widest = std::max(Widest, M.Width);
        R.Right = R.Left + Widest;
        R.Bottom = R.Top + Height;
        return Height;
    }
    QImage* Image = Canvas.Image();
    if (!Image || Lines.empty())
        return Height;

    QPainter P;
    Canvas.BeginPainter(P);
    P.setClipRect(ToQtRect(R));
    P.setFont(Font);
    const QColor Color = ToQColor(Canvas.Font().Color());
    P.setPen(Color);
    const int TextFlags = (Flags & DT_RTLREADING) ? int(Qt::TextForceRightToLeft) : 0;
    // Only the lines the image shows are drawn: a long wrapped caption costs
    // the lines in sight, not all of them.
    const QRectF Device(0, 0, P.device()->width(), P.device()->height());
    const QRectF Shown = P.deviceTransform().inverted().mapRect(Device).intersected(P.clipBoundingRect());
    int64_t Y = R.Top;
    for (size_t L = 0; L < Lines.size(); ++L) {
        const TextLine& Line = Lines[L];
        const TLineMetrics& M = Extents[L];
        if (qreal(Y + M.Height) < Shown.top() - 1 || qreal(Y) > Shown.bottom() + 1) {
            Y += M.Height;
            continue;
        }
        const int Baseline = static_cast<int>(std::min<int64_t>(Y + M.Ascent, INT_MAX));
        const int LineW = M.Width;
        int X = R.Left;
        if (Flags & DT_RIGHT)
            X = R.Right - LineW;
        else if (Flags & DT_CENTER)
            X = R.Left + (R.Width() - LineW) / 2;
        if (TabWidth > 0 && Line.Text.contains(QLatin1Char('\t'))) {
            int Offset = 0;
            const QStringList Pieces = Line.Text.split(QLatin1Char('\t'));
            for (int I = 0; I < Pieces.size(); ++I) {
                DrawLine(P, Font, X + Offset, Baseline, Pieces[I], TextFlags);
                Offset += TextAdvance(Metrics, Pieces[I]);
                if (I + 1 < Pieces.size())
                    Offset = (Offset / TabWidth + 1) * TabWidth;
            }
        } else {
            DrawMeasuredLine(P, Font, X, Baseline, Line.Text, M, TextFlags);
        }
        for (int A : Line.Accels) {
            const int Left = X + LineWidth(Metrics, Line.Text.left(A), TabWidth);
            const int CharWidth = Metrics.horizontalAdvance(Line.Text.at(A));
            P.fillRect(QRect(Left, Baseline + Metrics.underlinePos(), CharWidth, std::max(1, Metrics.lineWidth())),
                       Color);
        }
        Y += M.Height;
    }
    P.end();
    Canvas.AfterDraw();
    return Height;
}

QString StripAccelChars(const QString& Text)
{
    QString Out;
    std::vector<int> Accels;
    StripPrefix(Text, Out, Accels);
    return Out;
}

QChar AccelChar(const QString& Text)
{
    QChar Result;
    for (int I = 0; I + 1 < Text.size(); ++I) {
        if (Text[I] != QLatin1Char('&'))
            continue;
        ++I;
        if (Text[I] != QLatin1Char('&'))
            Result = Text[I];
    }
    return Result;
}

bool IsAccel(QChar Key, const QString& Text)
{
    const QChar Accel = AccelChar(Text);
    return !Accel.isNull() && Accel.toUpper() == Key.toUpper();
}

}  // namespace lp
