// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Writes a PNG of each page of the demo window, rendered offscreen, for
// people to look at: snapshots [folder] [--scale ratio]. A ratio above 1
// renders the window as on a high-density screen (QT_SCALE_FACTOR), so the
// pictures show what such a screen shows, device pixel for device pixel.
#include "Unit1.h"

#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Read before the application exists: the scale factor is taken when the
    // screens are set up. The ratio alone as the second word still works.
    QByteArray Folder = "snapshots";
    QByteArray Scale;
    for (int I = 1; I < argc; ++I) {
        if (std::strcmp(argv[I], "--scale") == 0 && I + 1 < argc)
            Scale = argv[++I];
        else if (std::strncmp(argv[I], "--scale=", 8) == 0)
            Scale = argv[I] + 8;
        else if (I == 1)
            Folder = argv[I];
        else if (I == 2)
            Scale = argv[I];
    }
    if (!Scale.isEmpty()) {
        bool Ok = false;
        const double Ratio = Scale.toDouble(&Ok);
        if (!Ok || !(Ratio > 0) || Ratio > 16) {
            std::fprintf(stderr, "snapshots: the scale must be a number above 0 and up to 16, not %s\n",
                         Scale.constData());
            return 2;
        }
        qputenv("QT_SCALE_FACTOR", Scale);
    }
    lp::TApplication Application(argc, argv);
    lp::RegisterDemoClasses();
    auto* Form = Application.CreateForm<lp::TForm1>();
    const QString Dir = QString::fromLocal8Bit(Folder);
    QDir().mkpath(Dir);
    Form->Show();
    for (int I = 0; I < Form->PageControl1->PageCount(); ++I) {
        Form->PageControl1->SetActivePage(Form->PageControl1->Pages(I));
        QApplication::processEvents();
        const QString File = QStringLiteral("%1/page%2.png").arg(Dir).arg(I + 1);
        if (!Form->Handle()->grab().save(File)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(File));
            return 1;
        }
        std::printf("%s\n", qPrintable(File));
    }
    return 0;
}
