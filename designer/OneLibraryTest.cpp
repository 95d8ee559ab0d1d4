// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// A program linked to the shared library that also loads the Designer plugin,
// or reads a .ui file whose labels QUiLoader makes through the plugin: the
// process holds one copy of the library, so the widgets the plugin makes are
// the program's own classes, and the process exits cleanly (two copies
// destroyed their statics twice at exit). Each case runs in a process of its
// own, so an exit that fails fails the case.
#include "Forms.h"
#include "LabelPack.h"
#include "LabelWidgets.h"

#include <gtest/gtest.h>

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <QtUiTools/QUiLoader>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>

#include <memory>

namespace {

TEST(OneLibrary, ThePluginsWidgetsAreTheProgramsOwnClasses)
{
    // The program uses the library itself before the plugin comes.
    lp::TGradientLabelWidget Own;
    Own.setCaption(QStringLiteral("Own"));

    QPluginLoader Loader(QStringLiteral(LP_DESIGNER_PLUGIN));
    auto* Collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(Loader.instance());
    ASSERT_NE(Collection, nullptr) << qPrintable(Loader.errorString());
    int Made = 0;
    for (QDesignerCustomWidgetInterface* Plugin : Collection->customWidgets()) {
        SCOPED_TRACE(qPrintable(Plugin->name()));
        std::unique_ptr<QWidget> Widget(Plugin->createWidget(nullptr));
        ASSERT_NE(Widget, nullptr);
        // One copy of the library: one meta-object for each class.
        EXPECT_NE(qobject_cast<lp::TLabelWidget*>(Widget.get()), nullptr);
        EXPECT_EQ(QString::fromLatin1(Widget->metaObject()->className()), Plugin->name());
        ++Made;
    }
    EXPECT_EQ(Made, 9);
    std::unique_ptr<QWidget> Gradient(Collection->customWidgets().at(3)->createWidget(nullptr));
    EXPECT_EQ(Gradient->metaObject(), &lp::TGradientLabelWidget::staticMetaObject);
}

TEST(OneLibrary, QUiLoaderMakesTheLabelsOfAFormThroughThePlugin)
{
    QUiLoader Loader;
    Loader.addPluginPath(QFileInfo(QStringLiteral(LP_DESIGNER_PLUGIN)).absolutePath());
    ASSERT_TRUE(Loader.availableWidgets().contains(QStringLiteral("lp::TGradientLabelWidget")));
    QFile Form(QStringLiteral(LP_TEST_FORM));
    ASSERT_TRUE(Form.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> Window(Loader.load(&Form));
    ASSERT_NE(Window, nullptr) << qPrintable(Loader.errorString());
    auto* Gradient = Window->findChild<lp::TGradientLabelWidget*>(QStringLiteral("gradientLabel"));
    ASSERT_NE(Gradient, nullptr);
    EXPECT_EQ(Gradient->Label().Caption(), QStringLiteral("Gradient"));
    auto* Led = Window->findChild<lp::TLedLabelWidget*>(QStringLiteral("ledLabel"));
    ASSERT_NE(Led, nullptr);
    EXPECT_EQ(Led->Label().Value(), -42);
}

// A program of its own reads a stored form after the one registration call:
// every kind of class a form of the pack can name is found by its name.
TEST(OneLibrary, OneCallRegistersEveryClassAFormCanName)
{
    lp::RegisterAllClasses();
    lp::TForm Form(nullptr);
    lp::ReadComponents(Form, QStringLiteral(R"(object Form1: TForm
  Caption = 'Read at run time'
  Font.Height = -11
  object PageControl1: TPageControl
    object TabSheet1: TTabSheet
      Caption = 'First'
      object GroupBox1: TGroupBox
        Caption = 'Labels'
        object Label1: TLabel
          Caption = '&Name:'
        end
        object Label3D1: TLabel3D
          Caption = 'Raised'
          PopupMenu = PopupMenu1
        end
        object GradientLabel1: TGradientLabel
          Caption = 'Gradient'
        end
        object LedLabel1: TLedLabel
          Value = 42
        end
      end
      object Button1: TButton
        Caption = 'Close'
      end
      object Edit1: TEdit
        Text = '1'
      end
    end
  end
  object PopupMenu1: TPopupMenu
    object Open1: TMenuItem
      Caption = '&Open'
    end
  end
end
)"));
    EXPECT_EQ(Form.Caption(), QStringLiteral("Read at run time"));
    for (const char* Name : {"PageControl1", "TabSheet1", "GroupBox1", "Label1", "Label3D1", "GradientLabel1", "LedLabel1",
                             "Button1", "Edit1", "PopupMenu1", "Open1"})
        EXPECT_NE(Form.FindComponent(QString::fromLatin1(Name)), nullptr) << Name;
    // Again: nothing changes, nothing is registered twice.
    lp::RegisterAllClasses();
    EXPECT_NE(lp::FindClassInfo(u"TGradientLabel"), nullptr);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
