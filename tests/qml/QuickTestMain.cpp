// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The Qt Quick Test runner of the QML module, in a plain QGuiApplication as
// Qt Quick Test makes it and as the qml tool runs: the items need no
// QApplication (the pixel tests run them in one).
#include <QtQuickTest/quicktest.h>

int main(int argc, char** argv) { return quick_test_main(argc, argv, "LabelPackQml", LP_QUICK_TEST_DIR); }
