// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// The file name label's shortening: folders given up for "..." per
// microsecond, for one folder dropped at a time and for a whole fit against
// the label's width in its font, and how the cost grows with the number of
// folders (Complexity fits it; close to O(N) is the aim).
#include "BenchSupport.h"

#include "FileNameLabel.h"

#include <QApplication>

#include <ctime>

using namespace lp;

namespace {

constexpr QChar Separator = QLatin1Char('/');

// "/dir01/dir02/.../dirNN/" and a name after it.
QString Folders(int Count)
{
    QString Folder(Separator);
    for (int I = 1; I <= Count; ++I)
        Folder += QStringLiteral("dir%1").arg(I, 2, 10, QLatin1Char('0')) + Separator;
    return Folder;
}

const QString Name = QStringLiteral("Unit1.form");

// 5 to 320 folders, doubling, 40 among them. Linear cost
// shows as the same folders/us at every count.
void FolderCounts(benchmark::internal::Benchmark* B)
{
    for (int Count = 5; Count <= 320; Count *= 2)
        B->Arg(Count);
}

// The thread's CPU time in microseconds: the rate counters below are read
// per microsecond, which the library's own rates (per second) do not give.
double CpuMicroseconds()
{
    timespec Now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
    return static_cast<double>(Now.tv_sec) * 1e6 + static_cast<double>(Now.tv_nsec) * 1e-3;
}

// Folders dropped per microsecond of CPU time over the timed loop.
class TDropRate {
public:
    explicit TDropRate(benchmark::State& State) : FState(State) {}
    ~TDropRate()
    {
        const double Elapsed = CpuMicroseconds() - FStart;
        const double Folders = static_cast<double>(FState.iterations()) * static_cast<double>(FState.range(0));
        FState.counters["folders/us"] = Elapsed > 0 ? Folders / Elapsed : 0;
        FState.SetComplexityN(FState.range(0));
    }

private:
    benchmark::State& FState;
    double FStart = CpuMicroseconds();
};

// Every folder dropped one by one until none is left.
void DropAllFolders(benchmark::State& State)
{
    const int Count = static_cast<int>(State.range(0));
    const QString Start = Folders(Count);
    TDropRate Rate(State);
    for (auto _ : State) {
        QString Folder = Start;
        while (!Folder.isEmpty())
            DropFirstFolder(Folder, Separator);
        benchmark::DoNotOptimize(Folder.constData());
    }
}
BENCHMARK(DropAllFolders)->Apply(FolderCounts)->Complexity(benchmark::oN);

// The shortening alone: a measure as cheap as counting characters, so the
// cost seen is the loop's own, and a width nothing but the name fits.
void FitByLength(benchmark::State& State)
{
    const int Count = static_cast<int>(State.range(0));
    const QString Path = Folders(Count) + Name;
    const auto Width = [](const QString& Text) { return static_cast<int>(Text.size()); };
    TDropRate Rate(State);
    for (auto _ : State)
        benchmark::DoNotOptimize(FitFileName(Path, Width, 1, Separator));
}
BENCHMARK(FitByLength)->Apply(FolderCounts)->Complexity(benchmark::oN);

// As the label paints: measured in its canvas's font against the demo
// label's width of 129 pixels.
void FitInDemoLabel(benchmark::State& State)
{
    const int Count = static_cast<int>(State.range(0));
    const QString Path = Folders(Count) + Name;
    TCanvas Canvas;
    const auto Width = [&Canvas](const QString& Text) { return Canvas.TextWidth(Text); };
    TDropRate Rate(State);
    for (auto _ : State)
        benchmark::DoNotOptimize(FitFileName(Path, Width, 129, Separator));
}
BENCHMARK(FitInDemoLabel)->Apply(FolderCounts)->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv)
{
    if (!bench::InitializeOffscreen(argc, argv))
        return 1;
    QApplication App(argc, argv);
    return lp::bench::RunWithRatios({});
}
