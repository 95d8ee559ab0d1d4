// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Qt Designer's view of the pack: the nine labels in one widget-box group,
// each with its palette picture, made as the widgets of LabelWidgets.h.
#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QObject>

namespace lp {

// One row of the plugin's table of labels.
struct TDesignerEntry {
    const char* ClassName;  // the widget class, as .ui files and uic name it
    const char* Palette;    // the palette picture, named after the label's class
    const char* ObjectName; // first name Designer gives a new one
    const char* Caption;    // its caption when it has one, so it shows when dropped
    const char* ToolTip;
    QWidget* (*Create)(QWidget* Parent);
};

class TLabelWidgetPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    TLabelWidgetPlugin(const TDesignerEntry& Entry, QObject* Parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QWidget* createWidget(QWidget* Parent) override;
    bool isInitialized() const override { return FInitialized; }
    void initialize(QDesignerFormEditorInterface*) override { FInitialized = true; }
    QString domXml() const override;

private:
    const TDesignerEntry& FEntry;
    bool FInitialized = false;
};

class TLabelPackPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
public:
    explicit TLabelPackPlugin(QObject* Parent = nullptr);
    QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return FWidgets; }

private:
    QList<QDesignerCustomWidgetInterface*> FWidgets;
};

}  // namespace lp
