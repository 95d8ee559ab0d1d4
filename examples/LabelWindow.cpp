// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// A main window built with Qt layouts alone, showing three labels of the pack
// as ordinary widgets: a gradient caption, LED digits that follow a spin box,
// and the running date and time.
//
// Each label is made without an owner and its widget, Handle(), goes into a
// layout; the window's widget tree then deletes widget and label together.
//
//   labelwindow [--quit-after-ms N]
#include <labelpack/DateTimeLabel.h>
#include <labelpack/GradientLabel.h>
#include <labelpack/LedLabel.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

lp::TGradientLabel* MakeTitle()
{
    auto* Title = new lp::TGradientLabel(nullptr);
    Title->Font().SetName(QStringLiteral("Liberation Sans"));
    Title->Font().SetHeight(-32);
    Title->Font().SetStyle(lp::fsBold);
    Title->Gradient().SetStartColor(lp::clNavy);
    Title->Gradient().SetEndColor(lp::clAqua);
    Title->SetShadow(true);
    // Following its parent's colour with no parent control, it paints the
    // face of the window it stands in.
    Title->SetCaption(QStringLiteral("Label pack"));
    return Title;
}

lp::TLedLabel* MakeCounter()
{
    auto* Counter = new lp::TLedLabel(nullptr);
    // The LED label sizes itself to its digits; a fixed policy keeps the
    // layout from stretching it past them.
    Counter->Handle()->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return Counter;
}

lp::TDateTimeLabel* MakeClock()
{
    auto* Clock = new lp::TDateTimeLabel(nullptr);
    Clock->Font().SetHeight(-16);
    Clock->SetTransparent(true);
    Clock->SetActive(true);
    return Clock;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    QCommandLineParser Parser;
    Parser.setApplicationDescription(QStringLiteral("Three labels of the pack in a Qt main window"));
    Parser.addHelpOption();
    const QCommandLineOption QuitAfter(QStringLiteral("quit-after-ms"),
                                       QStringLiteral("Quit after <ms> milliseconds."), QStringLiteral("ms"));
    Parser.addOption(QuitAfter);
    Parser.process(App);

    QMainWindow Window;
    Window.setWindowTitle(QStringLiteral("Label pack example"));
    auto* Central = new QWidget;
    auto* Column = new QVBoxLayout(Central);

    Column->addWidget(MakeTitle()->Handle());

    auto* Row = new QHBoxLayout;
    auto* Digits = new QSpinBox;
    Digits->setRange(-99999, 99999);
    Digits->setValue(2024);
    lp::TLedLabel* Counter = MakeCounter();
    Counter->SetValue(Digits->value());
    QObject::connect(Digits, &QSpinBox::valueChanged, Central, [Counter](int Value) { Counter->SetValue(Value); });
    Row->addWidget(new QLabel(QStringLiteral("Counter:")));
    Row->addWidget(Digits);
    Row->addWidget(Counter->Handle());
    Row->addStretch();
    Column->addLayout(Row);

    Column->addWidget(MakeClock()->Handle());
    Column->addStretch();

    Window.setCentralWidget(Central);
    Window.resize(420, 220);
    Window.show();

    if (Parser.isSet(QuitAfter)) {
        bool Valid = false;
        const int Milliseconds = Parser.value(QuitAfter).toInt(&Valid);
        if (!Valid || Milliseconds < 0) {
            qCritical("--quit-after-ms needs a number of milliseconds, not \"%s\"",
                      qPrintable(Parser.value(QuitAfter)));
            return 2;
        }
        QTimer::singleShot(Milliseconds, &App, &QApplication::quit);
    }
    return App.exec();
}
