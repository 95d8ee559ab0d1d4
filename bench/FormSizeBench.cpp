// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Form size: a form of N labels read from its form text, shown and painted,
// stored back to text and closed, at N = 1,000 and 10,000 (and 100,000 with
// --with-100000, which takes a while); against the same labels at the same
// places built in plain Qt code, shown and closed the same way. A cost that
// grows with the square of the form hides at the sizes of real forms and
// shows here: beside the ratios to Qt, the growth exponent of each step,
// log(t_big / t_small) / log(size ratio), which is 1 for a linear one.
// Memory: the resident set a fresh process gains by one form, per component.
#include "BenchSupport.h"

#include "Forms.h"
#include "LabelPack.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QWindow>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace lp;
using namespace lp::bench;

namespace {

constexpr int Columns = 40;

QString LabelCaption(int I) { return QStringLiteral("Label %1").arg(I); }
int LabelLeft(int I) { return 8 + I % Columns * 64; }
int LabelTop(int I) { return 8 + I / Columns * 16; }

// The text a designer stores for such a form: every label with its place,
// size and caption, at the form's own level.
QString FormText(int Count)
{
    QString Text = QStringLiteral("object Form1: TForm\n  Left = 0\n  Top = 0\n  Caption = 'Form1'\n"
                                  "  ClientHeight = 600\n  ClientWidth = 800\n");
    for (int I = 0; I < Count; ++I)
        Text += QStringLiteral("  object Label%1: TLabel\n    Left = %2\n    Top = %3\n    Width = 60\n"
                               "    Height = 13\n    AutoSize = False\n    Caption = '%4'\n  end\n")
                    .arg(I + 1)
                    .arg(LabelLeft(I))
                    .arg(LabelTop(I))
                    .arg(LabelCaption(I));
    return Text + QStringLiteral("end\n");
}

class TSizeForm : public TForm {
public:
    TSizeForm() : TForm(nullptr) {}
    void Load(const QString& Text) { LoadForm(Text); }
};

// Every pending event handled until the window is on the screen, then once
// more: its first paint happens there.
void ShowAndPaint(QWidget& Window)
{
    QCoreApplication::processEvents();
    for (int Round = 0; Round < 1000 && !(Window.windowHandle() && Window.windowHandle()->isExposed()); ++Round)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::processEvents();
}

std::unique_ptr<QWidget> PlainQtForm(int Count)
{
    auto Window = std::make_unique<QWidget>();
    Window->setWindowTitle(QStringLiteral("Form1"));
    Window->resize(800, 600);
    for (int I = 0; I < Count; ++I)
        (new QLabel(LabelCaption(I), Window.get()))->setGeometry(LabelLeft(I), LabelTop(I), 60, 13);
    return Window;
}

// ------------------------------------------------------------ the timings

enum TStep { Read, Show, Store, Close, StepCount };
const char* const StepNames[StepCount] = {"read", "show", "store", "close"};

// The best time of each step of each side at each size, in seconds: the
// least disturbed of the runs.
std::map<std::pair<std::string, int>, std::array<double, StepCount>> Best;

class TStepClock {
public:
    TStepClock(const std::string& Side, int Count) : FTimes(Best.try_emplace({Side, Count}).first->second)
    {
        if (FTimes[Read] == 0)
            FTimes.fill(1e30);
    }
    void Start() { FStart = std::chrono::steady_clock::now(); }
    // The time since Start, kept if it is the step's best; returned.
    double Stop(TStep Step)
    {
        const double T = std::chrono::duration<double>(std::chrono::steady_clock::now() - FStart).count();
        FTimes[Step] = std::min(FTimes[Step], T);
        FTotal += T;
        return T;
    }
    double Total() const { return FTotal; }

private:
    std::array<double, StepCount>& FTimes;
    std::chrono::steady_clock::time_point FStart;
    double FTotal = 0;
};

void PackForm(benchmark::State& State)
{
    const int Count = static_cast<int>(State.range(0));
    const QString Text = FormText(Count);
    for (auto _ : State) {
        TStepClock Clock("pack", Count);
        Clock.Start();
        auto* Form = new TSizeForm;
        Form->Load(Text);
        Clock.Stop(Read);
        Clock.Start();
        Form->Show();
        ShowAndPaint(*Form->Handle());
        Clock.Stop(Show);
        Clock.Start();
        const QString Stored = WriteComponents(*Form);
        Clock.Stop(Store);
        benchmark::DoNotOptimize(Stored.constData());
        Clock.Start();
        Form->Close();
        delete Form;
        QCoreApplication::processEvents();
        Clock.Stop(Close);
        State.SetIterationTime(Clock.Total());
    }
}

void PlainQt(benchmark::State& State)
{
    const int Count = static_cast<int>(State.range(0));
    for (auto _ : State) {
        TStepClock Clock("qt", Count);
        Clock.Start();
        std::unique_ptr<QWidget> Window = PlainQtForm(Count);
        Clock.Stop(Read);
        Clock.Start();
        Window->show();
        ShowAndPaint(*Window);
        Clock.Stop(Show);
        Clock.Start();
        Window->close();
        Window.reset();
        QCoreApplication::processEvents();
        Clock.Stop(Close);
        State.SetIterationTime(Clock.Total());
    }
}

double Exponent(double Small, double Big, double SizeRatio) { return std::log(Big / Small) / std::log(SizeRatio); }

void PrintSteps(const std::vector<int>& Sizes)
{
    std::printf("\nForm size (best wall time per step, ms; Qt = the same labels built in plain Qt code)\n");
    std::printf("%-7s %9s", "step", "size");
    std::printf(" %11s %11s %8s\n", "pack ms", "Qt ms", "pack/Qt");
    for (int Step = 0; Step < StepCount; ++Step)
        for (int N : Sizes) {
            const auto Pack = Best.find({"pack", N});
            const auto Qt = Best.find({"qt", N});
            if (Pack == Best.end())
                continue;
            const double P = Pack->second[Step] * 1e3;
            std::printf("%-7s %9d %11.2f", StepNames[Step], N, P);
            if (Step != Store && Qt != Best.end()) {
                const double Q = Qt->second[Step] * 1e3;
                std::printf(" %11.2f %8.2f\n", Q, P / Q);
            } else {
                std::printf(" %11s %8s\n", "-", "-");
            }
        }
    // The lines scripts/bench gathers: reading, the step a program waits
    // for at start, within twice the plain Qt code.
    std::printf("\n");
    for (int N : Sizes) {
        const auto Pack = Best.find({"pack", N});
        const auto Qt = Best.find({"qt", N});
        if (Pack != Best.end() && Qt != Best.end())
            TRatioReporter::PrintRatio("Read " + std::to_string(N) + " labels / plain Qt code",
                                       Pack->second[Read] / Qt->second[Read], 2.0);
    }
    std::printf("\nGrowth exponent log(t_big/t_small)/log(size ratio); 1 is linear, 2 quadratic\n");
    for (size_t I = 1; I < Sizes.size(); ++I) {
        const int Small = Sizes[I - 1];
        const int Big = Sizes[I];
        const auto PS = Best.find({"pack", Small});
        const auto PB = Best.find({"pack", Big});
        const auto QS = Best.find({"qt", Small});
        const auto QB = Best.find({"qt", Big});
        if (PS == Best.end() || PB == Best.end())
            continue;
        for (int Step = 0; Step < StepCount; ++Step) {
            const double Ratio = double(Big) / Small;
            const double E = Exponent(PS->second[Step], PB->second[Step], Ratio);
            std::printf("exponent %-6s %6d -> %-6d pack %5.2f", StepNames[Step], Small, Big, E);
            if (Step != Store && QS != Best.end() && QB != Best.end())
                std::printf("  Qt %5.2f", Exponent(QS->second[Step], QB->second[Step], Ratio));
            else
                std::printf("  Qt     -");
            if (Step != Show)
                std::printf("   aim <= 1.10 %s", E <= 1.1 ? "meets" : "MISSES");
            std::printf("\n");
        }
    }
    std::fflush(stdout);
}

// ------------------------------------------------------------ memory

constexpr const char* MemorySwitch = "--resident-growth-of=";

long ResidentKiB()
{
    QFile Status(QStringLiteral("/proc/self/status"));
    if (!Status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& Line : Status.readAll().split('\n'))
        if (Line.startsWith("VmRSS:"))
            return Line.mid(6).simplified().split(' ').value(0).toLong();
    return 0;
}

// The bytes the heap has handed out and not had back.
long HeapBytes()
{
    const struct mallinfo2 Info = mallinfo2();
    return static_cast<long>(Info.uordblks + Info.hblkhd);
}

// The child's side: after a form of one label made and closed (what any
// first window loads), the growth of the resident set (KiB) and of the heap
// (bytes) by a shown form of Count labels, on one line.
int ReportGrowth(const char* Which, int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool Pack = std::strncmp(Which, "pack:", 5) == 0;
    const int Count = std::atoi(std::strchr(Which, ':') + 1);
    TApplication App(argc, argv);
    RegisterAllClasses();
    if (Pack) {
        const QString Text = FormText(Count);
        {
            TSizeForm Warm;
            Warm.Load(FormText(1));
            Warm.Show();
            ShowAndPaint(*Warm.Handle());
        }
        const long Before = ResidentKiB();
        const long HeapBefore = HeapBytes();
        TSizeForm Form;
        Form.Load(Text);
        Form.Show();
        ShowAndPaint(*Form.Handle());
        std::printf("%ld %ld\n", ResidentKiB() - Before, HeapBytes() - HeapBefore);
    } else {
        {
            auto Warm = PlainQtForm(1);
            Warm->show();
            ShowAndPaint(*Warm);
        }
        const long Before = ResidentKiB();
        const long HeapBefore = HeapBytes();
        auto Window = PlainQtForm(Count);
        Window->show();
        ShowAndPaint(*Window);
        std::printf("%ld %ld\n", ResidentKiB() - Before, HeapBytes() - HeapBefore);
    }
    return 0;
}

// The child's two figures; zeros when it failed.
std::pair<long, long> GrowthOf(const QString& Which)
{
    QProcess Child;
    Child.setProgram(QCoreApplication::applicationFilePath());
    Child.setArguments({QLatin1String(MemorySwitch) + Which});
    Child.start();
    if (!Child.waitForFinished(600000))
        return {0, 0};
    const QList<QByteArray> Figures = Child.readAllStandardOutput().simplified().split(' ');
    return {Figures.value(0).toLong(), Figures.value(1).toLong()};
}

void PrintMemory(const std::vector<int>& Sizes)
{
    std::printf("\nGrowth by one shown form, bytes per component: the resident set, and the heap\n");
    for (int N : Sizes) {
        if (N < 10000)
            continue;
        const auto [Pack, PackHeap] = GrowthOf(QStringLiteral("pack:%1").arg(N));
        const auto [Qt, QtHeap] = GrowthOf(QStringLiteral("qt:%1").arg(N));
        if (Pack <= 0 || Qt <= 0 || PackHeap <= 0 || QtHeap <= 0)
            continue;
        std::printf("memory %9d  pack %7.0f  Qt %7.0f  pack/Qt %5.2f\n", N, Pack * 1024.0 / N, Qt * 1024.0 / N,
                    double(Pack) / Qt);
        std::printf("heap   %9d  pack %7.0f  Qt %7.0f  pack/Qt %5.2f\n", N, double(PackHeap) / N,
                    double(QtHeap) / N, double(PackHeap) / QtHeap);
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strncmp(argv[1], MemorySwitch, std::strlen(MemorySwitch)) == 0)
        return ReportGrowth(argv[1] + std::strlen(MemorySwitch), argc, argv);
    // Ours, taken out before the benchmark library sees the arguments.
    std::vector<int> Sizes = {1000, 10000};
    for (int I = 1; I < argc; ++I)
        if (std::strcmp(argv[I], "--with-100000") == 0) {
            Sizes.push_back(100000);
            std::memmove(argv + I, argv + I + 1, sizeof(char*) * (argc - I));
            --argc;
            --I;
        }
    if (!InitializeOffscreen(argc, argv))
        return 1;
    TApplication Application(argc, argv);
    RegisterAllClasses();
    // What a first window loads (fonts, style) is loaded before any timing.
    {
        TSizeForm Warm;
        Warm.Load(FormText(10));
        Warm.Show();
        ShowAndPaint(*Warm.Handle());
        auto Plain = PlainQtForm(10);
        Plain->show();
        ShowAndPaint(*Plain);
    }
    for (int N : Sizes) {
        // Iterations fixed by size: the large forms take seconds each.
        const int Iterations = N <= 1000 ? 10 : N <= 10000 ? 3 : 1;
        for (const auto& [Name, Body] : {std::pair{"PackForm", PackForm}, std::pair{"PlainQtForm", PlainQt}})
            benchmark::RegisterBenchmark(Name, Body)
                ->Arg(N)
                ->Iterations(Iterations)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    }
    const auto After = [&Sizes] {
        PrintSteps(Sizes);
        PrintMemory(Sizes);
    };
    return RunWithRatios({}, After);
}
