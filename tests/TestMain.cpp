// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// One QApplication for the whole suite, on the offscreen platform, so that
// fonts, palettes and widgets behave as in the program without a display.
// Qt must print no warning on any path of the labels: one that comes while a
// test runs fails that test.
#include "LabelPack.h"
#include "Forms.h"
#include "StdCtrls.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

QtMessageHandler PreviousHandler = nullptr;

void FailOnWarning(QtMsgType Type, const QMessageLogContext& Context, const QString& Message)
{
    if (PreviousHandler)
        PreviousHandler(Type, Context, Message);
    if (Type == QtDebugMsg || Type == QtInfoMsg)
        return;
    // The offscreen platform says what a real display would do and it does
    // not (raising, grabbing, size hints to a window manager): no path of
    // ours to mend.
    if (Message.startsWith(QLatin1String("This plugin does not support")))
        return;
    // Said once per process the first time Devanagari (Qt's script 11) is
    // laid out in Liberation Sans, which has no tables for it: a QLabel
    // prints the same for the same text and font, so it is the font
    // environment's, not a path of ours.
    if (Message == QLatin1String("  OpenType support missing for \"Liberation Sans\", script 11"))
        return;
    if (::testing::UnitTest::GetInstance()->current_test_info())
        ADD_FAILURE() << "Qt warned: " << Message.toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lp::RegisterControlClasses();
    lp::RegisterLabelClasses();
    lp::RegisterFormClasses();
    lp::RegisterLabelPack();
    ::testing::InitGoogleTest(&argc, argv);
    PreviousHandler = qInstallMessageHandler(FailOnWarning);
    return RUN_ALL_TESTS();
}
