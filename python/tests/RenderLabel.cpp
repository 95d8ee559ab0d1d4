// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Renders a gradient label made in C++ into a PNG, for the Python test that
// renders the same label made through the module and compares the pixels:
// the binding must add nothing to, and lose nothing of, what the widget draws.
//   RenderLabel OUTPUT.png
#include "LabelWidgets.h"

#include <QApplication>
#include <QFont>
#include <QImage>

int main(int Argc, char** Argv)
{
    QApplication App(Argc, Argv);
    if (Argc != 2)
        return 2;
    // The same settings as test_render_matches_the_cpp_widget.
    lp::TGradientLabelWidget Label;
    Label.setFont(QFont("DejaVu Sans", 18, QFont::Bold));
    Label.setCaption("LabelPack");
    Label.setStartColor(QColor(200, 30, 30));
    Label.setEndColor(QColor(30, 30, 200));
    Label.setShadow(true);
    Label.setShadowDirection(lp::TGradientLabelWidget::sdDownLeft);
    Label.resize(220, 48);
    const QImage Image = Label.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    return Image.save(QString::fromLocal8Bit(Argv[1]), "PNG") ? 0 : 1;
}
