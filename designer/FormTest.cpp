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

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
