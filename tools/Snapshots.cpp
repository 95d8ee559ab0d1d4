// Writes a PNG of each page of the demo window, rendered offscreen, for
// people to look at: snapshots [folder] [device pixel ratio].
#include "Unit1.h"

#include <QDir>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2)
        qputenv("QT_SCALE_FACTOR", argv[2]);
    lp::TApplication Application(argc, argv);
    lp::RegisterDemoClasses();
    auto* Form = Application.CreateForm<lp::TForm1>();
    const QString Folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("snapshots");
    QDir().mkpath(Folder);
    Form->Show();
    for (int I = 0; I < Form->PageControl1->PageCount(); ++I) {
        Form->PageControl1->SetActivePage(Form->PageControl1->Pages(I));
        QApplication::processEvents();
        const QString File = QStringLiteral("%1/page%2.png").arg(Folder).arg(I + 1);
        if (!Form->Handle()->grab().save(File)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(File));
            return 1;
        }
        std::printf("%s\n", qPrintable(File));
    }
    return 0;
}
