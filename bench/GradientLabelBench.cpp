// Painting the demo page's gradient label against a QLabel that shows the
// same caption in the same font, both into an image of the same size, in one
// run: the ratio of the two times is what to watch, not either time alone.
#include "GradientLabel.h"

#include <QApplication>
#include <QLabel>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <string>

using namespace lp;

namespace {

constexpr int Width = 531;
constexpr int Height = 48;
const char* const Caption = "GradientLabel1";

// The demo's label: the group box's client area, the stored font, centred,
// no auto-size; gradient and shadow at their initial values.
struct DemoLabel {
    DemoLabel()
    {
        Label->SetAutoSize(false);
        Label->SetBounds(2, 15, Width, Height);
        Label->SetAlignment(taCenter);
        Label->SetLayout(tlTop);
        Label->SetParentFont(false);
        Label->Font().SetName(QStringLiteral("Arial"));
        Label->Font().SetHeight(-21);
        Label->Font().SetStyle(fsBold);
        Label->Font().SetCharset(RUSSIAN_CHARSET);
        Label->Font().SetColor(clWindowText);
        Label->SetCaption(QString::fromLatin1(Caption));
    }
    TComponent Owner{nullptr};
    TGradientLabel* Label = new TGradientLabel(&Owner);
};

QImage NewImage() { return QImage(Width, Height, QImage::Format_ARGB32_Premultiplied); }

// Both start from a transparent image, as the host widget's paint event does.
void GradientLabelPaint(benchmark::State& State)
{
    DemoLabel Demo;
    QImage Image = NewImage();
    for (auto _ : State) {
        Image.fill(Qt::transparent);
        Demo.Label->PaintOn(Image);
        benchmark::DoNotOptimize(Image.constBits());
    }
}
BENCHMARK(GradientLabelPaint);

void QLabelRender(benchmark::State& State)
{
    DemoLabel Demo;
    QLabel Peer(QString::fromLatin1(Caption));
    Peer.setFont(Demo.Label->Font().Handle());
    Peer.setAlignment(Qt::AlignCenter);
    Peer.resize(Width, Height);
    QImage Image = NewImage();
    for (auto _ : State) {
        Image.fill(Qt::transparent);
        Peer.render(&Image);
        benchmark::DoNotOptimize(Image.constBits());
    }
}
BENCHMARK(QLabelRender);

// Keeps the fastest time per iteration of each benchmark, over repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& Runs) override
    {
        for (const Run& R : Runs) {
            if (R.run_type != Run::RT_Iteration || R.error_occurred)
                continue;
            auto [It, New] = FBest.try_emplace(R.run_name.function_name, R.GetAdjustedRealTime());
            if (!New)
                It->second = std::min(It->second, R.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(Runs);
    }
    void PrintRatio() const
    {
        const auto Label = FBest.find("GradientLabelPaint");
        const auto Peer = FBest.find("QLabelRender");
        if (Label == FBest.end() || Peer == FBest.end() || Peer->second <= 0)
            return;
        std::printf("GradientLabel / QLabel paint time: %.2f (aim: 3.00 or less)\n", Label->second / Peer->second);
    }

private:
    std::map<std::string, double> FBest;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    RatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    Reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}
