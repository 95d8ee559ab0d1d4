// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// What the benchmark programs share: painting a widget or a control into an
// image over and over, and the table of ratios against Qt peers each program
// prints after its runs. A ratio compares two benchmarks of the same run, so
// it holds across machines where the times alone do not.
#pragma once

#include "Controls.h"

#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace lp::bench {

// Both sides start from a transparent image, as a paint event's target does.
inline QImage NewImage(QSize Size) { return QImage(Size, QImage::Format_ARGB32_Premultiplied); }

// Widget painted by itself (paint event and children), as showing it does.
inline void RenderLoop(benchmark::State& State, QWidget& Widget)
{
    QImage Image = NewImage(Widget.size());
    for (auto _ : State) {
        Image.fill(Qt::transparent);
        Widget.render(&Image);
        benchmark::DoNotOptimize(Image.constBits());
        benchmark::ClobberMemory();
    }
}

// The control's own Paint alone, without its host widget's image and copy.
inline void PaintOnLoop(benchmark::State& State, TGraphicControl& Control)
{
    // A paint may size the control (the LED label fits its digits); the
    // image follows from the second paint on.
    QImage Warm = NewImage(QSize(Control.Width(), Control.Height()));
    Control.PaintOn(Warm);
    QImage Image = NewImage(QSize(Control.Width(), Control.Height()));
    for (auto _ : State) {
        Image.fill(Qt::transparent);
        Control.PaintOn(Image);
        benchmark::DoNotOptimize(Image.constBits());
        benchmark::ClobberMemory();
    }
}

// With LABELPACK_BENCH_ITERATIONS set, every benchmark runs exactly that
// many iterations: instruction counts (valgrind's callgrind) then divide by
// a known number, which scripts/bench-instructions relies on.
inline benchmark::internal::Benchmark* Fixed(benchmark::internal::Benchmark* Bench)
{
    const int Iterations = qEnvironmentVariableIntValue("LABELPACK_BENCH_ITERATIONS");
    if (Iterations > 0)
        Bench->Iterations(Iterations);
    return Bench;
}

// One line of the table: Subject's time over Peer's, both benchmark names as
// the run reports them.
struct TRatio {
    std::string Title;
    std::string Subject;
    std::string Peer;
    double Aim;
};

// Keeps the best CPU time per iteration of every benchmark over its
// repetitions: the least disturbed run on a shared machine. CPU time, since
// other programs share the cores and stretch the wall-clock time. When only
// aggregates are reported, the mean stands in.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal: a script reading the output wants plain
    // lines, and the library's colour flag reaches only its own reporter.
    TRatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& Runs) override
    {
        for (const Run& R : Runs) {
            if (R.error_occurred)
                continue;
            if (R.run_type == Run::RT_Iteration)
                Keep(R.run_name.str(), R.GetAdjustedCPUTime());
            else if (R.aggregate_name == "mean")
                FMean.try_emplace(R.run_name.str(), R.GetAdjustedCPUTime());
        }
        ConsoleReporter::ReportRuns(Runs);
    }

    // Lines start with "ratio" so a script can collect them from several
    // programs; a pair the filter left out is not printed.
    void PrintRatios(const std::vector<TRatio>& Ratios) const
    {
        bool Header = false;
        for (const TRatio& R : Ratios) {
            const double Subject = Time(R.Subject);
            const double Peer = Time(R.Peer);
            if (Subject <= 0 || Peer <= 0)
                continue;
            if (!Header) {
                std::printf("\nratio  %-44s %7s  %-10s\n", "(best CPU time over the runs)", "x", "aim");
                Header = true;
            }
            PrintRatio(R.Title, Subject / Peer, R.Aim);
        }
        std::fflush(stdout);
    }

    // One line of the table for a figure that is no time (a memory ratio).
    static void PrintRatio(const std::string& Title, double Value, double Aim)
    {
        std::printf("ratio  %-44s %7.2f  <= %-7.2f %s\n", Title.c_str(), Value, Aim, Value <= Aim ? "meets" : "MISSES");
    }

private:
    void Keep(const std::string& Name, double Time)
    {
        auto [It, New] = FBest.try_emplace(Name, Time);
        if (!New)
            It->second = std::min(It->second, Time);
    }
    // Zero for a benchmark that did not run.
    double Time(const std::string& Name) const
    {
        if (const auto It = FBest.find(Name); It != FBest.end())
            return It->second;
        const auto It = FMean.find(Name);
        return It != FMean.end() ? It->second : 0;
    }

    std::map<std::string, double> FBest;
    std::map<std::string, double> FMean;
};

// Takes the benchmark flags out of the command line and points Qt at its
// offscreen platform unless QT_QPA_PLATFORM names another (xcb, under
// Xvfb), before any application object exists; false when an argument is
// left that nobody knows.
inline bool InitializeOffscreen(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return false;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

// Runs what the command line selects, then prints Ratios and whatever After
// adds to the table. Initialize must have taken the benchmark flags out of
// the command line already.
inline int RunWithRatios(const std::vector<TRatio>& Ratios, const std::function<void()>& After = {})
{
    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    Reporter.PrintRatios(Ratios);
    if (After)
        After();
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}

}  // namespace lp::bench
