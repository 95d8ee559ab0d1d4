// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "FormText.h"

namespace lp {

void FailAtLine(int Line, const QString& What)
{
    throw EReadError(QStringLiteral("line %1: %2").arg(Line).arg(What));
}

// A hand-written reader: the format is ours and small, and every error has to
// name its line. Names and identifiers stay in the text: a form is read once,
// right away, and copying each of them cost more than the rest of reading.
class TFormTextParser {
public:
    explicit TFormTextParser(const QString& Text) : FText(Text) {}

    TFormText ReadRoot()
    {
        // Every property has its "=": room for all of them at once, as
        // growing the list would move every property read so far each time.
        FResult.FProps.reserve(static_cast<size_t>(FText.count(QLatin1Char('='))));
        // Editors that save UTF-8 with a byte-order mark leave it as the
        // first character.
        if (Peek() == QChar(0xFEFF))
            ++FPos;
        SkipBlanks();
        ReadObject();
        SkipBlanks();
        if (!AtEnd())
            FailAtLine(FLine, QStringLiteral("text after the last 'end'"));
        FResult.FObjects.push_back(std::move(FObjects.back()));
        return std::move(FResult);
    }

private:
    bool AtEnd() const { return FPos >= FText.size(); }
    QChar Peek() const { return AtEnd() ? QChar() : FText[FPos]; }
    bool AtLineEnd() const { return Peek() == QLatin1Char('\n') || Peek() == QLatin1Char('\r'); }

    void SkipBlanks()
    {
        while (!AtEnd()) {
            const QChar C = FText[FPos];
            // Indentation is most of a form text: the common blanks first.
            if (C == QLatin1Char(' ') || C == QLatin1Char('\t')) {
                ++FPos;
                continue;
            }
            // A line ends with LF, CR or CR LF, whichever editor saved it.
            if (C == QLatin1Char('\r') || C == QLatin1Char('\n')) {
                ++FLine;
                ++FPos;
                if (C == QLatin1Char('\r') && Peek() == QLatin1Char('\n'))
                    ++FPos;
            } else if (C.isSpace()) {
                ++FPos;
            } else if (C == QLatin1Char('/') && FPos + 1 < FText.size() && FText[FPos + 1] == QLatin1Char('/')) {
                while (!AtEnd() && !AtLineEnd())
                    ++FPos;
            } else {
                break;
            }
        }
    }

    // ASCII answered without the Unicode tables, which the rest of the text
    // (names in other scripts) still goes through.
    static bool IsAsciiLetter(char16_t C) { return (C | 0x20) >= u'a' && (C | 0x20) <= u'z'; }
    static bool IsIdentStart(QChar C)
    {
        const char16_t U = C.unicode();
        return U < 0x80 ? IsAsciiLetter(U) || U == u'_' : C.isLetter();
    }
    static bool IsIdentPart(QChar C)
    {
        const char16_t U = C.unicode();
        return U < 0x80 ? IsAsciiLetter(U) || U == u'_' || (U >= u'0' && U <= u'9') : C.isLetterOrNumber();
    }

    // The identifier in place: keywords are told apart without a copy.
    QStringView ReadIdentView(const char* What)
    {
        SkipBlanks();
        if (!IsIdentStart(Peek()))
            FailAtLine(FLine, QStringLiteral("%1 expected").arg(QLatin1String(What)));
        const qsizetype Start = FPos;
        while (!AtEnd() && IsIdentPart(FText[FPos]))
            ++FPos;
        return QStringView(FText).mid(Start, FPos - Start);
    }

    void Expect(QChar C)
    {
        SkipBlanks();
        if (Peek() != C)
            FailAtLine(FLine, QStringLiteral("'%1' expected").arg(C));
        ++FPos;
    }

    // Reads one object and everything in it, and leaves it on FObjects.
    // Its properties and nested objects wait on FProps and FObjects while it
    // is read (a property may follow a nested object), and go to the
    // result's lists together at its end.
    void ReadObject()
    {
        TFormObject Object;
        Object.Line = FLine;
        if (!SameText(ReadIdentView("'object'"), QLatin1String("object")))
            FailAtLine(Object.Line, QStringLiteral("'object' expected"));
        // "object Name: TClass", or "object TClass" for a component
        // without a name.
        Object.ClassName = ReadIdentView("component name");
        SkipBlanks();
        if (Peek() == QLatin1Char(':')) {
            ++FPos;
            Object.Name = Object.ClassName;
            Object.ClassName = ReadIdentView("class name");
        }
        const size_t PropMark = FProps.size();
        const size_t ChildMark = FObjects.size();
        for (;;) {
            SkipBlanks();
            if (AtEnd())
                FailAtLine(FLine, QStringLiteral("'end' missing for object %1 of line %2")
                                      .arg(Object.Name.toString())
                                      .arg(Object.Line));
            const int Line = FLine;
            const qsizetype Mark = FPos;
            const QStringView Word = ReadIdentView("property, object or 'end'");
            if (SameText(Word, QLatin1String("end"))) {
                Object.FirstProp = FResult.FProps.size();
                Object.PropCount = MoveTail(FProps, PropMark, FResult.FProps);
                Object.FirstChild = FResult.FObjects.size();
                Object.ChildCount = MoveTail(FObjects, ChildMark, FResult.FObjects);
                FObjects.push_back(std::move(Object));
                return;
            }
            if (SameText(Word, QLatin1String("object"))) {
                // Each level is a frame of the reader and of the components
                // made from it: a text nested without end must not exhaust
                // the stack.
                if (++FDepth > MaxDepth)
                    FailAtLine(Line, QStringLiteral("objects nested more than %1 deep").arg(MaxDepth));
                FPos = Mark;
                ReadObject();
                --FDepth;
                continue;
            }
            TFormProperty& Prop = FProps.emplace_back();
            Prop.Line = Line;
            ReadName(Word, Prop);
            Expect(QLatin1Char('='));
            ReadValue(Prop.Value);
        }
    }

    // Moves From's items from First on to the end of To; returns how many.
    template <class T>
    static size_t MoveTail(std::vector<T>& From, size_t First, std::vector<T>& To)
    {
        const auto Begin = From.begin() + static_cast<std::ptrdiff_t>(First);
        To.insert(To.end(), std::make_move_iterator(Begin), std::make_move_iterator(From.end()));
        const size_t Count = From.size() - First;
        From.erase(Begin, From.end());
        return Count;
    }

    // The name that starts with First: "Font.Color", or "Font. Color" (a
    // blank, line end or comment after a dot), which is joined without them.
    void ReadName(QStringView First, TFormProperty& Prop)
    {
        const qsizetype Start = First.data() - FText.constData();
        QString Joined;
        while (Peek() == QLatin1Char('.')) {
            const qsizetype Dot = FPos++;
            const QStringView Part = ReadIdentView("property name");
            if (Joined.isNull() && Part.data() == FText.constData() + Dot + 1)
                continue;
            if (Joined.isNull())
                Joined = QStringView(FText).mid(Start, Dot - Start).toString();
            Joined += QLatin1Char('.');
            Joined += Part;
        }
        if (Joined.isNull()) {
            Prop.Name = QStringView(FText).mid(Start, FPos - Start);
            return;
        }
        Prop.Joined = std::move(Joined);
        Prop.Name = Prop.Joined;
    }

    // Blanks and a comment up to the end of the line, not beyond it.
    void SkipLineBlanks()
    {
        while (!AtEnd() && !AtLineEnd()) {
            const QChar C = FText[FPos];
            if (C == QLatin1Char('/') && FPos + 1 < FText.size() && FText[FPos + 1] == QLatin1Char('/')) {
                while (!AtEnd() && !AtLineEnd())
                    ++FPos;
            } else if (C.isSpace()) {
                ++FPos;
            } else {
                break;
            }
        }
    }

    void ReadValue(TFormValue& Value)
    {
        // A value starts on the line of its "=": were the next line's words
        // taken instead, "Left =" would swallow the property below it and the
        // fault would surface lines later, far from where it is.
        SkipLineBlanks();
        if (AtEnd() || AtLineEnd())
            FailAtLine(FLine, QStringLiteral("value expected"));
        const QChar C = Peek();
        if (C == QLatin1Char('\'') || C == QLatin1Char('#')) {
            Value.Kind = TValueKind::String;
            Value.Text = ReadString();
        } else if (C == QLatin1Char('[')) {
            Value.Kind = TValueKind::Set;
            ++FPos;
            SkipBlanks();
            if (Peek() == QLatin1Char(']')) {
                ++FPos;
                return;
            }
            for (;;) {
                Value.Items << ReadIdentView("set member").toString();
                SkipBlanks();
                if (Peek() == QLatin1Char(']')) {
                    ++FPos;
                    return;
                }
                Expect(QLatin1Char(','));
            }
        } else if (C == QLatin1Char('(')) {
            Value.Kind = TValueKind::List;
            ++FPos;
            for (;;) {
                SkipBlanks();
                if (AtEnd())
                    FailAtLine(FLine, QStringLiteral("')' expected"));
                if (Peek() == QLatin1Char(')')) {
                    ++FPos;
                    return;
                }
                Value.Items << ReadString();
            }
        } else if (C == QLatin1Char('-') || C == QLatin1Char('$') || C.isDigit()) {
            Value.Kind = TValueKind::Number;
            Value.Number = ReadNumber();
        } else if (IsIdentStart(C)) {
            Value.Kind = TValueKind::Ident;
            Value.Ident = ReadIdentView("value");
        } else {
            FailAtLine(FLine, QStringLiteral("value expected"));
        }
    }

    static bool IsDigit(QChar C, int Base)
    {
        const char16_t U = C.unicode();
        return (U >= u'0' && U <= u'9') || (Base == 16 && (U | 0x20) >= u'a' && (U | 0x20) <= u'f');
    }

    int64_t ReadNumber()
    {
        bool Negative = false;
        if (Peek() == QLatin1Char('-')) {
            Negative = true;
            ++FPos;
        }
        int Base = 10;
        if (Peek() == QLatin1Char('$')) {
            Base = 16;
            ++FPos;
        }
        const qsizetype Start = FPos;
        while (!AtEnd() && IsDigit(FText[FPos], Base))
            ++FPos;
        if (FPos == Start || (FPos - Start) > 16)
            FailAtLine(FLine, QStringLiteral("number expected"));
        // "5abc" is a fault here, not a number followed by a property named
        // abc whose missing "=" would be reported on a later line.
        if (IsIdentPart(Peek()) || Peek() == QLatin1Char('.'))
            FailAtLine(FLine, QStringLiteral("bad number"));
        // At most 16 digits: the sum cannot pass 64 bits.
        qulonglong Magnitude = 0;
        for (qsizetype I = Start; I < FPos; ++I) {
            const char16_t D = FText[I].unicode();
            Magnitude = Magnitude * qulonglong(Base) + (D <= u'9' ? D - u'0' : (D | 0x20) - u'a' + 10);
        }
        if (Magnitude > 0xFFFFFFFFull)
            FailAtLine(FLine, QStringLiteral("number out of range"));
        // Hexadecimal numbers are 32-bit patterns: $80000010 is a system colour.
        int64_t Value = static_cast<int64_t>(Magnitude);
        if (Base == 16 && Magnitude > 0x7FFFFFFFull)
            Value = static_cast<int32_t>(static_cast<uint32_t>(Magnitude));
        return Negative ? -Value : Value;
    }

    // Quoted pieces ('it''s') and character codes (#13), side by side or
    // joined with "+" across lines.
    QString ReadString()
    {
        QString Result;
        bool Any = false;
        for (;;) {
            const QChar C = Peek();
            if (C == QLatin1Char('\'')) {
                ++FPos;
                for (;;) {
                    if (AtEnd() || AtLineEnd())
                        FailAtLine(FLine, QStringLiteral("unterminated string"));
                    if (FText[FPos] == QLatin1Char('\'')) {
                        if (FPos + 1 < FText.size() && FText[FPos + 1] == QLatin1Char('\'')) {
                            Result += QLatin1Char('\'');
                            FPos += 2;
                            continue;
                        }
                        ++FPos;
                        break;
                    }
                    // The run up to the next quote or line end, in one append.
                    const qsizetype Run = FPos;
                    while (FPos < FText.size() && FText[FPos] != QLatin1Char('\'') && !AtLineEnd())
                        ++FPos;
                    Result += QStringView(FText).mid(Run, FPos - Run);
                }
                Any = true;
            } else if (C == QLatin1Char('#')) {
                ++FPos;
                const qsizetype Start = FPos;
                while (!AtEnd() && FText[FPos].isDigit())
                    ++FPos;
                bool Ok = false;
                const uint Code = FText.mid(Start, FPos - Start).toUInt(&Ok);
                if (!Ok || Code > 0xFFFF)
                    FailAtLine(FLine, QStringLiteral("bad character code"));
                Result += QChar(static_cast<char16_t>(Code));
                Any = true;
            } else {
                const qsizetype Mark = FPos;
                const int MarkLine = FLine;
                SkipBlanks();
                if (Any && Peek() == QLatin1Char('+')) {
                    const int PlusLine = FLine;
                    ++FPos;
                    SkipBlanks();
                    if (Peek() != QLatin1Char('\'') && Peek() != QLatin1Char('#'))
                        FailAtLine(PlusLine, QStringLiteral("string expected after '+'"));
                    continue;
                }
                FPos = Mark;
                FLine = MarkLine;
                if (!Any)
                    FailAtLine(FLine, QStringLiteral("string expected"));
                return Result;
            }
        }
    }

    static constexpr int MaxDepth = 64;

    const QString& FText;
    qsizetype FPos = 0;
    int FLine = 1;
    int FDepth = 0;
    // The objects and properties of the objects being read, innermost last,
    // and the objects read whole that wait for their enclosing object's end.
    std::vector<TFormObject> FObjects;
    std::vector<TFormProperty> FProps;
    TFormText FResult;
};

TFormText ParseFormText(const QString& Text) { return TFormTextParser(Text).ReadRoot(); }

}  // namespace lp
