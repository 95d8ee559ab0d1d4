// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// A form as Qt Designer saves it, compiled by uic and built on the widgets:
// uic's code names the widgets' setters and enumerations, so this builds only
// while they match what the plugin publishes.
#include "ui_TestForm.h"

#include "GradientLabel.h"
#include "Label3D.h"
#include "LedLabel.h"
#include "LinkLabel.h"
#include "SysInfoLabel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

namespace {

TEST(DesignerForm, UicCodeSetsTheLabelsThroughTheirWidgets)
{
    QWidget Form;
    Ui::TestForm Ui;
    Ui.setupUi(&Form);

    const lp::TLabel3D& Label3D = Ui.label3D->Label();
    EXPECT_EQ(Label3D.Caption(), QStringLiteral("Label3D"));
    EXPECT_EQ(Label3D.Style3D(), lp::eRaised);
    EXPECT_EQ(Label3D.Font().Color(), lp::clRed);

    const lp::TGradientLabel& Gradient = Ui.gradientLabel->Label();
    EXPECT_EQ(Gradient.Caption(), QStringLiteral("Gradient"));
    EXPECT_TRUE(Gradient.Shadow());
    EXPECT_EQ(Gradient.Gradient().Count(), 8);
    EXPECT_EQ(Gradient.ShadowProps().Direction(), lp::sdUpLeft);

    EXPECT_EQ(Ui.ledLabel->Label().Value(), -42);
    EXPECT_EQ(Ui.sysInfoLabel->Label().VeiwSysInfo(), lp::svMemoryLoad);
    EXPECT_EQ(Ui.sysInfoLabel->Label().Alignment(), lp::taRightJustify);
    EXPECT_EQ(Ui.sysInfoLabel->Label().Layout(), lp::tlCenter);
    // The titles, by item, as Designer's string list editor stores them.
    EXPECT_EQ(Ui.sysInfoLabel->Label().Comments().Lines(),
              (QStringList{QStringLiteral("Memory:"), QStringLiteral("Memory in use:")}));

    const lp::TLinkLabel& Link = Ui.linkLabel->Label();
    EXPECT_EQ(Link.ClickAction(), lp::acClick);
    EXPECT_EQ(Link.FocusCursor(), lp::crHelp);
    EXPECT_FALSE(Ui.linkLabel->openExternalLinks());

    // In the layout every widget gets at least the size its label asks for.
    Form.show();
    QApplication::processEvents();
    for (QWidget* W : {static_cast<QWidget*>(Ui.label3D), static_cast<QWidget*>(Ui.gradientLabel)}) {
        EXPECT_GE(W->width(), W->sizeHint().width());
        EXPECT_GE(W->height(), W->sizeHint().height());
    }
}

// A form on a grey window, as Designer shows one: the labels that follow
// their parent's colour are grey too, with no call of the program's.
TEST(DesignerForm, LabelsOnAGreyWindowAreGrey)
{
    QWidget Form;
    Ui::TestForm Ui;
    Ui.setupUi(&Form);
    const QColor Grey(168, 168, 160);
    QPalette Palette = Form.palette();
    Palette.setColor(QPalette::Window, Grey);
    Form.setPalette(Palette);
    Form.show();
    QApplication::processEvents();
    const QImage Shot = Form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (QWidget* W : {static_cast<QWidget*>(Ui.gradientLabel), static_cast<QWidget*>(Ui.linkLabel),
                       static_cast<QWidget*>(Ui.sysInfoLabel)}) {
        SCOPED_TRACE(W->objectName().toStdString());
        // Most of the label is its face, and no pixel is the white of a box.
        const QRect Area(W->mapTo(&Form, QPoint(0, 0)), W->size());
        int Face = 0;
        int White = 0;
        for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
            for (int X = Area.left(); X <= Area.right(); ++X) {
                const QColor P = Shot.pixelColor(X, Y);
                Face += P == Grey;
                White += P == QColor(Qt::white);
            }
        EXPECT_GT(Face, Area.width() * Area.height() / 2);
        EXPECT_EQ(White, 0);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
