#include "Forms.h"

#include "StockControls.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>

namespace lp {


TApplication* Application = nullptr;

// ------------------------------------------------------------------- parsing

namespace {

enum class TValueKind { Number, Ident, String, Set, List };

struct TFormValue {
    TValueKind Kind = TValueKind::Number;
    int64_t Number = 0;
    QString Text;        // identifier or string
    QStringList Items;   // set members or list lines
};

struct TFormProperty {
    QStringList Path;
    TFormValue Value;
    int Line = 0;
};

struct TFormObject {
    QString Name;
    QString ClassName;
    int Line = 0;
    std::vector<TFormProperty> Props;
    std::vector<TFormObject> Children;
};

[[noreturn]] void Fail(int Line, const QString& What)
{
    throw EReadError(QStringLiteral("line %1: %2").arg(Line).arg(What));
}

// A hand-written reader: the format is ours and small, and every error has to
// name its line.
class TParser {
public:
    explicit TParser(const QString& Text) : FText(Text) {}

    TFormObject ReadRoot()
    {
        SkipBlanks();
        TFormObject Root = ReadObject();
        SkipBlanks();
        if (!AtEnd())
            Fail(FLine, QStringLiteral("text after the last 'end'"));
        return Root;
    }

private:
    bool AtEnd() const { return FPos >= FText.size(); }
    QChar Peek() const { return AtEnd() ? QChar() : FText[FPos]; }

    void SkipBlanks()
    {
        while (!AtEnd()) {
            const QChar C = FText[FPos];
            if (C == QLatin1Char('\n')) {
                ++FLine;
                ++FPos;
            } else if (C.isSpace()) {
                ++FPos;
            } else if (C == QLatin1Char('/') && FPos + 1 < FText.size() && FText[FPos + 1] == QLatin1Char('/')) {
                while (!AtEnd() && FText[FPos] != QLatin1Char('\n'))
                    ++FPos;
            } else {
                break;
            }
        }
    }

    static bool IsIdentStart(QChar C) { return C.isLetter() || C == QLatin1Char('_'); }
    static bool IsIdentPart(QChar C) { return C.isLetterOrNumber() || C == QLatin1Char('_'); }

    QString ReadIdent(const char* What)
    {
        SkipBlanks();
        if (!IsIdentStart(Peek()))
            Fail(FLine, QStringLiteral("%1 expected").arg(QLatin1String(What)));
        const qsizetype Start = FPos;
        while (!AtEnd() && IsIdentPart(FText[FPos]))
            ++FPos;
        return FText.mid(Start, FPos - Start);
    }

    void Expect(QChar C)
    {
        SkipBlanks();
        if (Peek() != C)
            Fail(FLine, QStringLiteral("'%1' expected").arg(C));
        ++FPos;
    }

    TFormObject ReadObject()
    {
        TFormObject Object;
        Object.Line = FLine;
        if (ReadIdent("'object'").compare(QLatin1String("object"), Qt::CaseInsensitive) != 0)
            Fail(Object.Line, QStringLiteral("'object' expected"));
        Object.Name = ReadIdent("component name");
        Expect(QLatin1Char(':'));
        Object.ClassName = ReadIdent("class name");
        for (;;) {
            SkipBlanks();
            if (AtEnd())
                Fail(FLine, QStringLiteral("'end' missing for object %1 of line %2").arg(Object.Name).arg(Object.Line));
            const int Line = FLine;
            const qsizetype Mark = FPos;
            const QString Word = ReadIdent("property, object or 'end'");
            if (Word.compare(QLatin1String("end"), Qt::CaseInsensitive) == 0)
                return Object;
            if (Word.compare(QLatin1String("object"), Qt::CaseInsensitive) == 0) {
                // Each level is a frame of the reader and of the components
                // made from it: a text nested without end must not exhaust
                // the stack.
                if (++FDepth > MaxDepth)
                    Fail(Line, QStringLiteral("objects nested more than %1 deep").arg(MaxDepth));
                FPos = Mark;
                Object.Children.push_back(ReadObject());
                --FDepth;
                continue;
            }
            TFormProperty Prop;
            Prop.Line = Line;
            Prop.Path << Word;
            while (Peek() == QLatin1Char('.')) {
                ++FPos;
                Prop.Path << ReadIdent("property name");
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
                    Fail(FLine, QStringLiteral("')' expected"));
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
            Fail(FLine, QStringLiteral("value expected"));
        }
        return Value;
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
        while (!AtEnd() && (Base == 16 ? isxdigit(FText[FPos].toLatin1()) != 0 : FText[FPos].isDigit()))
            ++FPos;
        if (FPos == Start || (FPos - Start) > 16)
            Fail(FLine, QStringLiteral("number expected"));
        bool Ok = false;
        const qulonglong Magnitude = FText.mid(Start, FPos - Start).toULongLong(&Ok, Base);
        if (!Ok || Magnitude > 0xFFFFFFFFull)
            Fail(FLine, QStringLiteral("number out of range"));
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
                    if (AtEnd() || FText[FPos] == QLatin1Char('\n'))
                        Fail(FLine, QStringLiteral("unterminated string"));
                    if (FText[FPos] == QLatin1Char('\'')) {
                        if (FPos + 1 < FText.size() && FText[FPos + 1] == QLatin1Char('\'')) {
                            Result += QLatin1Char('\'');
                            FPos += 2;
                            continue;
                        }
                        ++FPos;
                        break;
                    }
                    Result += FText[FPos++];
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
                    Fail(FLine, QStringLiteral("bad character code"));
                Result += QChar(static_cast<char16_t>(Code));
                Any = true;
            } else {
                const qsizetype Mark = FPos;
                const int MarkLine = FLine;
                SkipBlanks();
                if (Any && Peek() == QLatin1Char('+')) {
                    ++FPos;
                    SkipBlanks();
                    continue;
                }
                FPos = Mark;
                FLine = MarkLine;
                if (!Any)
                    Fail(FLine, QStringLiteral("string expected"));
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

// ---------------------------------------------------------------- applying

QString Describe(const TFormValue& V)
{
    switch (V.Kind) {
    case TValueKind::Number: return QString::number(V.Number);
    case TValueKind::Ident: return V.Text;
    case TValueKind::String: return QLatin1Char('\'') + V.Text + QLatin1Char('\'');
    case TValueKind::Set: return QLatin1Char('[') + V.Items.join(QLatin1String(", ")) + QLatin1Char(']');
    case TValueKind::List: return QStringLiteral("(...)");
    }
    return {};
}

class TFormReader {
public:
    explicit TFormReader(TComponent& Root) : FRoot(Root), FForm(dynamic_cast<TForm*>(&Root)) {}

    void Read(const TFormObject& Top)
    {
        const TClassInfo* Info = ClassInfoOf(FRoot);
        if (Top.ClassName.compare(FRoot.ClassName(), Qt::CaseInsensitive) != 0 || !Info)
            Fail(Top.Line, QStringLiteral("the form is a %1, not a %2").arg(FRoot.ClassName(), Top.ClassName));
        BeginReading(FRoot);
        try {
            if (FRoot.Name().isEmpty())
                FRoot.SetName(Top.Name);
            Apply(FRoot, Top);
            for (const auto& [Component, Prop] : FFixups)
                Assign(*Component, Prop, true);
        } catch (...) {
            for (auto It = FCreated.rbegin(); It != FCreated.rend(); ++It)
                delete *It;
            FRoot.SetComponentState(csReading, false);
            FRoot.SetComponentState(csLoading, false);
            throw;
        }
        FRoot.SetComponentState(csReading, false);
        for (TComponent* C : FCreated)
            C->SetComponentState(csReading, false);
        FRoot.Loaded();
        for (TComponent* C : FCreated)
            C->Loaded();
    }

private:
    static void BeginReading(TComponent& C)
    {
        C.SetComponentState(csLoading, true);
        C.SetComponentState(csReading, true);
    }

    void Apply(TComponent& Component, const TFormObject& Object)
    {
        for (const TFormProperty& Prop : Object.Props)
            Assign(Component, &Prop, false);
        for (const TFormObject& Child : Object.Children)
            Create(Child, dynamic_cast<TWinControl*>(&Component));
    }

    void Create(const TFormObject& Object, TWinControl* Parent)
    {
        const TClassInfo* Info = FindClassInfo(Object.ClassName);
        if (!Info || !Info->Create)
            Fail(Object.Line, QStringLiteral("unknown class %1").arg(Object.ClassName));
        if (FRoot.FindComponent(Object.Name))
            Fail(Object.Line, QStringLiteral("a component named %1 already exists").arg(Object.Name));
        TComponent* Component = Info->Create(&FRoot);
        FCreated.push_back(Component);
        BeginReading(*Component);
        Component->SetName(Object.Name);
        if (auto* Control = dynamic_cast<TControl*>(Component); Control && Parent)
            Control->SetParent(Parent);
        Apply(*Component, Object);
    }

    void Assign(TComponent& Component, const TFormProperty* Prop, bool Fixing)
    {
        TObject* Target = &Component;
        const TClassInfo* Info = ClassInfoOf(Component);
        const TPropInfo* P = nullptr;
        for (int I = 0; I < Prop->Path.size(); ++I) {
            P = Info ? Info->Find(Prop->Path[I]) : nullptr;
            if (!P)
                Fail(Prop->Line, QStringLiteral("%1 has no property %2")
                                     .arg(Info ? Info->Name : Target->ClassName(), Prop->Path.mid(0, I + 1).join('.')));
            if (I + 1 < Prop->Path.size()) {
                if (P->Kind != TPropKind::Object)
                    Fail(Prop->Line, QStringLiteral("%1 has no parts").arg(Prop->Path.mid(0, I + 1).join('.')));
                Target = P->Object(*Target);
                Info = ClassInfoOf(*Target);
            }
        }
        if (P->Kind == TPropKind::Component && !Fixing) {
            // Other components may come later in the text.
            FFixups.emplace_back(&Component, Prop);
            return;
        }
        try {
            if (P->Kind == TPropKind::Event)
                BindEvent(Component, *Target, *P, *Prop);
            else
                P->Set(*Target, Convert(*P, *Prop));
        } catch (const EReadError&) {
            throw;
        } catch (const std::exception& Error) {
            Fail(Prop->Line, QStringLiteral("%1 = %2: %3")
                                 .arg(Prop->Path.join('.'), Describe(Prop->Value), QString::fromUtf8(Error.what())));
        }
    }

    void BindEvent(TComponent& Component, TObject& Target, const TPropInfo& P, const TFormProperty& Prop)
    {
        if (Prop.Value.Kind != TValueKind::Ident)
            BadValue(Prop);
        const std::any* Handler = FForm ? FForm->FindHandler(Prop.Value.Text) : nullptr;
        if (!Handler)
            Fail(Prop.Line, QStringLiteral("no handler %1 for %2").arg(Prop.Value.Text, Prop.Path.join('.')));
        P.Bind(Target, *Handler);
        Component.SetEventBinding(Prop.Path.join('.'), Prop.Value.Text);
    }

    [[noreturn]] static void BadValue(const TFormProperty& Prop)
    {
        Fail(Prop.Line, QStringLiteral("bad value %1 for %2").arg(Describe(Prop.Value), Prop.Path.join('.')));
    }

    static TValue Convert(const TPropInfo& P, const TFormProperty& Prop)
    {
        const TFormValue& V = Prop.Value;
        auto InRange = [&](int64_t N) {
            if (N < P.Min || N > P.Max)
                BadValue(Prop);
            return TValue(N);
        };
        switch (P.Kind) {
        case TPropKind::Integer:
            if (V.Kind == TValueKind::Number)
                return InRange(V.Number);
            if (V.Kind == TValueKind::Ident && P.Idents)
                if (auto N = P.Idents->ToInt(V.Text))
                    return InRange(*N);
            break;
        case TPropKind::Boolean:
            if (V.Kind == TValueKind::Ident) {
                if (V.Text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                    return TValue(true);
                if (V.Text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                    return TValue(false);
            }
            break;
        case TPropKind::String:
            if (V.Kind == TValueKind::String)
                return TValue(V.Text);
            break;
        case TPropKind::Enum:
            if (V.Kind == TValueKind::Ident)
                if (auto N = P.Enum->Ordinal(V.Text))
                    return TValue(static_cast<int64_t>(*N));
            if (V.Kind == TValueKind::Number && V.Number >= 0
                && V.Number < static_cast<int64_t>(P.Enum->Names.size()))
                return TValue(V.Number);
            break;
        case TPropKind::Set:
            if (V.Kind == TValueKind::Set) {
                int64_t Bits = 0;
                for (const QString& Member : V.Items) {
                    const auto N = P.Enum->Ordinal(Member);
                    if (!N)
                        BadValue(Prop);
                    Bits |= int64_t(1) << *N;
                }
                return TValue(Bits);
            }
            break;
        case TPropKind::Strings:
            if (V.Kind == TValueKind::List)
                return TValue(V.Items);
            break;
        case TPropKind::Component:
            if (V.Kind == TValueKind::Ident)
                return TValue(V.Text);
            break;
        case TPropKind::Object:
        case TPropKind::Event:
            break;
        }
        BadValue(Prop);
    }

    TComponent& FRoot;
    TForm* FForm;
    std::vector<TComponent*> FCreated;
    std::vector<std::pair<TComponent*, const TFormProperty*>> FFixups;
};

// ----------------------------------------------------------------- writing

QString Quote(const QString& Text)
{
    if (Text.isEmpty())
        return QStringLiteral("''");
    QString Out;
    bool Quoted = false;
    for (const QChar C : Text) {
        if (C.unicode() < 32) {
            if (Quoted)
                Out += QLatin1Char('\'');
            Quoted = false;
            Out += QLatin1Char('#') + QString::number(C.unicode());
            continue;
        }
        if (!Quoted)
            Out += QLatin1Char('\'');
        Quoted = true;
        Out += C == QLatin1Char('\'') ? QStringLiteral("''") : QString(C);
    }
    if (Quoted)
        Out += QLatin1Char('\'');
    return Out;
}

QString FormatValue(const TPropInfo& P, const TValue& V, const QString& Indent)
{
    switch (P.Kind) {
    case TPropKind::Integer: {
        const int64_t N = std::get<int64_t>(V);
        if (P.Idents)
            if (auto Ident = P.Idents->ToIdent(N))
                return *Ident;
        return QString::number(N);
    }
    case TPropKind::Boolean: return std::get<bool>(V) ? QStringLiteral("True") : QStringLiteral("False");
    case TPropKind::String: return Quote(std::get<QString>(V));
    case TPropKind::Component: return std::get<QString>(V);
    case TPropKind::Enum: {
        const int64_t N = std::get<int64_t>(V);
        return N >= 0 && N < static_cast<int64_t>(P.Enum->Names.size()) ? QString::fromLatin1(P.Enum->Names[N])
                                                                        : QString::number(N);
    }
    case TPropKind::Set: {
        QStringList Members;
        const int64_t Bits = std::get<int64_t>(V);
        for (size_t I = 0; I < P.Enum->Names.size(); ++I)
            if (Bits & (int64_t(1) << I))
                Members << QString::fromLatin1(P.Enum->Names[I]);
        return QLatin1Char('[') + Members.join(QLatin1String(", ")) + QLatin1Char(']');
    }
    case TPropKind::Strings: {
        QString Out = QStringLiteral("(");
        for (const QString& Line : std::get<QStringList>(V))
            Out += QLatin1Char('\n') + Indent + QStringLiteral("  ") + Quote(Line);
        return Out + QLatin1Char(')');
    }
    case TPropKind::Object:
    case TPropKind::Event: break;
    }
    return {};
}

void WriteProperties(const TComponent& Owner, const TObject& Object, const QString& Prefix, const QString& Indent,
                     QString& Out)
{
    const TClassInfo* Info = ClassInfoOf(Object);
    if (!Info)
        return;
    for (const TPropInfo* P : Info->All()) {
        if (P->Stored && !P->Stored(Object))
            continue;
        const QString Path = Prefix + P->Name;
        if (P->Kind == TPropKind::Object) {
            WriteProperties(Owner, *P->Object(const_cast<TObject&>(Object)), Path + QLatin1Char('.'), Indent, Out);
            continue;
        }
        if (P->Kind == TPropKind::Event) {
            const QString Handler = Owner.EventBinding(Path);
            if (!Handler.isEmpty())
                Out += Indent + Path + QStringLiteral(" = ") + Handler + QLatin1Char('\n');
            continue;
        }
        const TValue V = P->Get(Object);
        if (P->Default && V == *P->Default)
            continue;
        Out += Indent + Path + QStringLiteral(" = ") + FormatValue(*P, V, Indent) + QLatin1Char('\n');
    }
}

void WriteObject(const TComponent& Root, const TComponent& Component, const QString& Indent, QString& Out)
{
    Out += Indent + QStringLiteral("object ") + Component.Name() + QStringLiteral(": ") + Component.ClassName()
        + QLatin1Char('\n');
    WriteProperties(Component, Component, QString(), Indent + QStringLiteral("  "), Out);
    // Children in creation order: the controls this one parents, and at the
    // top the components that are no control of another's.
    for (int I = 0; I < Root.ComponentCount(); ++I) {
        const TComponent* Child = Root.Components(I);
        const auto* Control = dynamic_cast<const TControl*>(Child);
        const bool Mine = Control ? static_cast<const TComponent*>(Control->Parent()) == &Component
                                  : &Component == &Root;
        const bool Orphan = Control && !Control->Parent() && &Component == &Root;
        if (Mine || Orphan)
            WriteObject(Root, *Child, Indent + QStringLiteral("  "), Out);
    }
    Out += Indent + QStringLiteral("end\n");
}

}  // namespace

void ReadComponents(TComponent& Root, const QString& Text)
{
    const TFormObject Top = TParser(Text).ReadRoot();
    TFormReader(Root).Read(Top);
}

QString WriteComponents(const TComponent& Root)
{
    QString Out;
    WriteObject(Root, Root, QString(), Out);
    return Out;
}

// --------------------------------------------------------------------- forms

namespace {

// The form's window: closing it closes the form, and Alt with a character
// that no focused control took goes to the labels' accelerators.
class TFormWidget : public QWidget {
public:
    explicit TFormWidget(TForm* Form) : FForm(Form) {}

protected:
    void closeEvent(QCloseEvent* Event) override
    {
        Event->accept();
        if (Application && Application->MainForm() == FForm)
            Application->Terminate();
    }
    void keyPressEvent(QKeyEvent* Event) override
    {
        if ((Event->modifiers() & Qt::AltModifier) && !Event->text().isEmpty()) {
            bool Taken = false;
            SafeCall([&] { Taken = FForm->BroadcastDialogChar(Event->text().at(0)); });
            if (Taken)
                return;
        }
        QWidget::keyPressEvent(Event);
    }

private:
    TForm* FForm;
};

const TEnumInfo PositionInfo{"TPosition", {"poDesigned", "poDefault", "poScreenCenter"}};

}  // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, new TFormWidget(this))
{
    SetVisible(false);
    SetColor(clBtnFace);
    SetParentColor(false);
}

TForm::~TForm() = default;

const TClassInfo& TForm::ClassInfo()
{
    using P = Published<TForm>;
    static const TClassInfo Info{
        QStringLiteral("TForm"),
        &TWinControl::ClassInfo(),
        {
            ControlProps::Caption(),
            P::Int<int>("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight, std::nullopt),
            P::Int<int>("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth, std::nullopt),
            ControlProps::Color(clBtnFace),
            ControlProps::Font(),
            P::Enum<TPosition>("Position", &TForm::Position, &TForm::SetPosition, PositionInfo, poDefault),
            P::Event<TNotifyEvent>("OnCreate", &TForm::SetOnCreate),
        },
        nullptr,
    };
    return Info;
}

void TForm::TextChanged()
{
    if (Handle())
        Handle()->setWindowTitle(Caption());
}

void TForm::Show()
{
    SetVisible(true);
    if (Handle()) {
        Handle()->raise();
        Handle()->activateWindow();
    }
}

void TForm::Close()
{
    if (Handle())
        Handle()->close();
    SetVisible(false);
}

void TForm::PublishHandler(const QString& Name, std::any Handler) { FHandlers[Name.toLower()] = std::move(Handler); }

const std::any* TForm::FindHandler(const QString& Name) const
{
    const auto It = FHandlers.find(Name.toLower());
    return It == FHandlers.end() ? nullptr : &It->second;
}

namespace {

// Depth first, each parent's children by their stored tab order.
void ChainTabOrder(const TWinControl& Parent, QWidget*& Previous)
{
    std::vector<TWinControl*> Children;
    for (int I = 0; I < Parent.ControlCount(); ++I)
        if (auto* W = dynamic_cast<TWinControl*>(Parent.Controls(I)))
            Children.push_back(W);
    std::stable_sort(Children.begin(), Children.end(),
                     [](const TWinControl* A, const TWinControl* B) { return A->TabOrder() < B->TabOrder(); });
    for (TWinControl* Child : Children) {
        if (Previous && Child->Handle())
            QWidget::setTabOrder(Previous, Child->Handle());
        if (Child->Handle())
            Previous = Child->Handle();
        ChainTabOrder(*Child, Previous);
    }
}

}  // namespace

void TForm::LoadForm(const QString& Text)
{
    ReadComponents(*this, Text);
    BindComponents();
    QWidget* Previous = nullptr;
    ChainTabOrder(*this, Previous);
    if (FOnCreate)
        FOnCreate(this);
}

// --------------------------------------------------------------- application

namespace {

// Errors that escape an event handler end here instead of unwinding through
// Qt's event dispatch.
class TGuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* Receiver, QEvent* Event) override
    {
        try {
            return QApplication::notify(Receiver, Event);
        } catch (const std::exception& Error) {
            HandleException(Error);
        }
        return false;
    }
};

}  // namespace

TApplication::TApplication(int& argc, char** argv) : TComponent(nullptr)
{
    if (!QApplication::instance())
        FApp = std::make_unique<TGuardedApplication>(argc, argv);
    Application = this;
    SetExceptionHandler([this](const std::exception& Error) { ShowException(Error); });
}

TApplication::~TApplication()
{
    SetExceptionHandler(nullptr);
    // The forms go before the Qt application they live in.
    while (ComponentCount() > 0)
        delete Components(ComponentCount() - 1);
    if (Application == this)
        Application = nullptr;
}

int TApplication::Run()
{
    if (!FMainForm)
        return 0;
    FMainForm->Show();
    return QApplication::exec();
}

void TApplication::Terminate() { QCoreApplication::quit(); }

QString TApplication::ExeName() const { return QCoreApplication::applicationFilePath(); }

QString TApplication::Title() const
{
    return FTitle.isEmpty() ? QFileInfo(ExeName()).completeBaseName() : FTitle;
}

void TApplication::ShowException(const std::exception& Error)
{
    if (dynamic_cast<const EAbort*>(&Error))
        return;
    const auto* Own = dynamic_cast<const Exception*>(&Error);
    ShowMessageBox(Own ? Own->Message() : QString::fromUtf8(Error.what()), Title());
}

void RegisterFormClasses() { RegisterClass(TForm::ClassInfo()); }

}  // namespace lp
