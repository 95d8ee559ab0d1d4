// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The Qt Quick Test runner of the QML module. The labels keep a host widget
// each, so the application is a QApplication, made before Qt Quick Test
// would make a plain QGuiApplication.
#include <QApplication>
#include <QtQuickTest/quicktest.h>

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    return quick_test_main(argc, argv, "LabelPackQml", LP_QUICK_TEST_DIR);
}
