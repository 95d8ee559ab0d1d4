// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Writes the SIP description of the label widgets from their meta-objects, so
// the Python classes carry every Qt property, enumeration and signal the C++
// widgets have, with no list kept by hand that could fall behind. Accessors
// follow the widgets' one convention (name, setName); the generated bindings
// are compiled against the headers, so a widget that broke it would stop the
// build instead of losing a property in Python.
//   SipFromMetaObject OUTPUT.sip
#include "LabelWidgets.h"

#include <QFile>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QTextStream>

#include <cstdio>

namespace {

struct TClassInfo {
    const QMetaObject* Meta;
    const char* PyName;
};

// The names a Python Qt programmer expects: PyQt6's own classes drop the
// C++ prefixes as well.
const TClassInfo Classes[] = {
    {&lp::TLabel3DWidget::staticMetaObject, "Label3D"},
    {&lp::TBevelLabelWidget::staticMetaObject, "BevelLabel"},
    {&lp::TLinkLabelWidget::staticMetaObject, "LinkLabel"},
    {&lp::TGradientLabelWidget::staticMetaObject, "GradientLabel"},
    {&lp::TLedLabelWidget::staticMetaObject, "LedLabel"},
    {&lp::TDateTimeLabelWidget::staticMetaObject, "DateTimeLabel"},
    {&lp::TFileNameLabelWidget::staticMetaObject, "FileNameLabel"},
    {&lp::TVersionLabelWidget::staticMetaObject, "VersionLabel"},
    {&lp::TSysInfoLabelWidget::staticMetaObject, "SysInfoLabel"},
};

// The SIP spelling of a Qt type name as moc records it (enumerations by the
// class that declares them, as SIP scopes them).
QString SipType(const QByteArray& Name, const QMetaObject& Owner)
{
    if (Name == "QFlags<Qt::AlignmentFlag>")
        return "Qt::Alignment";
    if (!Name.contains("::")) {
        for (const QMetaObject* M = &Owner; M; M = M->superClass())
            if (M->indexOfEnumerator(Name) >= M->enumeratorOffset() && M->indexOfEnumerator(Name) >= 0)
                return QString::fromLatin1(M->className()) + "::" + QString::fromLatin1(Name);
    }
    return QString::fromLatin1(Name);
}

// How a value of Type is passed in: classes by const reference.
QString Parameter(const QString& Type)
{
    static const QStringList ByValue{"bool", "int", "Qt::Alignment", "Qt::CursorShape"};
    if (ByValue.contains(Type) || Type.startsWith("lp::"))
        return Type;
    return "const " + Type + " &";
}

void WriteEnums(QTextStream& Out, const QMetaObject& Meta)
{
    for (int I = Meta.enumeratorOffset(); I < Meta.enumeratorCount(); ++I) {
        const QMetaEnum E = Meta.enumerator(I);
        Out << "    enum " << E.enumName() << "\n    {\n";
        for (int K = 0; K < E.keyCount(); ++K)
            Out << "        " << E.key(K) << ",\n";
        Out << "    };\n\n";
    }
}

void WriteClass(QTextStream& Out, const QMetaObject& Meta, const char* PyName)
{
    const QString Cpp = QString::fromLatin1(Meta.className());
    Out << "class " << Cpp.mid(4) << " : " << Meta.superClass()->className() << " /PyName=" << PyName << "/\n{\n"
        << "%TypeHeaderCode\n#include <LabelWidgets.h>\n%End\n\npublic:\n";
    Out << "    explicit " << Cpp.mid(4) << "(QWidget *parent /TransferThis/ = 0);\n\n";
    WriteEnums(Out, Meta);
    for (int I = Meta.propertyOffset(); I < Meta.propertyCount(); ++I) {
        const QMetaProperty P = Meta.property(I);
        const QString Type = SipType(P.typeName(), Meta);
        const QString Name = QString::fromLatin1(P.name());
        Out << "    " << Type << " " << Name << "() const;\n";
        if (P.isWritable())
            Out << "    void set" << Name.left(1).toUpper() << Name.mid(1) << "(" << Parameter(Type) << " value);\n";
    }
    Out << "\nsignals:\n";
    for (int I = Meta.methodOffset(); I < Meta.methodCount(); ++I) {
        const QMetaMethod M = Meta.method(I);
        if (M.methodType() != QMetaMethod::Signal)
            continue;
        Out << "    void " << M.name() << "(";
        const auto Names = M.parameterNames();
        for (int A = 0; A < M.parameterCount(); ++A) {
            const QByteArray MocType = M.parameterTypeName(A);
            const QString Type = SipType(MocType, Meta);
            Out << (A ? ", " : "") << Parameter(Type) << " " << Names[A];
            // PyQt connects by the signature moc recorded, which names an
            // enumeration of the class itself without its scopes.
            const int Stripped = Type.count("::") - QString::fromLatin1(MocType).count("::");
            if (Stripped > 0 && Type.startsWith("lp::"))
                Out << " /ScopesStripped=" << Stripped << "/";
        }
        Out << ");\n";
    }
    Out << "};\n\n";
}

}  // namespace

int main(int Argc, char** Argv)
{
    if (Argc != 2) {
        std::fprintf(stderr, "usage: SipFromMetaObject OUTPUT.sip\n");
        return 2;
    }
    QFile File(QString::fromLocal8Bit(Argv[1]));
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", Argv[1]);
        return 1;
    }
    QTextStream Out(&File);
    Out << "// Written by SipFromMetaObject from the widgets' meta-objects.\n\n"
        << "namespace lp\n{\n%TypeHeaderCode\n#include <LabelWidgets.h>\n%End\n\n";
    Out << '\n';
    const QMetaObject& Base = lp::TLabelWidget::staticMetaObject;
    Out << "class TLabelWidget : QWidget /PyName=LabelWidget/\n{\n%TypeHeaderCode\n#include <LabelWidget.h>\n%End\n\n"
        << "%ConvertToSubClassCode\n"
        << "    // A label widget that C++ hands back (findChild, a layout's item) is\n"
        << "    // wrapped as its own Python class.\n"
        << "    sipType = 0;\n";
    for (const TClassInfo& C : Classes)
        Out << "    if (!sipType && qobject_cast<" << C.Meta->className() << "*>(sipCpp))\n        sipType = sipType_"
            << QString::fromLatin1(C.Meta->className()).replace("::", "_") << ";\n";
    Out << "%End\n\npublic:\n";
    WriteEnums(Out, Base);
    Out << "    QSize sizeHint() const;\n    QSize minimumSizeHint() const;\n"
        << "    bool hasHeightForWidth() const;\n    int heightForWidth(int width) const;\n"
        << "    QSize labelSize() const;\n    QWidget *buddy() const;\n    void setBuddy(QWidget *buddy /KeepReference/);\n\n"
        << "signals:\n    void clicked();\n    void doubleClicked();\n    void labelSizeChanged(const QSize &labelSize);\n\n"
        // Only the widgets make a label widget; a declared constructor keeps SIP
        // from assuming a default one.
        << "private:\n    TLabelWidget(const lp::TLabelWidget &);\n\n"
        << "protected:\n"
        << "    virtual void changeEvent(QEvent *event);\n    virtual bool event(QEvent *event);\n"
        << "    virtual void resizeEvent(QResizeEvent *event);\n"
        << "    virtual void connectNotify(const QMetaMethod &signal);\n"
        << "    virtual bool eventFilter(QObject *watched, QEvent *event);\n};\n\n";
    for (const TClassInfo& C : Classes)
        WriteClass(Out, *C.Meta, C.PyName);
    Out << "};\n";
    return Out.status() == QTextStream::Ok ? 0 : 1;
}
