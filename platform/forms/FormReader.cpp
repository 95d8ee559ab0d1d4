// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "FormReader.h"

#include "Forms.h"

#include <algorithm>

namespace lp {

namespace {

// Builds live components from a parsed form text in two passes. Apply sets an object's properties
// and then hands its nested objects to Create, which makes each one and calls Apply on it, so the
// walk goes depth first. Assign follows a dotted name through the class tables and delivers the
// value through Convert or BindEvent. References to other components wait in FFixups until the
// walk is over, when the components they may name exist. FCreated keeps the new components in
// creation order, for the cleanup after a fault and for the final Loaded calls.
QString Describe(const TFormValue& V)
{
    switch (V.Kind) {
    case TValueKind::Number: return QString::number(V.Number);
    case TValueKind::Ident: return V.Ident.toString();
    case TValueKind::String: return QLatin1Char('\'') + V.Text + QLatin1Char('\'');
    case TValueKind::Set: return QLatin1Char('[') + V.Items.join(QLatin1String(", ")) + QLatin1Char(']');
    case TValueKind::List: return QStringLiteral("(...)");
    }
    return {};
}

class TFormReader {
public:
    TFormReader(TComponent& Root, const TFormText& Form)
        : FRoot(Root), FForm(dynamic_cast<TForm*>(&Root)), FText(Form)
    {
    }

    void Read()
    {
        // Checked before anything changes, so a text for another class leaves the root as it was.
        const TFormObject& Top = FText.Root();
        const TClassInfo* Info = ClassInfoOf(FRoot);
        if (!SameText(Top.ClassName, FRoot.ClassName()) || !Info)
            FailAtLine(Top.Line, QStringLiteral("the form is a %1, not a %2")
                                     .arg(FRoot.ClassName(), Top.ClassName.toString()));
        BeginReading(FRoot);
        try {
            // A name the root already has wins over the one in the text.
            if (FRoot.Name().isEmpty())
                FRoot.SetName(Top.Name.toString());
            Apply(FRoot, Top);
            // Passing true keeps Assign from queuing the property again, which would grow the list
            // while it is being walked.
            for (const auto& [Component, Prop] : FFixups)
                Assign(*Component, ClassInfoOf(*Component), Prop, true);
        } catch (...) {
            // Newest first, so a nested component goes before the one that encloses it. Properties
            // already applied to the root stay applied.
            for (auto It = FCreated.rbegin(); It != FCreated.rend(); ++It)
                delete *It;
            FRoot.SetComponentState(csReading, false);
            FRoot.SetComponentState(csLoading, false);
            throw;
        }
        // The reading state ends for all of them before the first Loaded runs, so no Loaded meets
        // a component that is still reading.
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
        // Looked up once for all of the object's properties: finding a class
        // by its name at each of them added up over a form.
        const TClassInfo* Info = ClassInfoOf(Component);
        // The parser groups an object's properties apart from its children, so even a property
        // written after a nested object is applied before that object is made.
        for (const TFormProperty& Prop : FText.Props(Object))
            Assign(Component, Info, &Prop, false);
        for (const TFormObject& Child : FText.Children(Object))
            Create(Child, Component);
    }

    void Create(const TFormObject& Object, TComponent& Parent)
    {
        const TClassInfo* Info = FindClassInfo(Object.ClassName);
        if (!Info || !Info->Create)
            FailAtLine(Object.Line, QStringLiteral("unknown class %1").arg(Object.ClassName.toString()));
        const QString Name = Object.Name.toString();
        // Names are looked up from the root, not the parent, so they must be unique over the whole
        // form.
        if (FRoot.FindComponent(Name))
            FailAtLine(Object.Line, QStringLiteral("a component named %1 already exists").arg(Name));
        TComponent* Component = Info->Create(&FRoot);
        // Noted at once, so that a fault in any later step still frees it.
        FCreated.push_back(Component);
        BeginReading(*Component);
        Component->SetName(Name);
        try {
            // The parent takes the component before its properties are applied, so the setters run
            // with the parent in place.
            Parent.ReadChild(*Component);
        } catch (const std::exception& Error) {
            FailAtLine(Object.Line, QString::fromUtf8(Error.what()));
        }
        // Outside the try block, as faults from here on carry their own line and would otherwise
        // be wrapped in a second one.
        Apply(*Component, Object);
    }

    // Info is the class information of Component.
    void Assign(TComponent& Component, const TClassInfo* Info, const TFormProperty* Prop, bool Fixing)
    {
        TObject* Target = &Component;
        const TPropInfo* P = nullptr;
        // Every part but the last names an object property: Font, then Color.
        const QStringView Name = Prop->Name;
        // For "Font.Color" the first round has Dot 4 and looks up "Font", then Start becomes 5;
        // the second finds no dot and looks up "Color", leaving P as the property and Target as
        // the font.
        for (qsizetype Start = 0;;) {
            const qsizetype Dot = Name.indexOf(QLatin1Char('.'), Start);
            const qsizetype End = Dot < 0 ? Name.size() : Dot;
            // A name of one part, as nearly all are, is looked up as it stands.
            P = Info ? Info->Find(Start == 0 && Dot < 0 ? Name : Name.mid(Start, End - Start)) : nullptr;
            if (!P)
                FailAtLine(Prop->Line, QStringLiteral("%1 has no property %2")
                                     .arg(Info ? Info->Name : Target->ClassName(), Name.left(End).toString()));
            if (Dot < 0)
                break;
            if (P->Kind != TPropKind::Object)
                FailAtLine(Prop->Line, QStringLiteral("%1 has no parts").arg(Name.left(End).toString()));
            Target = P->Object(*Target);
            Info = ClassInfoOf(*Target);
            Start = Dot + 1;
        }
        // Only the component and the property are kept; the second pass walks the dotted name
        // again from the start.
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
            // Already names its line; the handler below gives one to other errors, such as a
            // setter's EConvertError for an unknown component.
            throw;
        } catch (const std::exception& Error) {
            FailAtLine(Prop->Line, QStringLiteral("%1 = %2: %3")
                                 .arg(Prop->Name.toString(), Describe(Prop->Value), QString::fromUtf8(Error.what())));
        }
    }

    void BindEvent(TComponent& Component, TObject& Target, const TPropInfo& P, const TFormProperty& Prop)
    {
        if (Prop.Value.Kind != TValueKind::Ident)
            BadValue(Prop);
        const QString HandlerName = Prop.Value.Ident.toString();
        const std::any* Handler = FForm ? FForm->FindHandler(HandlerName) : nullptr;
        if (!Handler)
            FailAtLine(Prop.Line, QStringLiteral("no handler %1 for %2").arg(HandlerName, Prop.Name.toString()));
        // Throws when the handler has the wrong type, so the binding is recorded only after it
        // succeeded. It is kept on the component under the full dotted name, even when the event
        // belongs to a nested object.
        P.Bind(Target, *Handler);
        Component.SetEventBinding(Prop.Name.toString(), HandlerName);
    }

    [[noreturn]] static void BadValue(const TFormProperty& Prop)
    {
        FailAtLine(Prop.Line, QStringLiteral("bad value %1 for %2").arg(Describe(Prop.Value), Prop.Name.toString()));
    }

    // Returns the alternative that the property's setter takes out of the variant. A value whose
    // form does not suit the kind breaks out of the switch and ends in BadValue.
    static TValue Convert(const TPropInfo& P, const TFormProperty& Prop)
    {
        const TFormValue& V = Prop.Value;
        // Needed because the setter casts to the property's own type: for an unsigned byte, 300
        // would otherwise arrive as 44.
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
                if (auto N = P.Idents->ToInt(V.Ident.toString()))
                    return InRange(*N);
            break;
        case TPropKind::Boolean:
            if (V.Kind == TValueKind::Ident) {
                if (SameText(V.Ident, QLatin1String("True")))
                    return TValue(true);
                if (SameText(V.Ident, QLatin1String("False")))
                    return TValue(false);
            }
            break;
        case TPropKind::String:
            if (V.Kind == TValueKind::String)
                return TValue(V.Text);
            break;
        case TPropKind::Enum:
            if (V.Kind == TValueKind::Ident)
                if (auto N = P.Enum->Ordinal(V.Ident))
                    return TValue(static_cast<int64_t>(*N));
            // An ordinal is accepted too, if it has an identifier: with three names, 0 to 2.
            if (V.Kind == TValueKind::Number && V.Number >= 0
                && V.Number < static_cast<int64_t>(P.Enum->Names.size()))
                return TValue(V.Number);
            break;
        case TPropKind::Set:
            if (V.Kind == TValueKind::Set) {
                // Members with ordinals 0 and 2 give 1 + 4 = 5; a repeated member changes nothing,
                // and an empty set gives 0.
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
                return TValue(V.Ident.toString());
            break;
        // An object property is only a step in a dotted name, so giving it a value of its own is a
        // fault.
        case TPropKind::Object:
        case TPropKind::Event:
            break;
        }
        BadValue(Prop);
    }

    TComponent& FRoot;
    // Null when the root is not a form; event properties then find no handler and fail.
    TForm* FForm;
    const TFormText& FText;
    std::vector<TComponent*> FCreated;
    // The pointers lead into FText, which must stay unchanged until the second pass is done.
    std::vector<std::pair<TComponent*, const TFormProperty*>> FFixups;
};

}  // namespace

void ReadComponents(TComponent& Root, const QString& Text)
{
    // The whole text is parsed before any component is made, so a syntax fault leaves Root
    // untouched. Form must outlive the reader, which holds only a reference to it, and its names
    // are views into Text.
    const TFormText Form = ParseFormText(Text);
    TFormReader(Root, Form).Read();
}

}  // namespace lp
