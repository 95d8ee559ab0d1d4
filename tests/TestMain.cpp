// One QApplication for the whole suite, on the offscreen platform, so that
// fonts, palettes and widgets behave as in the program without a display.
#include "LabelPack.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lp::RegisterControlClasses();
    lp::RegisterLabelClasses();
    lp::RegisterFormClasses();
    lp::RegisterLabelPack();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
