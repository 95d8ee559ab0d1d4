// SPDX-FileCopyrightText: 2026 Vellmark Technologies LLC
// SPDX-License-Identifier: MIT
// Word breaking: a caption of 500 to 8,000 words measured with word breaks
// on a 100,000-pixel line and on a 300-pixel one, against Qt's own word wrap
// of the same text in the same font; each measure a text not measured just
// before, as the lines of one measured again are kept. Linear cost shows as the same words/us
// at every count, and Complexity fits it.
#include "BenchSupport.h"

#include "DrawText.h"

#include <QApplication>
#include <QFontMetrics>

#include <climits>
#include <vector>

using namespace lp;

namespace {

// Words of two to nine letters, as a caption has them.
QString Words(int Count)
{
    QString Text;
    for (int I = 0; I < Count; ++I) {
        if (I > 0)
            Text += QLatin1Char(' ');
        Text += QString(2 + (I * 7) % 8, QLatin1Char(char('a' + I % 26)));
    }
    return Text;
}

void WordCounts(benchmark::internal::Benchmark* B)
{
    for (int Count = 500; Count <= 8000; Count *= 2)
        for (int Width : {100000, 300})
            B->Args({Count, Width});
}

void Rate(benchmark::State& State)
{
    State.counters["words/s"] = benchmark::Counter(static_cast<double>(State.iterations() * State.range(0)),
                                                   benchmark::Counter::kIsRate);
    State.SetComplexityN(State.range(0));
}

// Texts that differ in their last word, more of them than the drawing code
// keeps the lines of: each measure breaks its text afresh, as the first
// measure of a caption does.
std::vector<QString> Variants(int Count)
{
    std::vector<QString> Texts;
    for (int I = 0; I < 64; ++I)
        Texts.push_back(Words(Count) + QStringLiteral(" v%1").arg(I));
    return Texts;
}

void LabelWordBreak(benchmark::State& State)
{
    const std::vector<QString> Texts = Variants(static_cast<int>(State.range(0)));
    TCanvas Canvas;
    size_t I = 0;
    for (auto _ : State) {
        TRect R = Rect(0, 0, static_cast<int>(State.range(1)), 0);
        benchmark::DoNotOptimize(
            DrawText(Canvas, Texts[I++ % Texts.size()], R, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX));
    }
    Rate(State);
}
BENCHMARK(LabelWordBreak)->Apply(WordCounts)->Complexity(benchmark::oN);

void QtWordWrap(benchmark::State& State)
{
    const std::vector<QString> Texts = Variants(static_cast<int>(State.range(0)));
    TCanvas Canvas;
    const QFontMetrics& Metrics = Canvas.Metrics();
    size_t I = 0;
    for (auto _ : State) {
        const QRect Bounds(0, 0, static_cast<int>(State.range(1)), INT_MAX / 2);
        benchmark::DoNotOptimize(Metrics.boundingRect(Bounds, Qt::TextWordWrap, Texts[I++ % Texts.size()]));
    }
    Rate(State);
}
BENCHMARK(QtWordWrap)->Apply(WordCounts)->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv)
{
    if (!bench::InitializeOffscreen(argc, argv))
        return 1;
    QApplication App(argc, argv);
    std::vector<bench::TRatio> Ratios;
    for (int Count = 500; Count <= 8000; Count *= 2)
        for (int Width : {100000, 300}) {
            const std::string Args = "/" + std::to_string(Count) + "/" + std::to_string(Width);
            Ratios.push_back({std::to_string(Count) + " words, " + std::to_string(Width) + " px line",
                              "LabelWordBreak" + Args, "QtWordWrap" + Args, 1.0});
        }
    return bench::RunWithRatios(Ratios);
}
