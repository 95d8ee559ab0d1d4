// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Start-up: the demo window created the way the program creates it (its
// description read, every component made and set through its setters, the
// handlers bound), shown and painted with its first page, then closed;
// against the same window built in plain Qt code: the same widgets at the
// same places with the same texts and fonts, shown and painted the same way.
// Beside the times, the peak resident memory of a process that starts each
// window once (the program's whole start, application included).
#include "BenchSupport.h"

#include "Unit1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWindow>
#include <QToolButton>

#include <cstdio>
#include <cstring>
#include <memory>

using namespace lp;
using namespace lp::bench;

namespace {

// Every pending event handled until the window is on the screen, then once
// more: the first paint of the window and of its visible page happens there.
// An X server tells of the window's exposure a moment after it is shown.
void PaintShown(QWidget& Window)
{
    QCoreApplication::processEvents();
    for (int Round = 0; Round < 1000 && !(Window.windowHandle() && Window.windowHandle()->isExposed()); ++Round)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::processEvents();
}

void ShowAndPaint(QWidget& Window)
{
    Window.show();
    PaintShown(Window);
}

// One start of the demo program's window, as the program makes it. Never
// inlined, here or on the plain-Qt side: scripts/bench-instructions counts
// the instructions of the function by its name, which an inlined one loses.
Q_NEVER_INLINE void StartDemoWindow()
{
    std::unique_ptr<TForm1> Form(new TForm1(nullptr));
    Form->Show();
    PaintShown(*Form->Handle());
    benchmark::DoNotOptimize(Form.get());
}

void DemoWindow(benchmark::State& State)
{
    for (auto _ : State)
        StartDemoWindow();
}

// ---------------------------------------------------------------- the peer

// The colour grid: sixteen cells in one row, the first one marked.
class TPeerColorGrid : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        static const QColor Colors[16] = {Qt::black,    Qt::darkRed,  Qt::darkGreen, Qt::darkYellow,
                                          Qt::darkBlue, Qt::darkMagenta, Qt::darkCyan, Qt::gray,
                                          Qt::lightGray, Qt::red,     Qt::green,     Qt::yellow,
                                          Qt::blue,     Qt::magenta,  Qt::cyan,      Qt::white};
        QPainter Painter(this);
        const int W = width() / 16;
        for (int I = 0; I < 16; ++I)
            Painter.fillRect(I * W, 0, W, height(), Colors[I]);
        Painter.setPen(Qt::white);
        for (int Inset : {2, 3})
            Painter.drawRect(QRect(0, 0, W, height()).adjusted(Inset, Inset, -Inset - 1, -Inset - 1));
    }
};

struct TPeerFonts {
    QFont Form;
    QFont Caption;
    QFont Gradient;
    QFont Link;
};

// The faces the demo's stored names resolve to on this machine, chosen once.
TPeerFonts PeerFonts()
{
    const auto Make = [](const char* Name, int Pixels, bool Bold, bool Underline) {
        QFont Font(ResolveFontFamily(QString::fromLatin1(Name)));
        Font.setPixelSize(Pixels);
        Font.setBold(Bold);
        Font.setUnderline(Underline);
        return Font;
    };
    return {Make("MS Sans Serif", 11, false, false), Make("Arial", 13, true, false), Make("Arial", 21, true, false),
            Make("MS Sans Serif", 11, true, true)};
}

template <class W>
W* Place(W* Widget, int Left, int Top, int Width, int Height)
{
    Widget->setGeometry(Left, Top, Width, Height);
    return Widget;
}

QLabel* Label(QWidget* Parent, int L, int T, int W, int H, const QString& Text, const QFont* Font = nullptr)
{
    auto* Widget = Place(new QLabel(Text, Parent), L, T, W, H);
    if (Font)
        Widget->setFont(*Font);
    return Widget;
}

QGroupBox* Group(QWidget* Parent, int L, int T, int W, int H, const QString& Title)
{
    return Place(new QGroupBox(Title, Parent), L, T, W, H);
}

// Buttons in columns, filled down first, below the title.
QGroupBox* Radios(QWidget* Parent, int L, int T, int W, int H, const QString& Title, int Columns,
                  const QStringList& Items, int Checked)
{
    QGroupBox* Box = Group(Parent, L, T, W, H, Title);
    auto* Buttons = new QButtonGroup(Box);
    const int Count = static_cast<int>(Items.size());
    const int Rows = (Count + Columns - 1) / Columns;
    const int ColumnWidth = (W - 16) / Columns;
    const int RowHeight = (H - 19) / Rows;
    for (int I = 0; I < Count; ++I) {
        auto* Button = Place(new QRadioButton(Items[I], Box), 8 + I / Rows * ColumnWidth, 15 + I % Rows * RowHeight,
                             ColumnWidth, RowHeight);
        Buttons->addButton(Button, I);
        Button->setChecked(I == Checked);
    }
    return Box;
}

QCheckBox* Check(QWidget* Parent, int L, int T, int W, int H, const QString& Text, bool Checked)
{
    auto* Box = Place(new QCheckBox(Text, Parent), L, T, W, H);
    Box->setChecked(Checked);
    return Box;
}

QLineEdit* Edit(QWidget* Parent, int L, int T, int W, int H, const QString& Text = QString())
{
    return Place(new QLineEdit(Text, Parent), L, T, W, H);
}

QWidget* UpDown(QWidget* Parent, int L, int T, int W, int H)
{
    auto* Box = Place(new QWidget(Parent), L, T, W, H);
    auto* Up = Place(new QToolButton(Box), 0, 0, W, H / 2);
    Up->setArrowType(Qt::UpArrow);
    auto* Down = Place(new QToolButton(Box), 0, H / 2, W, H - H / 2);
    Down->setArrowType(Qt::DownArrow);
    return Box;
}

QWidget* ColorGrid(QWidget* Parent, int L, int T, int W, int H)
{
    return Place(new TPeerColorGrid(Parent), L, T, W, H);
}

QWidget* Page(QTabWidget* Pages, const QString& Caption)
{
    auto* Sheet = new QWidget;
    Pages->addTab(Sheet, Caption);
    return Sheet;
}

// The text the system information label shows first, read the way a Qt
// program would read it.
QString TotalMemoryText()
{
    QFile Info(QStringLiteral("/proc/meminfo"));
    if (!Info.open(QIODevice::ReadOnly))
        return QString();
    const QList<QByteArray> Fields = Info.readLine().simplified().split(' ');
    return QStringLiteral("Total Physical Memory: ") + QString::fromLatin1(Fields.value(1));
}

std::unique_ptr<QWidget> PeerWindow(const TPeerFonts& Fonts, const QString& VersionText)
{
    auto Window = std::make_unique<QWidget>();
    Window->setWindowTitle(QStringLiteral("Form1"));
    Window->setFont(Fonts.Form);
    Window->resize(543, 365);
    auto* Pages = Place(new QTabWidget(Window.get()), 0, 0, 543, 305);

    QWidget* P = Page(Pages, QStringLiteral("Bevel Label"));
    QWidget* G = Group(P, 0, 0, 535, 65, QStringLiteral("Demo Bevel Label"));
    Label(G, 8, 24, 489, 18, QStringLiteral("Bevel Label"), &Fonts.Caption)->setAlignment(Qt::AlignCenter);
    G = Group(P, 0, 65, 535, 185, QStringLiteral("Params Bevel Label"));
    Radios(G, 2, 15, 531, 30, QStringLiteral("Bevel Style"), 3, {QStringLiteral("Lowered"), QStringLiteral("Raised")},
           0);
    Radios(G, 2, 45, 531, 30, QStringLiteral("Alignment"), 3,
           {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Center")}, 2);
    Radios(G, 2, 75, 531, 30, QStringLiteral("Style"), 3,
           {QStringLiteral("Normal"), QStringLiteral("Lowered"), QStringLiteral("Raised")}, 0);
    Label(G, 8, 112, 42, 13, QStringLiteral("Spacing:"));
    Edit(G, 8, 128, 121, 21, QStringLiteral("4"));
    UpDown(G, 129, 128, 15, 21);
    Check(G, 8, 160, 97, 17, QStringLiteral("Enabled"), true);
    Label(G, 168, 112, 27, 13, QStringLiteral("Color:"));
    ColorGrid(G, 200, 109, 320, 21);
    Label(G, 168, 144, 24, 13, QStringLiteral("Text:"));
    Edit(G, 200, 139, 313, 21);

    P = Page(Pages, QStringLiteral("3D Label"));
    G = Group(P, 0, 0, 535, 65, QStringLiteral("Demo 3D Label"));
    Label(G, 0, 24, 513, 16, QStringLiteral("Label with 3D effects"), &Fonts.Caption)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    G = Group(P, 0, 65, 535, 185, QStringLiteral("Params 3D Label"));
    Radios(G, 2, 15, 531, 36, QStringLiteral("Style"), 3,
           {QStringLiteral("Normal"), QStringLiteral("Lowered"), QStringLiteral("Raised")}, 0);
    Check(G, 8, 62, 73, 17, QStringLiteral("Enabled"), true);
    Label(G, 104, 61, 27, 13, QStringLiteral("Color:"));
    ColorGrid(G, 136, 56, 384, 25);
    Label(G, 104, 88, 24, 13, QStringLiteral("Text:"));
    Edit(G, 136, 83, 313, 21);

    P = Page(Pages, QStringLiteral("Link Label"));
    G = Group(P, 0, 0, 535, 65, QStringLiteral("Demo Link Label"));
    QLabel* Link = Label(G, 16, 32, 169, 13, QStringLiteral("Vellmark Technologies LLC"), &Fonts.Link);
    QPalette LinkPalette = Link->palette();
    LinkPalette.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    Link->setPalette(LinkPalette);
    Link->setCursor(Qt::PointingHandCursor);
    G = Group(P, 0, 65, 535, 185, QStringLiteral("Params Link Label"));
    Check(G, 8, 16, 65, 17, QStringLiteral("Enabled"), true);
    Label(G, 80, 16, 60, 13, QStringLiteral("Active Color:"));
    ColorGrid(G, 144, 10, 352, 23);
    Label(G, 8, 40, 39, 13, QStringLiteral("Caption:"));
    Edit(G, 64, 36, 265, 21);
    Label(G, 8, 64, 50, 13, QStringLiteral("Command:"));
    Edit(G, 64, 60, 265, 21);
    Radios(G, 8, 88, 185, 89, QStringLiteral("Click Action"), 1,
           {QStringLiteral("None"), QStringLiteral("DblClick"), QStringLiteral("Click")}, 1);
    Label(G, 208, 96, 80, 13, QStringLiteral("Show Command:"));
    auto* Combo = Place(new QComboBox(G), 296, 92, 145, 21);
    Combo->setEditable(true);
    Combo->addItems({QStringLiteral("Hide"), QStringLiteral("Maximize"), QStringLiteral("Minimize"),
                     QStringLiteral("Restore"), QStringLiteral("Show"), QStringLiteral("ShowDefault"),
                     QStringLiteral("ShowMaximize"), QStringLiteral("ShowMinimize"), QStringLiteral("ShowMinNoActive"),
                     QStringLiteral("ShowNA"), QStringLiteral("ShowNoActive"), QStringLiteral("ShowNormal")});
    Combo->setCurrentIndex(11);

    P = Page(Pages, QStringLiteral("Gradient Label"));
    G = Group(P, 0, 0, 535, 65, QStringLiteral("Demo Gradient Label"));
    Label(G, 2, 15, 531, 48, QStringLiteral("GradientLabel1"), &Fonts.Gradient)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    G = Group(P, 0, 65, 535, 185, QStringLiteral("Params Gradient Label"));
    QWidget* Inner = Group(G, 2, 15, 531, 66, QStringLiteral("Gradient params"));
    Label(Inner, 8, 24, 52, 13, QStringLiteral("Start Color:"));
    Label(Inner, 8, 44, 49, 13, QStringLiteral("End Color:"));
    ColorGrid(Inner, 88, 18, 352, 20);
    ColorGrid(Inner, 88, 42, 352, 20);
    Inner = Group(G, 2, 81, 531, 96, QStringLiteral("Shadow Params"));
    Check(Inner, 8, 14, 113, 17, QStringLiteral("Enabled Shadow"), false);
    Label(Inner, 120, 14, 71, 13, QStringLiteral("Shadow offset:"));
    Edit(Inner, 194, 10, 23, 21, QStringLiteral("2"));
    UpDown(Inner, 217, 10, 15, 21);
    Label(Inner, 240, 14, 24, 13, QStringLiteral("Text:"));
    Edit(Inner, 264, 10, 257, 21);
    Label(Inner, 8, 38, 68, 13, QStringLiteral("Shadow color:"));
    ColorGrid(Inner, 88, 34, 352, 20);
    Radios(Inner, 8, 56, 497, 33, QStringLiteral("Shadow direction"), 4,
           {QStringLiteral("UpLeft"), QStringLiteral("DownLeft"), QStringLiteral("UpRight"), QStringLiteral("DownRight")},
           3);

    P = Page(Pages, QStringLiteral("Filename Datetime and Led Labels"));
    G = Group(P, 0, 0, 535, 65, QStringLiteral("Demo for Filename, DateTime and Led Labels"));
    Label(G, 8, 16, 129, 17, QString());
    Label(G, 8, 40, 87, 13, QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    auto* Led = Place(new QLCDNumber(1, G), 200, 16, 15, 34);
    Led->setFrameStyle(QFrame::NoFrame);
    Led->setSegmentStyle(QLCDNumber::Filled);
    Led->setAutoFillBackground(true);
    QPalette LedPalette = Led->palette();
    LedPalette.setColor(QPalette::Window, Qt::black);
    LedPalette.setColor(QPalette::WindowText, Qt::cyan);
    Led->setPalette(LedPalette);
    Led->display(0);
    G = Group(P, 0, 65, 535, 185, QStringLiteral("Params for Filename, DateTime and Led Labels"));
    Label(G, 8, 24, 77, 13, QStringLiteral("Select FileName"));
    Edit(G, 8, 40, 313, 21);
    auto* Open = Place(new QToolButton(G), 320, 40, 23, 22);
    const QImage Glyphs(QStringLiteral(":/resources/open.png"));
    Open->setIcon(QIcon(QPixmap::fromImage(Glyphs.copy(0, 0, Glyphs.width() / 2, Glyphs.height()))));
    Open->setAutoRaise(true);
    Open->setFocusPolicy(Qt::NoFocus);
    Check(G, 8, 72, 137, 17, QStringLiteral("Active DateTime Label"), false);
    Label(G, 8, 96, 135, 13, QStringLiteral("Enter numerics for Led Label"));
    Edit(G, 8, 112, 145, 21);

    const QStringList Versions = {
        QStringLiteral("Comments"),        QStringLiteral("CompanyName"),    QStringLiteral("FileDescription"),
        QStringLiteral("FileVersion"),     QStringLiteral("InternalName"),   QStringLiteral("LegalCopyright"),
        QStringLiteral("LegalTrademarks"), QStringLiteral("OriginalFilename"), QStringLiteral("ProductVersion"),
        QStringLiteral("ProductName"),     QStringLiteral("SpecialBuild"),   QStringLiteral("PrivateBuild")};
    P = Page(Pages, QStringLiteral("Version Labels"));
    G = Group(P, 0, 0, 535, 65, QStringLiteral("Demo for Version Label"));
    Label(G, 48, 24, 75, 16, VersionText, &Fonts.Caption);
    G = Group(P, 0, 65, 535, 184, QStringLiteral("Params"));
    Check(G, 8, 16, 81, 17, QStringLiteral("Show Title"), true);
    Radios(G, 152, 8, 369, 169, QStringLiteral("Information"), 2, Versions, 0);

    const QStringList Infos = {
        QStringLiteral("TotalPhysicalMemory"), QStringLiteral("AvailPhysicalMemory"),
        QStringLiteral("TotalVirtualMemory"),  QStringLiteral("AvailVirtualMemory"),
        QStringLiteral("TotalPageFile"),       QStringLiteral("AvailPageFile"),
        QStringLiteral("MemoryLoad"),          QStringLiteral("ProductName"),
        QStringLiteral("RegisteredOrganization"), QStringLiteral("RegisteredOwner"),
        QStringLiteral("WindowsDir"),          QStringLiteral("SystemDir"),
        QStringLiteral("Version"),             QStringLiteral("VersionNumber"),
        QStringLiteral("CPUIdentifier"),       QStringLiteral("CPUMMXIdentifier"),
        QStringLiteral("CPUVendorIdentifier")};
    P = Page(Pages, QStringLiteral("SystemInfo Label"));
    G = Group(P, 0, 0, 535, 65, QStringLiteral("Demo for System Info Label"));
    Label(G, 10, 24, 215, 16, TotalMemoryText(), &Fonts.Caption);
    G = Group(P, 0, 65, 535, 184, QStringLiteral("Params"));
    Check(G, 8, 16, 81, 17, QStringLiteral("Show Title"), true);
    Radios(G, 152, 8, 369, 169, QStringLiteral("Information"), 2, Infos, 0);

    Pages->setCurrentIndex(3);
    Place(new QPushButton(QStringLiteral("Close"), Window.get()), 464, 328, 75, 25);
    return Window;
}

// The version label's text comes from the program's own version block, which
// a plain Qt program would not have: the peer is given the text, read before
// any timing.
QString VersionText;

Q_NEVER_INLINE void StartPlainQtWindow(const TPeerFonts& Fonts)
{
    const std::unique_ptr<QWidget> Window = PeerWindow(Fonts, VersionText);
    ShowAndPaint(*Window);
    benchmark::DoNotOptimize(Window.get());
}

void PlainQtWindow(benchmark::State& State)
{
    const TPeerFonts Fonts = PeerFonts();
    for (auto _ : State)
        StartPlainQtWindow(Fonts);
}


// ------------------------------------------------------- peak resident memory

constexpr const char* PeakSwitch = "--peak-resident-of=";

// The process's peak resident set in KiB, as the kernel keeps it.
long PeakResidentKiB()
{
    QFile Status(QStringLiteral("/proc/self/status"));
    if (!Status.open(QIODevice::ReadOnly))
        return 0;
    // Read whole: a /proc file has no size to tell its end by.
    for (const QByteArray& Line : Status.readAll().split('\n'))
        if (Line.startsWith("VmHWM:"))
            return Line.mid(6).simplified().split(' ').value(0).toLong();
    return 0;
}

// The child's side: starts one window the way its program would, from a
// fresh process, and prints the peak. The plain-Qt side has a bare
// QApplication, as a hand-written program would.
int StartOnceAndReport(const char* Which, int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (std::strcmp(Which, "demo") == 0) {
        TApplication App(argc, argv);
        RegisterDemoClasses();
        StartDemoWindow();
        std::printf("%ld\n", PeakResidentKiB());
        return 0;
    }
    QApplication App(argc, argv);
    VersionText = argc > 2 ? QString::fromUtf8(argv[2]) : QString();
    StartPlainQtWindow(PeerFonts());
    std::printf("%ld\n", PeakResidentKiB());
    return 0;
}

// Each side in a process of its own: the peak of a process only grows, so
// one process cannot tell the two apart.
long PeakOf(const QString& Which)
{
    QProcess Child;
    Child.setProgram(QCoreApplication::applicationFilePath());
    Child.setArguments({QLatin1String(PeakSwitch) + Which, VersionText});
    Child.start();
    if (!Child.waitForFinished(60000))
        return 0;
    return Child.readAllStandardOutput().trimmed().toLong();
}

void PrintPeakResidentRatio()
{
    const long Demo = PeakOf(QStringLiteral("demo"));
    const long Plain = PeakOf(QStringLiteral("plain"));
    if (Demo <= 0 || Plain <= 0)
        return;
    std::printf("\nratio  %-44s %7s  %-10s\n", "(peak resident memory of one start)", "x", "aim");
    TRatioReporter::PrintRatio("Demo window / plain Qt window peak memory", static_cast<double>(Demo) / Plain, 1.1);
    std::printf("       (demo %ld KiB, plain Qt %ld KiB)\n", Demo, Plain);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strncmp(argv[1], PeakSwitch, std::strlen(PeakSwitch)) == 0)
        return StartOnceAndReport(argv[1] + std::strlen(PeakSwitch), argc, argv);
    if (!InitializeOffscreen(argc, argv))
        return 1;
    TApplication Application(argc, argv);
    RegisterDemoClasses();
    VersionText = TForm1(nullptr).VersionLabel1->Caption();
    // What a program does once, whichever window comes first (the font
    // database, the style, the resources), is done before any timing: the
    // figures are those of a window made again.
    StartDemoWindow();
    StartPlainQtWindow(PeerFonts());
    // The CPU time of every thread of the process: Qt's raster engine hands
    // large fills (a page's face, a group's frame) to its thread pool, on
    // both sides, and the main thread's time alone would leave those out,
    // more of them on the peer's side than on the demo's.
    for (const auto& [Name, Body] : {std::pair{"DemoWindow", DemoWindow}, std::pair{"PlainQtWindow", PlainQtWindow}})
        Fixed(benchmark::RegisterBenchmark(Name, Body))->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
    // Counting instructions under valgrind wants the timed part alone.
    const bool Counting = qEnvironmentVariableIsSet("LABELPACK_BENCH_ITERATIONS");
    const std::string Title = "Demo window / plain Qt window start-up (" + QGuiApplication::platformName().toStdString() + ")";
    return RunWithRatios({{Title, "DemoWindow/process_time",
                           "PlainQtWindow/process_time", 1.1}},
                         Counting ? std::function<void()>() : PrintPeakResidentRatio);
}
