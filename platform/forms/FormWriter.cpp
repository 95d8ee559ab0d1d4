// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "FormWriter.h"

#include "TypInfo.h"

namespace lp {

namespace {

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

// The reader finds a reference by its name among the components of the
// referring one's owner.
void CheckNameable(const TComponent& Owner, const QString& Path, const TComponent* Target)
{
    if (!Target)
        return;
    const TComponent& Root = Owner.Owner() ? *Owner.Owner() : Owner;
    if (Target->Name().isEmpty() || Root.FindComponent(Target->Name()) != Target)
        throw EWriteError(QStringLiteral("%1.%2 refers to a component the form cannot name")
                              .arg(Owner.Name().isEmpty() ? Owner.ClassName() : Owner.Name(), Path));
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
        if (P->Kind == TPropKind::Component)
            CheckNameable(Owner, Path, P->Reference(Object));
        if (P->Default && V == *P->Default)
            continue;
        Out += Indent + Path + QStringLiteral(" = ") + FormatValue(*P, V, Indent) + QLatin1Char('\n');
    }
}

void WriteObject(const TStoredTree& Tree, const TComponent& Component, const QString& Indent, QString& Out)
{
    // A component a program left without a name is stored without one.
    const QString Named = Component.Name().isEmpty() ? QString() : Component.Name() + QStringLiteral(": ");
    Out += Indent + QStringLiteral("object ") + Named + Component.ClassName() + QLatin1Char('\n');
    WriteProperties(Component, Component, QString(), Indent + QStringLiteral("  "), Out);
    for (const TComponent* Child : Component.StoredChildren(Tree))
        WriteObject(Tree, *Child, Indent + QStringLiteral("  "), Out);
    Out += Indent + QStringLiteral("end\n");
}

}  // namespace

QString WriteComponents(const TComponent& Root)
{
    QString Out;
    WriteObject(TStoredTree(Root), Root, QString(), Out);
    return Out;
}

}  // namespace lp
