// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The demo program: the application object, the main window, the loop.
#include "Unit1.h"

#include <QIcon>

int main(int argc, char** argv)
{
    lp::TApplication Application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/Project1.png")));
    // Lets the desktop match the window to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.vellmark.LabelPackDemo"));
    lp::RegisterDemoClasses();
    Application.CreateForm<lp::TForm1>();
    return Application.Run();
}
