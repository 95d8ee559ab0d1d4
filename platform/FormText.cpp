#include "FormText.h"

namespace lp {

void FailAtLine(int Line, const QString& What)
{
    throw EReadError(QStringLiteral("line %1: %2").arg(Line).arg(What));
}

namespace {

// A hand-written reader: the format is ours and small, and every error has to
// name its line.
class TParser {
public:
    explicit TParser(const QString& Text) : FText(Text) {}

    TFormObject ReadRoot()
    {
        // Editors that save UTF-8 with a byte-order mark leave it as the
        // first character.
        if (Peek() == QChar(0xFEFF))
            ++FPos;
        SkipBlanks();
        TFormObject Root = ReadObject();
        SkipBlanks();
        if (!AtEnd())
            FailAtLine(FLine, QStringLiteral("text after the last 'end'"));
        return Root;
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
    QString ReadIdent(const char* What) { return ReadIdentView(What).toString(); }

    void Expect(QChar C)
    {
        SkipBlanks();
        if (Peek() != C)
            FailAtLine(FLine, QStringLiteral("'%1' expected").arg(C));
        ++FPos;
    }

    TFormObject ReadObject()
    {
        TFormObject Object;
        Object.Line = FLine;
        // Room for the properties most objects have, instead of growing the
        // list through every size up to them.
        Object.Props.reserve(16);
        if (!SameText(ReadIdentView("'object'"), QLatin1String("object")))
            FailAtLine(Object.Line, QStringLiteral("'object' expected"));
        // "object Name: TClass", or "object TClass" for a component
        // without a name.
        Object.ClassName = ReadIdent("component name");
        SkipBlanks();
        if (Peek() == QLatin1Char(':')) {
            ++FPos;
            Object.Name = Object.ClassName;
            Object.ClassName = ReadIdent("class name");
        }
        for (;;) {
            SkipBlanks();
            if (AtEnd())
                FailAtLine(FLine, QStringLiteral("'end' missing for object %1 of line %2").arg(Object.Name).arg(Object.Line));
            const int Line = FLine;
            const qsizetype Mark = FPos;
            const QStringView Word = ReadIdentView("property, object or 'end'");
            if (SameText(Word, QLatin1String("end")))
                return Object;
            if (SameText(Word, QLatin1String("object"))) {
                // Each level is a frame of the reader and of the components
                // made from it: a text nested without end must not exhaust
                // the stack.
                if (++FDepth > MaxDepth)
                    FailAtLine(Line, QStringLiteral("objects nested more than %1 deep").arg(MaxDepth));
                FPos = Mark;
                Object.Children.push_back(ReadObject());
                --FDepth;
                continue;
            }
            TFormProperty Prop;
            Prop.Line = Line;
            Prop.Name = Word.toString();
            while (Peek() == QLatin1Char('.')) {
                ++FPos;
                Prop.Name += QLatin1Char('.');
                Prop.Name += ReadIdentView("property name");
            }
            Expect(QLatin1Char('='));
            Prop.Value = ReadValue();
            Object.Props.push_back(std::move(Prop));
        }
    }

    TFormValue ReadValue()
    {
        SkipBlanks();
        TFormValue Value;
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
                return Value;
            }
            for (;;) {
                Value.Items << ReadIdent("set member");
                SkipBlanks();
                if (Peek() == QLatin1Char(']')) {
                    ++FPos;
                    return Value;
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
                    return Value;
                }
                Value.Items << ReadString();
            }
        } else if (C == QLatin1Char('-') || C == QLatin1Char('$') || C.isDigit()) {
            Value.Kind = TValueKind::Number;
            Value.Number = ReadNumber();
        } else if (IsIdentStart(C)) {
            Value.Kind = TValueKind::Ident;
            Value.Text = ReadIdent("value");
        } else {
            FailAtLine(FLine, QStringLiteral("value expected"));
        }
        return Value;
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
};

}  // namespace

TFormObject ParseFormText(const QString& Text) { return TParser(Text).ReadRoot(); }

}  // namespace lp
