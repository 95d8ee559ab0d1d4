// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// One line of text as Qt lays it out in a font with its fallback fonts: the
// one idea of a line's extent that measuring, drawing and underlines share.
#pragma once

#include <QFont>
#include <QString>

class QPainter;
class QFontMetrics;

namespace lp {

// A line's extent. A line whose glyphs all come from the font itself has the
// font's own ascent and height; glyphs from fallback fonts (Thai, Chinese,
// emoji, ...) raise either to what Qt's layout of the line gives.
struct TLineMetrics {
    // The advance, held at the largest int.
    int Width = 0;
    // From the line's top to its baseline.
    int Ascent = 0;
    // From the line's top to its bottom; every glyph row drawn lies inside.
    int Height = 0;
};

// The extent of Line, laid out as one line in Font. A line longer than Qt can
// lay out at once is laid out in pieces, so no length makes Qt complain and
// the cost follows the length.
TLineMetrics MeasureLine(const QFont& Font, const QString& Line);

// The advance of Text in Metrics' font, by the same pieces as MeasureLine.
int TextAdvance(const QFontMetrics& Metrics, const QString& Text);

// Draws Line in Font (the painter's) with its baseline at Baseline and its
// start at X, where MeasureLine placed it; Flags are Qt's text flags beyond
// alignment. Pieces of a long line outside the painter's clip are not drawn.
void DrawLine(QPainter& Painter, const QFont& Font, int X, int Baseline, const QString& Line, int Flags);

// DrawLine for a line MeasureLine gave M: one Qt lays out at once is drawn
// without being laid out to be measured again.
void DrawMeasuredLine(QPainter& Painter, const QFont& Font, int X, int Baseline, const QString& Line,
                      const TLineMetrics& M, int Flags);

}  // namespace lp
