// The demo program. Until the main window with its pages arrives, it shows a
// window with a 3D label in each style.
#include "Label3D.h"

#include <QApplication>

using namespace lp;

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    TComponent Root(nullptr);
    auto* Window = new TWinControl(&Root);
    Window->SetBounds(193, 155, 543, 120);
    Window->Handle()->setWindowTitle(QStringLiteral("Form1"));
    const TEffect Styles[] = {eNormal, eLowered, eRaised};
    const char* Captions[] = {"Normal", "Lowered", "Raised"};
    for (int I = 0; I < 3; ++I) {
        auto* Label = new TLabel3D(&Root);
        Label->SetParent(Window);
        Label->SetAutoSize(false);
        Label->SetBounds(0, 16 + I * 32, 543, 24);
        Label->SetAlignment(taCenter);
        Label->Font().SetName(QStringLiteral("Arial"));
        Label->Font().SetHeight(-19);
        Label->Font().SetStyle(fsBold);
        Label->SetStyle3D(Styles[I]);
        Label->SetCaption(QString::fromLatin1(Captions[I]) + QStringLiteral(" label with 3D effects"));
    }
    Window->Handle()->show();
    return App.exec();
}
