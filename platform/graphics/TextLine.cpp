// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "TextLine.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace lp {

namespace {

// Qt lays out a line of some tens of millions of characters no longer: it
// prints a warning for every piece it cannot place and measures nonsense.
// Longer lines go in pieces of about this many characters, each ending where
// a character (with its marks) ends.
constexpr int PieceLength = 1 << 15;

const QPaintDevice* MeasuringDevice()
{
    static const QImage Device(1, 1, QImage::Format_ARGB32_Premultiplied);
    return &Device;
}

// Qt draws control characters as the font's box for a missing glyph, all
// but a NUL, which takes the font of the text beside it as Qt happens to have
// fallback fonts loaded: a caption holding one measured differently from one
// moment to the next. A NUL is shown as the other control characters are.
const QString& Shown(const QString& Text, QString& Copy)
{
    if (!Text.contains(QChar(0)))
        return Text;
    Copy = Text;
    Copy.replace(QChar(0), QChar(1));
    return Copy;
}

struct TPiece {
    int From = 0;
    int Length = 0;
    TLineMetrics Metrics;
};

// Lines up to this long keep their layout for drawing: a kept layout holds
// some tens of bytes a character, so the kept ones stay within about a
// megabyte.
constexpr int DrawnLength = 1024;

// The last lines measured: a label measures its caption, then draws it, the
// 3D label three times over, and the second layout of a line is free. A
// short line keeps its layout too, which draws it again without laying it
// out: a painter's drawText lays its text out anew at every call, and its
// font, resolved against the painter's, finds its font engine anew.
struct TMeasured {
    QFont Font;
    QString Text;
    TLineMetrics Metrics;
    std::vector<TPiece> Pieces;
    std::unique_ptr<QTextLayout> Layout;
};

// Where each piece of Text ends; one piece for any line Qt lays out whole.
std::vector<std::pair<int, int>> Split(const QString& Text)
{
    const int N = static_cast<int>(Text.size());
    std::vector<std::pair<int, int>> Pieces;
    if (N <= PieceLength) {
        Pieces.emplace_back(0, N);
        return Pieces;
    }
    Pieces.reserve(static_cast<size_t>(N / PieceLength + 1));
    int From = 0;
    while (From < N) {
        int To = std::min(N, From + PieceLength);
        // Back to the start of the character: a mark, a joiner or the
        // second half of a pair stays with what it follows.
        while (To < N && To > From + 1
               && (Text[To].isLowSurrogate() || Text[To].isMark() || Text[To].unicode() == 0x200D
                   || Text[To - 1].unicode() == 0x200D
                   || (Text[To].isHighSurrogate() && To + 1 < N
                       && QChar::isMark(QChar::surrogateToUcs4(Text[To], Text[To + 1])))))
            --To;
        Pieces.emplace_back(From, To - From);
        From = To;
    }
    return Pieces;
}

// Keep, when given, takes the layout.
TLineMetrics LayOutPiece(const QFont& Font, const QFontMetrics& Primary, const QFontMetricsF& Exact,
                         const QString& Text, std::unique_ptr<QTextLayout>* Keep = nullptr)
{
    auto Laid = std::make_unique<QTextLayout>(Text, Font, const_cast<QPaintDevice*>(MeasuringDevice()));
    QTextLayout& Layout = *Laid;
    QTextOption Option;
    Option.setWrapMode(QTextOption::NoWrap);
    Layout.setTextOption(Option);
    Layout.beginLayout();
    QTextLine Line = Layout.createLine();
    Line.setLineWidth(0);
    Layout.endLayout();
    if (Keep)
        *Keep = std::move(Laid);
    TLineMetrics M;
    M.Width = qRound(Line.horizontalAdvance());
    const qreal Ascent = Line.ascent();
    const qreal Descent = Line.descent();
    // Glyphs of the font alone: its own rounded figures, exactly as they
    // were before any fallback font took part.
    constexpr qreal Tolerance = 1.0 / 128;
    if (std::abs(Ascent - Exact.ascent()) < Tolerance && std::abs(Descent - Exact.descent()) < Tolerance) {
        M.Ascent = Primary.ascent();
        M.Height = Primary.height();
        return M;
    }
    // Qt puts the baseline at the line's ascent; the glyphs reach its descent
    // below that.
    M.Ascent = qRound(Ascent);
    M.Height = M.Ascent + static_cast<int>(std::ceil(Descent - Tolerance));
    return M;
}

const TMeasured& Measured(const QFont& Font, const QString& Text)
{
    // As many as the labels of a window repainted one after another.
    static std::array<TMeasured, 32> Cache;
    static size_t Next = 0;
    for (const TMeasured& Entry : Cache)
        if (Entry.Text.size() == Text.size() && Entry.Font == Font && Entry.Text == Text && !Entry.Pieces.empty())
            return Entry;
    TMeasured& Entry = Cache[Next];
    Next = (Next + 1) % Cache.size();
    Entry.Font = Font;
    Entry.Text = Text;
    Entry.Pieces.clear();
    Entry.Layout.reset();
    const QFontMetrics Primary(Font, MeasuringDevice());
    const QFontMetricsF Exact(Font, MeasuringDevice());
    if (Text.isEmpty()) {
        Entry.Metrics = {0, Primary.ascent(), Primary.height()};
        Entry.Pieces.push_back({0, 0, Entry.Metrics});
        return Entry;
    }
    QString Copy;
    const QString& Laid = Shown(Text, Copy);
    const auto Spans = Split(Laid);
    Entry.Pieces.reserve(Spans.size());
    int64_t Width = 0;
    int Ascent = 0;
    int Below = 0;
    const bool Keep = Spans.size() == 1 && Laid.size() <= DrawnLength;
    for (const auto& [From, Length] : Spans) {
        const TLineMetrics M = LayOutPiece(Font, Primary, Exact, Spans.size() == 1 ? Laid : Laid.mid(From, Length),
                                           Keep ? &Entry.Layout : nullptr);
        Entry.Pieces.push_back({From, Length, M});
        Width += M.Width;
        Ascent = std::max(Ascent, M.Ascent);
        Below = std::max(Below, M.Height - M.Ascent);
    }
    Entry.Metrics = {static_cast<int>(std::min<int64_t>(Width, INT_MAX)), Ascent, Ascent + Below};
    return Entry;
}

}  // namespace

TLineMetrics MeasureLine(const QFont& Font, const QString& Line) { return Measured(Font, Line).Metrics; }

int TextAdvance(const QFontMetrics& Metrics, const QString& Line)
{
    QString Copy;
    const QString& Text = Shown(Line, Copy);
    if (Text.size() <= PieceLength)
        return Metrics.horizontalAdvance(Text);
    int64_t Width = 0;
    for (const auto& [From, Length] : Split(Text))
        Width += Metrics.horizontalAdvance(Text.mid(From, Length));
    return static_cast<int>(std::min<int64_t>(Width, INT_MAX));
}

namespace {

constexpr int LineFlags = int(Qt::AlignLeft) | int(Qt::AlignTop) | int(Qt::TextSingleLine) | int(Qt::TextDontClip);

// The kept layout of Entry when drawing it gives the very pixels drawText
// would: a line drawText lays out left to right (no flag against it, the
// painter's direction left to right or the text's own, and the text's own
// first direction, which the kept layout takes, left to right too), in the
// painter's font, on a device of the resolution it was laid out for.
// drawText then sets the line at the top left of its rectangle, where the
// layout sets it. Lines through or under the text come out the same too,
// though drawText draws them once the whole line's glyphs are drawn and the
// layout after each item's glyphs: each lies where the font puts it.
const QTextLayout* KeptLayout(const QPainter& Painter, const TMeasured& Entry, int Flags)
{
    if (!Entry.Layout || Flags != 0 || Painter.layoutDirection() == Qt::RightToLeft)
        return nullptr;
    // The painter's font is the line's resolved against the device's: any
    // part the line's font leaves open and the device's sets would change
    // what drawText lays out.
    if (!(Painter.font() == Entry.Font))
        return nullptr;
    if (Painter.device()->logicalDpiY() != MeasuringDevice()->logicalDpiY()
        || Painter.device()->logicalDpiX() != MeasuringDevice()->logicalDpiX())
        return nullptr;
    if (Entry.Layout->text().isRightToLeft())
        return nullptr;
    return Entry.Layout.get();
}

// A line Qt lays out at once, measured as M.
void DrawWhole(QPainter& Painter, int X, int Baseline, const QString& Text, const TLineMetrics& M, int Flags,
               const TMeasured* Entry = nullptr)
{
    if (const QTextLayout* Layout = Entry ? KeptLayout(Painter, *Entry, Flags) : nullptr) {
        Layout->draw(&Painter, QPointF(X, qreal(Baseline) - M.Ascent));
        return;
    }
    QString Copy;
    // In doubles: a cell near the end of int has no last pixel an int holds.
    Painter.drawText(QRectF(X, qreal(Baseline) - M.Ascent, qreal(M.Width) + 1, M.Height), LineFlags | Flags,
                     Shown(Text, Copy));
}

}  // namespace

void DrawMeasuredLine(QPainter& Painter, const QFont& Font, int X, int Baseline, const QString& Line,
                      const TLineMetrics& M, int Flags)
{
    if (Line.size() > PieceLength) {
        DrawLine(Painter, Font, X, Baseline, Line, Flags);
        return;
    }
    // The layout kept with the line, when it is still kept.
    const TMeasured* Entry = Line.size() <= DrawnLength ? &Measured(Font, Line) : nullptr;
    DrawWhole(Painter, X, Baseline, Line, M, Flags, Entry);
}

void DrawLine(QPainter& Painter, const QFont& Font, int X, int Baseline, const QString& Text, int Flags)
{
    const TMeasured& Entry = Measured(Font, Text);
    if (Entry.Pieces.size() == 1) {
        DrawWhole(Painter, X, Baseline, Text, Entry.Pieces.front().Metrics, Flags, &Entry);
        return;
    }
    QString Copy;
    const QString& Line = Shown(Text, Copy);
    const int TextFlags = LineFlags | Flags;
    // Only the pieces the image shows are laid out again and drawn. The
    // clip alone is no bound: DrawText clips to the whole label, as wide as
    // its caption, while a paint's image holds only the exposed part.
    const QRectF Device(0, 0, Painter.device()->width(), Painter.device()->height());
    QRectF Shown = Painter.deviceTransform().inverted().mapRect(Device);
    if (Painter.hasClipping())
        Shown = Shown.intersected(Painter.clipBoundingRect());
    const bool RightToLeft = (Flags & Qt::TextForceRightToLeft) != 0;
    int64_t Offset = 0;
    for (const TPiece& Piece : Entry.Pieces) {
        const TLineMetrics& M = Piece.Metrics;
        const int64_t Left = RightToLeft ? int64_t{X} + Entry.Metrics.Width - Offset - M.Width : int64_t{X} + Offset;
        Offset += M.Width;
        if (Left + M.Width + 1 < Shown.left() || Left - 1 > Shown.right())
            continue;
        Painter.drawText(QRectF(qreal(Left), qreal(Baseline) - M.Ascent, qreal(M.Width) + 1, M.Height), TextFlags,
                         Line.mid(Piece.From, Piece.Length));
    }
}

}  // namespace lp
