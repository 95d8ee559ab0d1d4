// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Built with the flags pkg-config gives for the installed library: every
// installed header compiles, and a label lays out and paints in a Qt window.
#include "AllHeaders.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    QWidget Window;
    auto* Layout = new QVBoxLayout(&Window);
    auto* Label = new lp::TLabel3D(nullptr);
    Label->SetCaption(QStringLiteral("Installed"));
    Layout->addWidget(Label->Handle());
    Window.show();
    Layout->activate();
    if (Label->Width() != Layout->contentsRect().width() || Label->Height() != Label->PreferredSize().height()) {
        std::fprintf(stderr, "the layout did not size the label: %d x %d\n", Label->Width(), Label->Height());
        return 1;
    }
    Window.grab();
    return 0;
}
