// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
#include "LabelPackPlugin.h"

#include "LabelWidgets.h"

#include <QIcon>

namespace lp {

namespace {

// Turns a static table of label descriptions into the objects Qt Designer queries. The
// collection's constructor makes one plugin object per table row, and that object answers
// Designer's calls from its row, creating widgets through the row's function pointer. Make gives
// the widget constructors one common signature, so a plain pointer to it fits in the table.
template <class W>
QWidget* Make(QWidget* Parent)
{
    return new W(Parent);
}

// Row order becomes the order of customWidgets(); OneLibraryTest expects nine rows with the
// gradient label at index 3.
const TDesignerEntry Entries[] = {
    {"lp::TLabel3DWidget", "TLABEL3D", "label3D", "Label3D", "Caption raised or lowered in 3D", &Make<TLabel3DWidget>},
    {"lp::TBevelLabelWidget", "TBEVELLABEL", "bevelLabel", "BevelLabel", "Caption with a bevel line beside it",
     &Make<TBevelLabelWidget>},
    {"lp::TLinkLabelWidget", "TLINKLABEL", "linkLabel", "LinkLabel", "Caption that opens a link when clicked",
     &Make<TLinkLabelWidget>},
    {"lp::TGradientLabelWidget", "TGRADIENTLABEL", "gradientLabel", "GradientLabel",
     "Caption filled with a colour gradient", &Make<TGradientLabelWidget>},
    {"lp::TLedLabelWidget", "TLEDLABEL", "ledLabel", nullptr, "Number in seven-segment digits",
     &Make<TLedLabelWidget>},
    {"lp::TDateTimeLabelWidget", "TDATETIMELABEL", "dateTimeLabel", nullptr, "Current date and time",
     &Make<TDateTimeLabelWidget>},
    {"lp::TFileNameLabelWidget", "TFILENAMELABEL", "fileNameLabel", nullptr,
     "File path shortened with \"...\" to fit", &Make<TFileNameLabelWidget>},
    {"lp::TVersionLabelWidget", "TVERSIONLABEL", "versionLabel", nullptr,
     "An item of the program's version information", &Make<TVersionLabelWidget>},
    {"lp::TSysInfoLabelWidget", "TSYSINFOLABEL", "sysInfoLabel", nullptr, "An item of system information",
     &Make<TSysInfoLabelWidget>},
};

}  // namespace

// Keeps a reference to the row, not a copy, so Entry must outlive the plugin object; rows of the
// static table do.
TLabelWidgetPlugin::TLabelWidgetPlugin(const TDesignerEntry& Entry, QObject* Parent)
    : QObject(Parent), FEntry(Entry)
{
}

// Must equal the class name in the widget's meta-object, and domXml() writes the same string as
// the class.
QString TLabelWidgetPlugin::name() const { return QString::fromLatin1(FEntry.ClassName); }
QString TLabelWidgetPlugin::group() const { return QStringLiteral("LabelPack"); }
QString TLabelWidgetPlugin::toolTip() const { return QString::fromLatin1(FEntry.ToolTip); }
QString TLabelWidgetPlugin::whatsThis() const { return toolTip(); }
// As an installed program includes it: the library's headers sit in
// include/labelpack/.
QString TLabelWidgetPlugin::includeFile() const { return QStringLiteral("labelpack/LabelWidgets.h"); }

QIcon TLabelWidgetPlugin::icon() const
{
    return QIcon(QStringLiteral(":/labelpack/palette/%1.png").arg(QLatin1String(FEntry.Palette)));
}

// A parent given here owns the new widget; with a null parent the caller must delete it.
QWidget* TLabelWidgetPlugin::createWidget(QWidget* Parent) { return FEntry.Create(Parent); }

QString TLabelWidgetPlugin::domXml() const
{
    QString Xml = QStringLiteral("<ui language=\"c++\">\n <widget class=\"%1\" name=\"%2\">\n")
                      .arg(name(), QLatin1String(FEntry.ObjectName));
    // A null Caption leaves the property out: ledLabel gets a bare widget element, while label3D
    // starts with the caption "Label3D".
    if (FEntry.Caption)
        Xml += QStringLiteral("  <property name=\"caption\">\n   <string>%1</string>\n  </property>\n")
                   .arg(QLatin1String(FEntry.Caption));
    Xml += QStringLiteral(" </widget>\n</ui>\n");
    return Xml;
}

TLabelPackPlugin::TLabelPackPlugin(QObject* Parent) : QObject(Parent)
{
    // Parented to the collection, the plugin objects are deleted with it, so FWidgets needs no
    // cleanup of its own.
    for (const TDesignerEntry& Entry : Entries)
        FWidgets.append(new TLabelWidgetPlugin(Entry, this));
}

}  // namespace lp
