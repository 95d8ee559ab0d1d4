// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The regional time patterns as the run-time library's "t" and "tt" formats
// promise them: the short time with hours and minutes, the long time with
// seconds, neither with a time zone, and every field one that Qt can format.
// Qt takes its patterns from CLDR, whose time formats carry zones in
// brackets, literal words around the fields and day periods that Qt does not
// know; the rewriting works on the pattern's tokens so that none of that
// breaks.
#pragma once

#include "labelpack_export.h"

#include <QString>

#include <vector>

namespace lp {

// What a piece of a date-time pattern is.
enum class TPatternTokenKind { Literal, Field, Other };

// One piece of a QLocale date-time pattern, with its text as written there.
struct TPatternToken {
    // What the piece is.
    TPatternTokenKind Kind;
    // The piece as written in the pattern, quotes included.
    QString Text;
    // Equal in kind and text.
    bool operator==(const TPatternToken& O) const { return Kind == O.Kind && Text == O.Text; }
};

// Cuts Pattern as QLocale::toString reads it: quoted literals with their
// quotes (a doubled quote stands for one, and an unclosed quote runs to the
// end), fields (a run of one ASCII letter; "AP", "Ap", "aP" and "ap" are one
// field, as is a lone "A" or "a"), and runs of anything else, which Qt copies
// as they are. Joining the texts gives Pattern back.
std::vector<TPatternToken> PatternTokens(const QString& Pattern);
// The texts of Tokens joined: the pattern they were cut from.
QString JoinPatternTokens(const std::vector<TPatternToken>& Tokens);

// The locale's short time (QLocale::timeFormat(ShortFormat)) with its zone
// and its seconds left out, each with the brackets that hold only it and the
// separator that joins it to its neighbour; literal text stays whole. Day
// periods Qt cannot format (CLDR's "B" and "b") become its AM/PM field.
LABELPACK_EXPORT QString ShortTimePattern(const QString& RegionalPattern);
// The locale's long time (QLocale::timeFormat(LongFormat)) rewritten the same
// way, but keeping its seconds, and adding them after the minutes where the
// locale's pattern has none.
LABELPACK_EXPORT QString LongTimePattern(const QString& RegionalPattern);

}  // namespace lp
