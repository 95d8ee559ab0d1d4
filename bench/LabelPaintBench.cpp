// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Painting each of the nine labels as the demo window has them (read from its
// description, so caption, font, size and colours are the stored ones)
// against a QLabel showing the same text in the same font and size, and the
// LED label against a QLCDNumber showing the same digits. Each side is a
// widget on its own painted into an image: for a label that is its host
// widget, whose control paints straight into that image.
#include "BenchSupport.h"

#include "Unit1.h"

#include <QLCDNumber>
#include <QLabel>

#include <climits>
#include <functional>
#include <memory>

#include <sys/resource.h>

using namespace lp;
using namespace lp::bench;

namespace {

TForm1* Form = nullptr;

// A path the way the open dialog gives one: too wide for the demo's file name
// label, so painting shortens it.
const QString PickedFile = QStringLiteral("/home/user/Documents/Projects/LabelPack/demo/Unit1.form");

Qt::Alignment QtAlignment(TAlignment Alignment, TTextLayout Layout)
{
    const Qt::Alignment Across = Alignment == taCenter         ? Qt::AlignHCenter
                                 : Alignment == taRightJustify ? Qt::AlignRight
                                                               : Qt::AlignLeft;
    const Qt::Alignment Down = Layout == tlCenter ? Qt::AlignVCenter : Layout == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    return Across | Down;
}

// Plain text, as every caption here is: a QLabel told so skips the rich-text
// guess, the least a programmer would give it. An opaque label fills its
// background, so its peer does too, in the same colour.
std::unique_ptr<QLabel> PeerLabel(const QString& Text, const TFont& Font, QSize Size, Qt::Alignment Alignment,
                                  const TControl& Label)
{
    auto Peer = std::make_unique<QLabel>(Text);
    Peer->setTextFormat(Qt::PlainText);
    Peer->setFont(Font.Handle());
    QPalette Palette = Peer->palette();
    Palette.setColor(QPalette::WindowText, ToQColor(Font.Color()));
    Palette.setColor(QPalette::Window, ToQColor(Label.Color()));
    Peer->setPalette(Palette);
    Peer->setAutoFillBackground((Label.ControlStyle() & csOpaque) != 0);
    Peer->setAlignment(Alignment);
    Peer->resize(Size);
    return Peer;
}

template <class TLabelClass>
std::unique_ptr<QLabel> PeerOf(TLabelClass& Label)
{
    return PeerLabel(Label.Caption(), Label.Font(), QSize(Label.Width(), Label.Height()),
                     QtAlignment(Label.Alignment(), Label.Layout()), Label);
}

// The label's widget taken out of the demo form, a window of its own as its
// peer is: rendering a widget that is not shown first lays out every hidden
// window it is part of (here the whole form, a fifth of a label's paint),
// which a parentless peer never pays and a shown window's paint never does.
QWidget& OnItsOwn(TGraphicControl& Label)
{
    QWidget& Widget = *Label.Handle();
    if (Widget.parentWidget())
        Widget.setParent(nullptr);
    return Widget;
}

template <class F>
void Register(const std::string& Name, F Body)
{
    Fixed(benchmark::RegisterBenchmark(Name.c_str(), Body));
}

// The label's widget painted, then its QLabel peer.
template <class TLabelClass>
void RegisterPair(const char* Name, TLabelClass* TForm1::*Field)
{
    const std::string Label = Name;
    Register(Label, [Field](benchmark::State& State) {
        RenderLoop(State, OnItsOwn(*(Form->*Field)));
    });
    Register(Label + "/PaintOnly", [Field](benchmark::State& State) {
        PaintOnLoop(State, *(Form->*Field));
    });
    Register(Label + "/QLabel", [Field](benchmark::State& State) {
        const auto Peer = PeerOf(*(Form->*Field));
        RenderLoop(State, *Peer);
    });
}

// The file name label draws in its canvas's font, not its Font, and shows the
// path shortened to its width: the peer shows that same shortened text.
void FileNameLabelQLabel(benchmark::State& State)
{
    TFileNameLabel& Label = *Form->FileNameLabel1;
    TCanvas Measure;
    const QString Shown = FitFileName(
        PickedFile, [&Measure](const QString& S) { return Measure.TextWidth(S); }, Label.Width(),
        QLatin1Char('/'));
    const auto Peer = PeerLabel(Shown, Measure.Font(), QSize(Label.Width(), Label.Height()),
                                QtAlignment(Label.Alignment(), Label.Layout()), Label);
    RenderLoop(State, *Peer);
}

// Same digits, filled segments in the label's colours, no frame.
void LedLabelQLCDNumber(benchmark::State& State)
{
    TLedLabel& Label = *Form->LedLabel1;
    const QString Digits = QString::number(Label.Value());
    QLCDNumber Peer(static_cast<int>(Digits.size()));
    Peer.setFrameStyle(QFrame::NoFrame);
    Peer.setSegmentStyle(QLCDNumber::Filled);
    QPalette Palette = Peer.palette();
    Palette.setColor(QPalette::Window, ToQColor(Label.BackGroundColor()));
    Palette.setColor(QPalette::WindowText, ToQColor(Label.DigitColor()));
    Peer.setPalette(Palette);
    Peer.setAutoFillBackground(true);
    Peer.display(Digits);
    Peer.resize(Label.Width(), Label.Height());
    RenderLoop(State, Peer);
}

void RegisterAll()
{
    RegisterPair("Label3D", &TForm1::Label3D1);
    RegisterPair("BevelLabel", &TForm1::BevelLabel1);
    RegisterPair("LinkLabel", &TForm1::LinkLabel1);
    RegisterPair("GradientLabel", &TForm1::GradientLabel1);
    RegisterPair("DateTimeLabel", &TForm1::DateTimeLabel1);
    RegisterPair("VersionLabel", &TForm1::VersionLabel1);
    RegisterPair("SysInfoLabel", &TForm1::SysInfoLabel1);

    Register("FileNameLabel", [](benchmark::State& State) {
        RenderLoop(State, OnItsOwn(*Form->FileNameLabel1));
    });
    Register("FileNameLabel/PaintOnly",
                                 [](benchmark::State& State) { PaintOnLoop(State, *Form->FileNameLabel1); });
    Register("FileNameLabel/QLabel", FileNameLabelQLabel);

    Register("LedLabel", [](benchmark::State& State) {
        RenderLoop(State, OnItsOwn(*Form->LedLabel1));
    });
    Register("LedLabel/PaintOnly",
                                 [](benchmark::State& State) { PaintOnLoop(State, *Form->LedLabel1); });
    Register("LedLabel/QLCDNumber", LedLabelQLCDNumber);
}

// Labels far larger than their window: a bevel label as wide as an int
// allows (its widget, and so the label, is held to Qt's widest widget,
// 16,777,215 pixels) and a gradient label with a 1,000,000-character
// caption, each in a 500 x 100 window, against a QLabel with the same text
// filling the same window. The paint
// follows what the window shows, so both sides cost about the same; the
// process's peak memory is reported beside the times.
double PeakMegabytes()
{
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return static_cast<double>(Usage.ru_maxrss) / 1024.0;
}

void InWindowLoop(benchmark::State& State, TGraphicControl& Control, QWidget& Window)
{
    Control.Handle()->setParent(&Window);
    RenderLoop(State, Window);
    State.counters["peak MB"] = PeakMegabytes();
    State.counters["label px"] = static_cast<double>(Control.Width()) * Control.Height();
}

void WidestBevelLabel(benchmark::State& State)
{
    QWidget Window;
    Window.resize(500, 100);
    TBevelLabel Label(nullptr);
    Label.SetCaption(QStringLiteral("Bevel"));
    Label.SetBounds(0, 10, INT_MAX, 60);
    InWindowLoop(State, Label, Window);
}

void LongestGradientCaption(benchmark::State& State)
{
    QWidget Window;
    Window.resize(500, 100);
    TGradientLabel Label(nullptr);
    Label.SetCaption(QString(1000000, QLatin1Char('W')));
    Label.SetTop(10);
    InWindowLoop(State, Label, Window);
}

// The peer: a QLabel with the same text as wide as the window.
void WindowQLabel(benchmark::State& State, const QString& Text)
{
    QWidget Window;
    Window.resize(500, 100);
    QLabel Peer(Text, &Window);
    Peer.setTextFormat(Qt::PlainText);
    Peer.setGeometry(0, 10, 500, 60);
    RenderLoop(State, Window);
    State.counters["peak MB"] = PeakMegabytes();
}

void RegisterLargest()
{
    Register("Widest/BevelLabel", WidestBevelLabel);
    Register("Widest/BevelLabel/QLabel",
             [](benchmark::State& State) { WindowQLabel(State, QStringLiteral("Bevel")); });
    Register("Widest/GradientLabel", LongestGradientCaption);
    Register("Widest/GradientLabel/QLabel",
             [](benchmark::State& State) { WindowQLabel(State, QString(1000000, QLatin1Char('W'))); });
}

std::vector<TRatio> Ratios()
{
    std::vector<TRatio> Table;
    const auto Add = [&Table](const std::string& Name, const std::string& Peer, double Aim) {
        Table.push_back({Name + " / " + Peer + " paint", Name, Name + "/" + Peer, Aim});
        Table.push_back({Name + " (Paint only) / " + Peer, Name + "/PaintOnly", Name + "/" + Peer, Aim});
    };
    Add("Label3D", "QLabel", 1.2);
    Add("BevelLabel", "QLabel", 1.2);
    Add("LinkLabel", "QLabel", 1.2);
    Add("GradientLabel", "QLabel", 1.5);
    Add("LedLabel", "QLCDNumber", 0.8);
    Add("DateTimeLabel", "QLabel", 1.2);
    Add("FileNameLabel", "QLabel", 1.2);
    Add("VersionLabel", "QLabel", 1.2);
    Add("SysInfoLabel", "QLabel", 1.2);
    Table.push_back({"Widest bevel label / QLabel, 500 px window", "Widest/BevelLabel", "Widest/BevelLabel/QLabel",
                     3.0});
    Table.push_back({"Gradient, 10^6-char caption / QLabel, 500 px window", "Widest/GradientLabel",
                     "Widest/GradientLabel/QLabel", 3.0});
    return Table;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!InitializeOffscreen(argc, argv))
        return 1;
    TApplication Application(argc, argv);
    RegisterDemoClasses();
    Form = Application.CreateForm<TForm1>();
    Form->FileNameLabel1->SetFileName(PickedFile);
    RegisterAll();
    RegisterLargest();
    return RunWithRatios(Ratios());
}
