// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Painting each of the nine labels as the demo window has them (read from its
// description, so caption, font, size and colours are the stored ones)
// against a QLabel showing the same text in the same font and size, and the
// LED label against a QLCDNumber showing the same digits. Where users see
// it: each label repainted inside the shown demo window, its peer a sibling
// at the same place, each hidden while the other is timed. Beside that,
// "paint alone": each side a widget on its own rendered into an image, and
// the control's own Paint.
#include "BenchSupport.h"

#include "Unit1.h"

#include <QLCDNumber>
#include <QLabel>
#include <QGuiApplication>

#include <climits>
#include <functional>
#include <map>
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
QWidget& OnItsOwn(TGraphicControl& Label);

// Where each label's widget stands in the demo window, for taking it back
// there after it was painted on its own.
std::map<QWidget*, std::pair<QWidget*, QRect>>& Places()
{
    static std::map<QWidget*, std::pair<QWidget*, QRect>> Known;
    return Known;
}

QWidget& OnItsOwn(TGraphicControl& Label)
{
    QWidget& Widget = *Label.Handle();
    if (QWidget* Parent = Widget.parentWidget()) {
        Places().try_emplace(&Widget, Parent, Widget.geometry());
        Widget.setParent(nullptr);
    }
    return Widget;
}

// The label's widget back in its place in the demo window.
QWidget& InPlace(TGraphicControl& Label)
{
    QWidget& Widget = *Label.Handle();
    if (const auto It = Places().find(&Widget); It != Places().end() && !Widget.parentWidget()) {
        Widget.setParent(It->second.first);
        Widget.setGeometry(It->second.second);
    }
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
std::unique_ptr<QLabel> FileNamePeer()
{
    TFileNameLabel& Label = *Form->FileNameLabel1;
    TCanvas Measure;
    const QString Shown = FitFileName(
        PickedFile, [&Measure](const QString& S) { return Measure.TextWidth(S); }, Label.Width(),
        QLatin1Char('/'));
    return PeerLabel(Shown, Measure.Font(), QSize(Label.Width(), Label.Height()),
                     QtAlignment(Label.Alignment(), Label.Layout()), Label);
}

void FileNameLabelQLabel(benchmark::State& State)
{
    const auto Peer = FileNamePeer();
    RenderLoop(State, *Peer);
}

// Same digits, filled segments in the label's colours, no frame.
std::unique_ptr<QLCDNumber> LedPeer()
{
    TLedLabel& Label = *Form->LedLabel1;
    const QString Digits = QString::number(Label.Value());
    auto Peer = std::make_unique<QLCDNumber>(static_cast<int>(Digits.size()));
    Peer->setFrameStyle(QFrame::NoFrame);
    Peer->setSegmentStyle(QLCDNumber::Filled);
    QPalette Palette = Peer->palette();
    Palette.setColor(QPalette::Window, ToQColor(Label.BackGroundColor()));
    Palette.setColor(QPalette::WindowText, ToQColor(Label.DigitColor()));
    Peer->setPalette(Palette);
    Peer->setAutoFillBackground(true);
    Peer->display(Digits);
    Peer->resize(Label.Width(), Label.Height());
    return Peer;
}

void LedLabelQLCDNumber(benchmark::State& State)
{
    const auto Peer = LedPeer();
    RenderLoop(State, *Peer);
}

// ------------------------------------------------------ in the shown window

// The page of the demo window that holds Widget.
TTabSheet* PageOf(const QWidget& Widget)
{
    for (int I = 0; I < Form->PageControl1->PageCount(); ++I)
        if (Form->PageControl1->Pages(I)->Handle()->isAncestorOf(&Widget))
            return Form->PageControl1->Pages(I);
    return nullptr;
}

// Widget repainted where it stands in the shown window: its page brought
// up, the other side of the pair (Hidden) out of the way at the same place.
// A repaint paints what Qt paints for it (the parent under a widget that
// does not cover every pixel) and hands the result to the window system.
void RepaintLoop(benchmark::State& State, QWidget& Widget, QWidget& Hidden)
{
    if (TTabSheet* Page = PageOf(Widget))
        Form->PageControl1->SetActivePage(Page);
    Hidden.hide();
    Widget.show();
    QCoreApplication::processEvents();
    for (auto _ : State)
        Widget.repaint();
    Hidden.show();
}

// RepaintLoop with Change made before each repaint.
void ChangeLoop(benchmark::State& State, QWidget& Widget, QWidget& Hidden, const std::function<void()>& Change)
{
    if (TTabSheet* Page = PageOf(Widget))
        Form->PageControl1->SetActivePage(Page);
    Hidden.hide();
    Widget.show();
    QCoreApplication::processEvents();
    for (auto _ : State) {
        Change();
        Widget.repaint();
    }
    Hidden.show();
}

// The peer made by MakePeer, put beside the label at its place.
template <class TPeer>
std::unique_ptr<TPeer> Beside(std::unique_ptr<TPeer> Peer, TGraphicControl& Label)
{
    QWidget& Host = *Label.Handle();
    Peer->setParent(Host.parentWidget());
    Peer->setGeometry(Host.geometry());
    Peer->hide();
    return Peer;
}

// The peers, made once and kept beside their labels for the whole run.
std::map<std::string, std::unique_ptr<QWidget>>& Peers()
{
    static std::map<std::string, std::unique_ptr<QWidget>> Made;
    return Made;
}

void RegisterInWindow(const std::string& Name, const std::function<TGraphicControl&()>& Label,
                      const std::function<std::unique_ptr<QWidget>()>& MakePeer, const std::string& PeerName)
{
    const auto PeerOfLabel = [Name, Label, MakePeer]() -> QWidget& {
        std::unique_ptr<QWidget>& Peer = Peers()[Name];
        InPlace(Label());
        if (!Peer)
            Peer = Beside(MakePeer(), Label());
        return *Peer;
    };
    Register("InWindow/" + Name, [Label, PeerOfLabel](benchmark::State& State) {
        QWidget& Peer = PeerOfLabel();
        RepaintLoop(State, *Label().Handle(), Peer);
    });
    Register("InWindow/" + Name + "/" + PeerName, [Label, PeerOfLabel](benchmark::State& State) {
        QWidget& Peer = PeerOfLabel();
        RepaintLoop(State, Peer, *Label().Handle());
    });
}

template <class TLabelClass>
void RegisterInWindowPair(const char* Name, TLabelClass* TForm1::*Field)
{
    RegisterInWindow(
        Name, [Field]() -> TGraphicControl& { return *(Form->*Field); },
        [Field]() -> std::unique_ptr<QWidget> { return PeerOf(*(Form->*Field)); }, "QLabel");
}

// A repaint after a change, as a label whose caption a program sets shows
// it: each round sets one of two captions of the same width and repaints,
// on the label and on its QLabel peer alike. At a fractional ratio no kept
// image serves here.
template <class TLabelClass>
void RegisterChangedPair(const char* Name, TLabelClass* TForm1::*Field)
{
    const auto Captions = [Field]() {
        // The same characters in another order: as wide, so an auto-sized
        // label keeps its size, as the QLabel does.
        const QString Caption = (Form->*Field)->Caption();
        return std::pair<QString, QString>(Caption + QLatin1Char(' '), QLatin1Char(' ') + Caption);
    };
    const auto PeerOfLabel = [Name, Field]() -> QWidget& {
        std::unique_ptr<QWidget>& Peer = Peers()[Name];
        InPlace(*(Form->*Field));
        if (!Peer)
            Peer = Beside(PeerOf(*(Form->*Field)), *(Form->*Field));
        return *Peer;
    };
    Register(std::string("Changed/") + Name, [Field, Captions, PeerOfLabel](benchmark::State& State) {
        QWidget& Peer = PeerOfLabel();
        TLabelClass& Label = *(Form->*Field);
        const auto [A, B] = Captions();
        bool Flip = false;
        ChangeLoop(State, *Label.Handle(), Peer, [&] { Label.SetCaption((Flip = !Flip) ? B : A); });
        Label.SetCaption(A);
    });
    Register(std::string("Changed/") + Name + "/QLabel", [Field, Captions, PeerOfLabel](benchmark::State& State) {
        auto& Peer = static_cast<QLabel&>(PeerOfLabel());
        const auto [A, B] = Captions();
        bool Flip = false;
        ChangeLoop(State, Peer, *(Form->*Field)->Handle(), [&] { Peer.setText((Flip = !Flip) ? B : A); });
        Peer.setText(A);
    });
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

    RegisterInWindowPair("Label3D", &TForm1::Label3D1);
    RegisterInWindowPair("BevelLabel", &TForm1::BevelLabel1);
    RegisterInWindowPair("LinkLabel", &TForm1::LinkLabel1);
    RegisterInWindowPair("GradientLabel", &TForm1::GradientLabel1);
    RegisterInWindowPair("DateTimeLabel", &TForm1::DateTimeLabel1);
    RegisterInWindowPair("VersionLabel", &TForm1::VersionLabel1);
    RegisterInWindowPair("SysInfoLabel", &TForm1::SysInfoLabel1);
    RegisterChangedPair("Label3D", &TForm1::Label3D1);
    RegisterChangedPair("BevelLabel", &TForm1::BevelLabel1);
    RegisterChangedPair("LinkLabel", &TForm1::LinkLabel1);
    RegisterChangedPair("GradientLabel", &TForm1::GradientLabel1);
    RegisterInWindow(
        "FileNameLabel", [] () -> TGraphicControl& { return *Form->FileNameLabel1; },
        [] () -> std::unique_ptr<QWidget> { return FileNamePeer(); }, "QLabel");
    RegisterInWindow(
        "LedLabel", [] () -> TGraphicControl& { return *Form->LedLabel1; },
        [] () -> std::unique_ptr<QWidget> { return LedPeer(); }, "QLCDNumber");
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

// A word-wrapped caption of Chars characters in words of two to nine
// letters, in a 300 x 200 label filling its window, against a word-wrapped
// QLabel of the same text and size: the window shows the first lines.
QString WrappedCaption(int Chars)
{
    QString Text;
    for (int I = 0; Text.size() < Chars; ++I) {
        if (I > 0)
            Text += QLatin1Char(' ');
        Text += QString(2 + (I * 7) % 8, QLatin1Char(char('a' + I % 26)));
    }
    Text.truncate(Chars);
    return Text;
}

void WrappedLabel(benchmark::State& State)
{
    QWidget Window;
    Window.resize(300, 200);
    TLabel Label(nullptr);
    Label.SetAutoSize(false);
    Label.SetWordWrap(true);
    Label.SetCaption(WrappedCaption(static_cast<int>(State.range(0))));
    Label.SetBounds(0, 0, 300, 200);
    InWindowLoop(State, Label, Window);
}

void WrappedQLabel(benchmark::State& State)
{
    QWidget Window;
    Window.resize(300, 200);
    QLabel Peer(WrappedCaption(static_cast<int>(State.range(0))), &Window);
    Peer.setTextFormat(Qt::PlainText);
    Peer.setWordWrap(true);
    Peer.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Peer.setGeometry(0, 0, 300, 200);
    RenderLoop(State, Window);
}

void RegisterLargest()
{
    for (int Chars : {1000, 10000, 100000}) {
        Fixed(benchmark::RegisterBenchmark("Wrapped/Label", WrappedLabel)->Arg(Chars));
        Fixed(benchmark::RegisterBenchmark("Wrapped/Label/QLabel", WrappedQLabel)->Arg(Chars));
    }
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
    // Where the in-window figures were taken: the platform and the ratio.
    const std::string Where = "(" + QGuiApplication::platformName().toStdString() + ", "
        + QString::number(qApp->devicePixelRatio()).toStdString() + "x)";
    const auto Add = [&Table, &Where](const std::string& Name, const std::string& Peer, double Aim) {
        // The aims of a repaint in the window are those users are promised.
        const double InWindowAim = Name == "LedLabel" ? 0.8 : Name == "GradientLabel" ? 1.3 : 1.1;
        Table.push_back({Name + " in window " + Where + " / " + Peer, "InWindow/" + Name,
                         "InWindow/" + Name + "/" + Peer, InWindowAim});
        Table.push_back({Name + " / " + Peer + " paint alone", Name, Name + "/" + Peer, Aim});
        Table.push_back({Name + " (Paint only) / " + Peer, Name + "/PaintOnly", Name + "/" + Peer, Aim});
    };
    for (const char* Name : {"Label3D", "BevelLabel", "LinkLabel", "GradientLabel"})
        Table.push_back({std::string(Name) + " changed and repainted " + Where + " / QLabel",
                         std::string("Changed/") + Name, std::string("Changed/") + Name + "/QLabel",
                         std::string(Name) == "GradientLabel" ? 1.3 : 1.1});
    Add("Label3D", "QLabel", 1.2);
    Add("BevelLabel", "QLabel", 1.2);
    Add("LinkLabel", "QLabel", 1.2);
    Add("GradientLabel", "QLabel", 1.5);
    Add("LedLabel", "QLCDNumber", 0.8);
    Add("DateTimeLabel", "QLabel", 1.2);
    Add("FileNameLabel", "QLabel", 1.2);
    Add("VersionLabel", "QLabel", 1.2);
    Add("SysInfoLabel", "QLabel", 1.2);
    for (int Chars : {1000, 10000, 100000}) {
        const std::string Arg = "/" + std::to_string(Chars);
        Table.push_back({"Wrapped caption of " + std::to_string(Chars) + " chars / wrapped QLabel, 300 x 200",
                         "Wrapped/Label" + Arg, "Wrapped/Label/QLabel" + Arg, 1.5});
    }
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
    Form->Show();
    QCoreApplication::processEvents();
    RegisterAll();
    RegisterLargest();
    const int Result = RunWithRatios(Ratios());
    // The peers are children of the window's widgets: they go before the
    // application deletes the window with them, not after, at exit.
    Peers().clear();
    return Result;
}
